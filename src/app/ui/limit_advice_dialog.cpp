/*
 * The two dialogs around the limits advisor. AdviseWithProgress passes the settings and the advise
 * function to the generic SearchWithProgress, with this dialog's title, object name, a 200 ms
 * quiet period and a progress text made from each AdvisorProgress. ConfirmLimitAdvice builds a
 * modal dialog with the proposal's scope, the raises table, the summary and the cells nobody can
 * cover. It returns true only when "Zastosuj" accepts it.
 */
#include "app/ui/limit_advice_dialog.h"

#include "app/dokument.h"
#include "app/tables/limit_advice_texts.h"
#include "app/ui/help_key.h"
#include "app/ui/search_progress.h"
#include "platform/qt/qt_text.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// A proposal for a small selection comes at once: no dialog flashes.
constexpr int QuietMs = 200;

// LimitAdviceTable returns row 0 as the column titles and the data rows after it. The grid
// therefore has rows.size() - 1 rows and as many columns as the title row: three teachers give
// four rows and a three-row table. It reads rows[0], so the returned table must hold at least its
// title row.
QTableWidget* RaisesTable(const TDokument& doc, const LimitAdvice& advice, QWidget* parent)
{
    const std::vector<LimitAdviceRow> rows = LimitAdviceTable(doc.Szkola, advice);
    auto* table = new QTableWidget(static_cast<int>(rows.size()) - 1, static_cast<int>(rows[0].size()), parent);
    table->setObjectName(QStringLiteral("raises"));
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->verticalHeader()->hide();
    QStringList header;
    for (const std::string& title : rows[0])
        header << ToQString(title);
    table->setHorizontalHeaderLabels(header);
    for (std::size_t r = 1; r < rows.size(); ++r) {
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            auto* item = new QTableWidgetItem(ToQString(rows[r][c]));
            // Column 0 keeps the default left alignment; every later column is right-aligned.
            if (c > 0)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // Row r of rows becomes table row r - 1, because the title row went into the header.
            table->setItem(static_cast<int>(r) - 1, static_cast<int>(c), item);
        }
    }
    // Columns are sized to their widest text once all items are in.
    table->resizeColumnsToContents();
    return table;
}

} // namespace

LimitAdvice AdviseWithProgress(const AdvisorSettings& settings,
                               const std::function<LimitAdvice(const AdvisorSettings&)>& advise, QWidget* parent)
{
    // The second parameter of the progress callback is ignored; the text depends only on the
    // AdvisorProgress.
    return SearchWithProgress<AdvisorProgress>(
        {QString::fromUtf8("Co zmienić?"), QStringLiteral("adviceProgress"), QuietMs}, settings, advise,
        std::function<QString(const AdvisorProgress&, double)>(
            [](const AdvisorProgress& p, double) { return ToQString(LimitAdviceProgressText(p)); }),
        parent);
}

// Esc and "Anuluj" both reject the dialog, so they return false just as closing it does.
bool ConfirmLimitAdvice(const TDokument& doc, const LimitAdvice& advice, HelpTopics& help, int helpContext,
                        QWidget* parent)
{
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("limitAdvice"));
    dialog.setWindowTitle(QString::fromUtf8("Co zmienić?"));
    InstallHelpKey(dialog, help, helpContext);
    auto* layout = new QVBoxLayout(&dialog);
    const auto addText = [&](const std::string& text, const char* name) {
        auto* label = new QLabel(ToQString(text), &dialog);
        label->setObjectName(QString::fromLatin1(name));
        label->setWordWrap(true);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        layout->addWidget(label);
    };
    // The scope line appears only for the Done status; for any other status it is left out.
    if (advice.Status == OptimiserStatus::Done)
        addText(LimitAdviceScope(advice), "scope");
    // Stretch factor 1, like the cell list below, so the table and the list share any extra height
    // the dialog gets.
    if (!advice.Raises.empty())
        layout->addWidget(RaisesTable(doc, advice, &dialog), 1);
    addText(LimitAdviceSummary(advice), "summary");
    // One line per uncoverable cell, each ending in a newline, in a read-only box that does not
    // wrap long lines.
    if (!advice.Uncoverable.empty()) {
        addText(UncoverableHeading(), "uncoverableHeading");
        auto* cells = new QPlainTextEdit(&dialog);
        cells->setObjectName(QStringLiteral("uncoverable"));
        cells->setReadOnly(true);
        cells->setLineWrapMode(QPlainTextEdit::NoWrap);
        QString lines;
        for (const UncoverableCell& c : advice.Uncoverable)
            lines += ToQString(UncoverableCellLine(doc, c)) + QLatin1Char('\n');
        cells->setPlainText(lines);
        layout->addWidget(cells, 1);
    }

    auto* buttons = new QDialogButtonBox(&dialog);
    QPushButton* apply = buttons->addButton(QString::fromUtf8("Zastosuj"), QDialogButtonBox::AcceptRole);
    apply->setObjectName(QStringLiteral("apply"));
    apply->setToolTip(QString::fromUtf8("Podnieś limity i wpisz nauczycieli do komórek – jedna zmiana, którą można cofnąć"));
    // "Zastosuj" is enabled when the proposal raises a limit or enters a teacher. Otherwise
    // "Anuluj" becomes the default button, so Enter only dismisses.
    apply->setEnabled(!advice.Raises.empty() || !advice.Entries.empty());
    QPushButton* cancel = buttons->addButton(QString::fromUtf8("Anuluj"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cancel"));
    (apply->isEnabled() ? apply : cancel)->setDefault(true);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    // Only a starting size; the user can resize the dialog.
    dialog.resize(760, 480);
    return dialog.exec() == QDialog::Accepted;
}
