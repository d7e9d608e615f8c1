#include "app/ui/limit_advice_dialog.h"

#include "app/dokument.h"
#include "app/tables/limit_advice_texts.h"
#include "app/ui/help_key.h"
#include "platform/qt/qt_text.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <thread>

namespace {

constexpr int PollMs = 40;
constexpr int QuietMs = 200;

// What the search thread and the dialog share.
struct SearchState {
    std::atomic<bool> Stop{false};
    std::atomic<bool> Done{false};
    std::mutex Lock; // guards Last
    AdvisorProgress Last;
};

// The progress dialog: closing it (Esc, the close box) asks the search to
// stop; it goes only when the search has ended.
class AdviceProgressDialog final : public QDialog {
public:
    explicit AdviceProgressDialog(QWidget* parent) : QDialog(parent) {}
    std::function<void()> OnStop;
    void reject() override
    {
        if (OnStop)
            OnStop();
    }
};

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
            if (c > 0)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table->setItem(static_cast<int>(r) - 1, static_cast<int>(c), item);
        }
    }
    table->resizeColumnsToContents();
    return table;
}

} // namespace

LimitAdvice AdviseWithProgress(const AdvisorSettings& settings,
                               const std::function<LimitAdvice(const AdvisorSettings&)>& advise, QWidget* parent)
{
    AdviceProgressDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("adviceProgress"));
    dialog.setWindowTitle(QString::fromUtf8("Co zmienić?"));
    // The search works on a copy of the plan, but its result is about the
    // plan as it was: nothing may change it until the proposal is answered.
    dialog.setWindowModality(Qt::ApplicationModal);
    auto* layout = new QVBoxLayout(&dialog);
    auto* label = new QLabel(ToQString(LimitAdviceProgressText(AdvisorProgress{})), &dialog);
    layout->addWidget(label);
    auto* bar = new QProgressBar(&dialog);
    bar->setRange(0, 0); // no way to tell how far the search is: a busy bar
    layout->addWidget(bar);
    auto* buttons = new QDialogButtonBox(&dialog);
    QPushButton* stop = buttons->addButton(QString::fromUtf8("Przerwij"), QDialogButtonBox::RejectRole);
    layout->addWidget(buttons);

    auto state = std::make_shared<SearchState>();
    dialog.OnStop = [state, stop] {
        state->Stop = true;
        stop->setEnabled(false);
    };
    QObject::connect(stop, &QPushButton::clicked, &dialog, [&dialog] { dialog.OnStop(); });

    AdvisorSettings watched = settings;
    watched.Progress = [state](const AdvisorProgress& p) {
        {
            const std::lock_guard<std::mutex> lock(state->Lock);
            state->Last = p;
        }
        return !state->Stop;
    };
    LimitAdvice result;
    std::thread search([&result, &advise, watched, state] {
        result = advise(watched);
        state->Done = true;
    });

    QTimer poll;
    poll.setInterval(PollMs);
    QObject::connect(&poll, &QTimer::timeout, &dialog, [&dialog, label, state] {
        if (state->Done) {
            dialog.accept();
            return;
        }
        AdvisorProgress last;
        {
            const std::lock_guard<std::mutex> lock(state->Lock);
            last = state->Last;
        }
        label->setText(ToQString(LimitAdviceProgressText(last)));
    });
    // A search of a fraction of a second shows no dialog, so it does not
    // flash; a longer one gets it, and the timer closes it from within its
    // own loop when the search ends.
    for (int waited = 0; waited < QuietMs && !state->Done; waited += 5)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    if (!state->Done) {
        poll.start();
        dialog.exec();
        poll.stop();
    }
    search.join();
    return result;
}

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
    if (advice.Status == OptimiserStatus::Done)
        addText(LimitAdviceScope(advice), "scope");
    if (!advice.Raises.empty())
        layout->addWidget(RaisesTable(doc, advice, &dialog), 1);
    addText(LimitAdviceSummary(advice), "summary");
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
    apply->setEnabled(!advice.Raises.empty() || !advice.Entries.empty());
    QPushButton* cancel = buttons->addButton(QString::fromUtf8("Anuluj"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cancel"));
    (apply->isEnabled() ? apply : cancel)->setDefault(true);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    dialog.resize(760, 480);
    return dialog.exec() == QDialog::Accepted;
}
