/*
 * Shows the report of a timetable update as a list: the report's own text lines, then one line per
 * broken duty, each carrying its duty-plan cell when it has a moment. Selecting such a line moves
 * the duty plan's cursor to that cell. Repair runs the duty-plan repair, marks the document
 * modified only when the repair finished, tells the hub the plan was replaced and shows a summary.
 */
#include "app/ui/update_report_dialog.h"

#include "app/timetable_update.h"
#include "app/timetable_update_text.h"
#include "app/ui/app_context.h"
#include "app/ui/help_key.h"
#include "app/ui/window_hub.h"
#include "duty/plan_repair.h"
#include "model/klepsydr.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The cell of a line, as (area, moment); none on lines that name no cell.
constexpr int CellRole = Qt::UserRole;

} // namespace

UpdateReportDialog::UpdateReportDialog(AppContext& app, QWidget* parent) : QDialog(parent), app_(app)
{
    setWindowTitle(QString::fromUtf8("Raport aktualizacji planu lekcji"));
    resize(640, 420);
    InstallHelpKey(*this, app.Help, HelpContextId);

    auto* layout = new QVBoxLayout(this);
    lines_ = new QListWidget(this);
    lines_->setWordWrap(true);
    layout->addWidget(lines_, 1);
    repairLine_ = new QLabel(this);
    repairLine_->setWordWrap(true);
    layout->addWidget(repairLine_);

    auto* buttons = new QHBoxLayout;
    weak_ = new QCheckBox(QString::fromUtf8("Także słabi kandydaci"), this);
    repair_ = new QPushButton(QStringLiteral("Napraw"), this);
    repair_->setToolTip(QString::fromUtf8("Wypełnia komórki dyżurów, które nie obowiązują, i puste komórki, "
                                          "przenosząc jak najmniej dyżurów, które nadal obowiązują"));
    auto* close = new QPushButton(QStringLiteral("Zamknij"), this);
    buttons->addWidget(weak_);
    buttons->addStretch();
    buttons->addWidget(repair_);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    // With no default button, Enter in the list neither starts the repair nor closes the dialog.
    for (QPushButton* b : {repair_, close})
        b->setAutoDefault(false);

    connect(repair_, &QPushButton::clicked, this, [this] { Repair(); });
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    connect(lines_, &QListWidget::currentRowChanged, this, [this](int row) { ShowCell(row); });
}

void UpdateReportDialog::ShowReport(const TimetableUpdate& update)
{
    lines_->clear();
    repairLine_->clear();
    repair_->setEnabled(true);
    const UpdateReport& report = update.Report;
    // The report's own lines up to the broken duties, then one per duty with its cell.
    const std::string text = UpdateReportText(app_.Doc, update);
    std::size_t start = 0;
    // The head ends at the first indented line after the last "Dyżury, które" heading; the
    // broken-duty items below replace those indented lines. With no broken duties, or no such
    // heading, the whole text is used.
    const std::size_t brokenAt = report.Broken.empty() ? std::string::npos : text.find("\n  ", text.rfind("Dyżury, które"));
    const std::string head = text.substr(0, brokenAt == std::string::npos ? text.size() : brokenAt + 1);
    while (start < head.size()) {
        const std::size_t end = head.find('\n', start);
        // When no newline is left, end is npos and substr takes the rest of the text.
        lines_->addItem(QString::fromStdString(head.substr(start, end - start)));
        start = end == std::string::npos ? head.size() : end + 1;
    }
    int first = -1;
    for (const BrokenDuty& b : report.Broken) {
        auto* item = new QListWidgetItem(QStringLiteral("  ") + QString::fromStdString(BrokenDutyLine(app_.Doc, update, b)));
        // A negative moment means the duty has no cell, so its line carries no data and selecting
        // it does nothing.
        if (b.Moment >= 0) {
            item->setData(CellRole, QPoint(b.Area, b.Moment));
            if (first < 0)
                first = lines_->count();
        }
        lines_->addItem(item);
    }
    // The dialog and the duty plan are shown before the row is selected, because selecting it
    // moves the plan's cursor at once.
    show();
    raise();
    app_.Hub.ShowDutyPlan();
    if (first >= 0)
        lines_->setCurrentRow(first);
}

void UpdateReportDialog::ShowCell(int row)
{
    const QListWidgetItem* item = lines_->item(row);
    if (item == nullptr || !item->data(CellRole).isValid())
        return;
    const QPoint cell = item->data(CellRole).toPoint();
    CallSlot(app_.Hub.Duty.MoveDutyPlanCursor, cell.x(), cell.y());
}

void UpdateReportDialog::Repair()
{
    OptimiserSettings settings;
    settings.WeakToo = weak_->isChecked();
    RepairResult result;
    {
        KlepsydrKursor busy;
        result = RepairDutyPlan(app_.Doc.Szkola, app_.Doc.Dyzurowanie, settings);
    }
    // A repair that gave up or did not finish leaves the Modified flag as it was, yet the hub is
    // still told the plan was replaced.
    if (!result.GaveUp && result.Status == OptimiserStatus::Done)
        app_.Doc.Ogolne().Modified = 1;
    app_.Hub.PlanReplaced();
    app_.Hub.ShowDutyPlan();
    repairLine_->setText(QString::fromStdString(RepairSummaryText(result)).trimmed());
    // The button stays disabled until the next ShowReport, so each report is repaired at most
    // once.
    repair_->setEnabled(false);
}
