#include "app/ui/search_progress.h"

#include <QCloseEvent>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProgressDialog>
#include <QPushButton>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <exception>
#include <memory>

namespace {

constexpr int LabelEveryMs = 100;

// "Przerwij" would hide a progress dialog at once (cancel()); this one asks
// the search to stop instead and closes only once it has returned.
class SearchProgressDialog final : public QProgressDialog {
public:
    explicit SearchProgressDialog(QWidget* parent) : QProgressDialog(parent)
    {
        setCancelButtonText(QString::fromUtf8("Przerwij"));
        setRange(0, 0); // no way to tell how far the search is: a busy bar
        setWindowModality(Qt::ApplicationModal);
        setMinimumDuration(0);
        setAutoClose(false);
        setAutoReset(false);
        disconnect(this, SIGNAL(canceled()), this, SLOT(cancel()));
        connect(this, &QProgressDialog::canceled, this, [this] { Stop(); });
    }
    std::function<void()> OnStop;

    void reject() override { Stop(); } // Escape
    void Finish()
    {
        closing_ = true;
        close();
    }

protected:
    void closeEvent(QCloseEvent* event) override
    {
        if (closing_) {
            QDialog::closeEvent(event);
            return;
        }
        event->ignore();
        Stop();
    }

private:
    void Stop()
    {
        if (OnStop)
            OnStop();
    }
    bool closing_ = false;
};

} // namespace

void RunSearchWithProgress(const SearchProgressLook& look,
                           const std::function<void(const std::function<bool()>& stopAsked)>& search,
                           const std::function<QString(double seconds)>& label, QWidget* parent)
{
    // The worker and this thread share only the request to stop (and what
    // the caller's LatestProgress holds).
    const auto stop = std::make_shared<std::atomic<bool>>(false);
    std::exception_ptr failure;
    std::unique_ptr<QThread> worker(QThread::create([&search, &failure, stop] {
        try {
            search([stop] { return stop->load(); });
        } catch (...) {
            failure = std::current_exception();
        }
    }));
    QElapsedTimer clock;
    clock.start();
    worker->start();

    if (!worker->wait(QDeadlineTimer(look.QuietMs))) {
        SearchProgressDialog progress(parent);
        progress.setObjectName(look.ObjectName);
        progress.setWindowTitle(look.Title);
        progress.setLabelText(label(0));
        progress.OnStop = [&progress, stop] {
            if (stop->exchange(true))
                return;
            progress.setLabelText(QString::fromUtf8("Przerywanie szukania…"));
            if (auto* button = progress.findChild<QPushButton*>())
                button->setEnabled(false);
        };
        QEventLoop loop;
        QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
        QTimer tick;
        QObject::connect(&tick, &QTimer::timeout, &progress, [&] {
            if (worker->isFinished()) // finished before it could be heard
                loop.quit();
            if (progress.wasCanceled()) // cancel() called directly
                progress.OnStop();
            if (!stop->load())
                progress.setLabelText(label(static_cast<double>(clock.elapsed()) / 1000.0));
        });
        tick.start(LabelEveryMs);
        progress.show();
        if (!worker->isFinished())
            loop.exec();
        worker->wait();
        progress.Finish();
    }
    if (failure)
        std::rethrow_exception(failure);
}
