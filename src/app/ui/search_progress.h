#pragma once

#include <QString>

#include <functional>
#include <mutex>

class QWidget;

// A long search (the optimiser, the limits advisor) run on a worker thread
// under a modal progress dialog with a busy bar, so the window keeps painting
// and answering. "Przerwij", Escape and the title bar's close button ask the
// search to stop: the label says so and the button goes grey, and the dialog
// stays, still modal, until the search has returned, because its result is
// about the plan as it was. An exception thrown by the search is thrown again
// here.
struct SearchProgressLook {
    QString Title;
    QString ObjectName;
    // A search that ends within this time shows no dialog, so it does not flash.
    int QuietMs = 0;
};

// `search` runs on the worker and is handed whether a stop was asked for (to
// answer the engine's progress callback); it must read nothing the windows
// use, so give it a copy (OptimiserInput). `label` runs on this thread every
// 100 ms with the seconds since the start.
void RunSearchWithProgress(const SearchProgressLook& look,
                           const std::function<void(const std::function<bool()>& stopAsked)>& search,
                           const std::function<QString(double seconds)>& label, QWidget* parent);

// The latest progress a search reported, handed from its thread to the
// dialog's.
template <class Progress>
class LatestProgress {
public:
    void Set(const Progress& progress)
    {
        const std::lock_guard<std::mutex> hold(lock_);
        latest_ = progress;
    }
    Progress Get() const
    {
        const std::lock_guard<std::mutex> hold(lock_);
        return latest_;
    }

private:
    mutable std::mutex lock_;
    Progress latest_{};
};

// RunSearchWithProgress for an engine whose settings take a progress callback
// (`Settings::Progress`, answered false to stop): `run` gets a copy of
// `settings` watched by the dialog, and `label` makes the dialog's text of
// the latest progress and the seconds since the start.
template <class Progress, class Settings, class Result>
Result SearchWithProgress(const SearchProgressLook& look, const Settings& settings,
                          const std::function<Result(const Settings&)>& run,
                          const std::function<QString(const Progress&, double seconds)>& label, QWidget* parent)
{
    LatestProgress<Progress> latest;
    Result result{};
    RunSearchWithProgress(
        look,
        [&](const std::function<bool()>& stopAsked) {
            Settings watched = settings;
            watched.Progress = [&latest, &stopAsked](const Progress& p) {
                latest.Set(p);
                return !stopAsked();
            };
            result = run(watched);
        },
        [&](double seconds) { return label(latest.Get(), seconds); }, parent);
    return result;
}
