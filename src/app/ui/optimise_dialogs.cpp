#include "app/ui/optimise_dialogs.h"

#include "app/tables/duty_optimiser_texts.h"
#include "app/ui/help_key.h"
#include "platform/qt/qt_text.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFormLayout>
#include <QProgressDialog>
#include <QSpinBox>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr int LongestSearch = 86400; // seconds: a day
constexpr qint64 EventsEveryMs = 40;

QString ProgressText(const OptimiserProgress& p) { return ToQString(OptimiserProgressText(p)); }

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
    QProgressDialog progress(parent);
    progress.setWindowTitle(QString::fromUtf8("Optymalizuj"));
    progress.setLabelText(ProgressText(OptimiserProgress{}));
    progress.setCancelButtonText(QString::fromUtf8("Przerwij"));
    progress.setRange(0, 0); // no way to tell how far the search is: a busy bar
    // The search reads the document while events run: no window may change
    // or replace it meanwhile.
    progress.setWindowModality(Qt::ApplicationModal);
    progress.setMinimumDuration(0);
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    progress.show();
    QCoreApplication::processEvents();

    OptimiserSettings watched = settings;
    QElapsedTimer sinceEvents;
    sinceEvents.start();
    watched.Progress = [&progress, &sinceEvents](const OptimiserProgress& p) {
        // The search runs on this thread: the dialog lives only through these
        // calls. The solver asks at every node, far more often than a screen
        // needs.
        if (sinceEvents.elapsed() >= EventsEveryMs) {
            progress.setLabelText(ProgressText(p));
            QCoreApplication::processEvents();
            sinceEvents.restart();
        }
        return !progress.wasCanceled();
    };
    OptimiserResult result = optimise(watched);
    progress.close();
    return result;
}
