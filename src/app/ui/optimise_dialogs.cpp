#include "app/ui/optimise_dialogs.h"

#include "app/tables/duty_optimiser_texts.h"
#include "app/ui/help_key.h"
#include "platform/qt/qt_text.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFormLayout>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>
#include <memory>
#include <mutex>

namespace {

constexpr int LongestSearch = 86400; // seconds: a day
constexpr int LabelEveryMs = 100;

QString ProgressText(const OptimiserProgress& p) { return ToQString(OptimiserProgressText(p)); }

// The progress of a search that runs elsewhere. "Przerwij", Escape and the
// title bar's close button ask it to stop (OnStop) and leave the dialog open,
// still modal, until the search has returned: meanwhile nothing may change
// the plan its result is entered into.
class SearchProgressDialog final : public QProgressDialog {
public:
    explicit SearchProgressDialog(QWidget* parent) : QProgressDialog(parent)
    {
        setWindowTitle(QString::fromUtf8("Optymalizuj"));
        setLabelText(ProgressText(OptimiserProgress{}));
        setCancelButtonText(QString::fromUtf8("Przerwij"));
        setRange(0, 0); // no way to tell how far the search is: a busy bar
        setWindowModality(Qt::ApplicationModal);
        setMinimumDuration(0);
        setAutoClose(false);
        setAutoReset(false);
        // "Przerwij" would hide the dialog at once (cancel()): it asks instead.
        disconnect(this, SIGNAL(canceled()), this, SLOT(cancel()));
        connect(this, &QProgressDialog::canceled, this, [this] { Stop(); });
    }
    std::function<void()> OnStop;

    void reject() override { Stop(); } // Escape
    // Closes the dialog once the search has returned.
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

std::optional<OptimiserSettings> AskOptimiserSettings(const OptimiserSettings& initial, HelpTopics& help,
                                                      int helpContext, QWidget* parent)
{
    QDialog dialog(parent);
    dialog.setWindowTitle(QString::fromUtf8("Optymalizuj"));
    InstallHelpKey(dialog, help, helpContext);
    auto* form = new QFormLayout(&dialog);
    auto* seconds = new QSpinBox(&dialog);
    seconds->setObjectName(QStringLiteral("timeLimit"));
    seconds->setRange(1, LongestSearch);
    seconds->setSuffix(QStringLiteral(" s"));
    seconds->setValue(std::clamp(static_cast<int>(std::lround(initial.Seconds)), 1, LongestSearch));
    form->addRow(QString::fromUtf8("Najdłuższy czas szukania:"), seconds);
    auto* weak = new QCheckBox(QString::fromUtf8("Także słabi kandydaci"), &dialog);
    weak->setObjectName(QStringLiteral("weakToo"));
    weak->setToolTip(QString::fromUtf8("Nauczyciel musi wcześniej przyjść albo dłużej zostać"));
    weak->setChecked(initial.WeakToo);
    form->addRow(weak);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    form->addRow(buttons);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    OptimiserSettings settings = initial;
    settings.Seconds = seconds->value();
    settings.WeakToo = weak->isChecked();
    return settings;
}

OptimiserResult OptimiseWithProgress(const OptimiserSettings& settings,
                                     const std::function<OptimiserResult(const OptimiserSettings&)>& optimise,
                                     QWidget* parent)
{
    // The search runs on a worker thread; this thread keeps the dialog
    // painting and answering. They share only the latest progress and the
    // request to stop.
    struct Shared {
        std::mutex Lock;
        std::optional<OptimiserProgress> Latest;
        std::atomic<bool> Stop = false;
    };
    const auto shared = std::make_shared<Shared>();
    OptimiserSettings watched = settings;
    watched.Progress = [shared](const OptimiserProgress& p) {
        {
            const std::lock_guard<std::mutex> hold(shared->Lock);
            shared->Latest = p;
        }
        return !shared->Stop.load();
    };

    SearchProgressDialog progress(parent);
    progress.OnStop = [&progress, shared] {
        if (shared->Stop.exchange(true))
            return;
        progress.setLabelText(QString::fromUtf8("Przerywanie szukania…"));
        if (auto* button = progress.findChild<QPushButton*>())
            button->setEnabled(false);
    };
    progress.show();

    OptimiserResult result;
    std::exception_ptr failure;
    QEventLoop loop;
    std::unique_ptr<QThread> worker(QThread::create([&] {
        try {
            result = optimise(watched);
        } catch (...) {
            failure = std::current_exception();
        }
    }));
    QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
    QElapsedTimer clock;
    clock.start();
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, &progress, [&] {
        if (progress.wasCanceled()) // cancel() called directly
            progress.OnStop();
        if (shared->Stop.load())
            return;
        OptimiserProgress shown;
        {
            const std::lock_guard<std::mutex> hold(shared->Lock);
            if (shared->Latest)
                shown = *shared->Latest;
        }
        // Building a large program tells nothing for seconds: the clock runs on.
        shown.Seconds = static_cast<double>(clock.elapsed()) / 1000.0;
        progress.setLabelText(ProgressText(shown));
    });
    tick.start(LabelEveryMs);
    worker->start();
    loop.exec();
    worker->wait();
    progress.Finish();
    if (failure)
        std::rethrow_exception(failure);
    return result;
}
