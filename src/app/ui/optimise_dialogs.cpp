/*
 * Asks for the optimiser's settings in a modal form and runs the optimiser under the shared
 * search-progress dialog. AskOptimiserSettings starts from the caller's settings and overwrites
 * only the time limit and the weak-candidates choice, and only when the user accepts; every other
 * field passes through unchanged. OptimiseWithProgress hands the settings and the optimise
 * callback to SearchWithProgress, together with a formatter that turns the latest progress into
 * the text shown.
 */
#include "app/ui/optimise_dialogs.h"

#include "app/tables/duty_optimiser_texts.h"
#include "app/ui/help_key.h"
#include "app/ui/search_progress.h"
#include "platform/qt/qt_text.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QSpinBox>

#include <algorithm>
#include <cmath>

namespace {

// Also the ceiling of the clamp below, so a stored limit of 100000 s is offered as 86400 s.
constexpr int LongestSearch = 86400; // seconds: a day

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
    // The stored limit is a floating value, so it is rounded to the nearest second and then
    // clamped into the spin box's range: 0.4 s is offered as 1 s.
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
    // Cancel, Escape or closing the window gives no settings, and the caller keeps its own.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // Copying `initial` first keeps every field the dialog does not show.
    OptimiserSettings settings = initial;
    settings.Seconds = seconds->value();
    settings.WeakToo = weak->isChecked();
    return settings;
}

OptimiserResult OptimiseWithProgress(const OptimiserSettings& settings,
                                     const std::function<OptimiserResult(const OptimiserSettings&)>& optimise,
                                     QWidget* parent)
{
    // The formatter gets the latest progress by value together with the elapsed seconds. It
    // overwrites only the copy's Seconds.
    return SearchWithProgress<OptimiserProgress>(
        {QString::fromUtf8("Optymalizuj"), QStringLiteral("optimiseProgress")}, settings, optimise,
        std::function<QString(const OptimiserProgress&, double)>([](OptimiserProgress shown, double seconds) {
            // Building a large program tells nothing for seconds: the clock runs on.
            shown.Seconds = seconds;
            return ToQString(OptimiserProgressText(shown));
        }),
        parent);
}
