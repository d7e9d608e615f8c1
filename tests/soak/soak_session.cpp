/*
 * Drives a live instance of the desktop program with soak actions and checks it after each one. A
 * session owns a Program, which starts the program in its own folder with standard dialogs
 * answered at random and a timer that answers any modal window raised while an action runs. Apply
 * resolves an action's target against the windows visible at that moment, sends keys, clicks,
 * drags, button presses or menu commands, drains the event queue, and then runs Check. Check looks
 * in turn for an escaped exception, broken duty data, grids showing stale data, and an unmodified
 * plan that differs from its file, and returns an empty string when none is found.
 */
#include "soak_session.h"

#include "plan_invariants.h"

#include "app/dokument.h"
#include "app/ui/kordat_app.h"
#include "app/ui/main_window.h"
#include "app/ui/window_hub.h"
#include "grid/ui/cell_edi_widget.h"
#include "model/plan_kind.h"
#include "platform/qt/dialogs.h"

#include "app_ui/shell_fixture.h"
#include "support/recording_reporter.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <random>

namespace fs = std::filesystem;

namespace {

using Random = std::mt19937;

// Returns a value in 0..count-1, or 0 when count is zero or negative, so callers can pick from an
// empty list without dividing by zero.
int Pick(Random& random, int count) { return count <= 0 ? 0 : static_cast<int>(random() % static_cast<unsigned>(count)); }

// "Koniec" ends the program; a user who presses it is done, so the soak
// leaves it alone.
bool EndsTheProgram(const QString& text)
{
    QString plain = text;
    // Mnemonic markers are dropped first, so "&Koniec" matches too.
    plain.remove(u'&');
    return plain == QStringLiteral("Koniec");
}

// The standard dialogs answered at random, within the program's folder.
class RandomDialogs final : public Dialogs {
public:
    explicit RandomDialogs(fs::path folder) : folder_(std::move(folder)) {}
    // Reseeded for every action, so a dialog's answers depend only on that action's Answers value
    // and not on earlier actions in the run.
    void Reseed(std::uint32_t seed) { random_.seed(seed); }

    Answer AskYesNoCancel(QWidget*, const QString&, const QString&) override
    {
        // Casts 0, 1 or 2 to Answer, giving equal weight to the enum's first three values.
        return static_cast<Answer>(Pick(random_, 3));
    }
    void Inform(QWidget*, const QString&, const QString&) override {}
    QString OpenFile(QWidget*, const FileDialogRequest& request) override
    {
        // One open in four is cancelled.
        if (Pick(random_, 4) == 0)
            return {};
        const bool timetable = request.Filter.contains(QStringLiteral("lkt"));
        // Besides the broken files written by Program's constructor, plans include the names that
        // SaveFile hands out. An open may therefore read what an earlier save wrote, or a file not
        // yet written, and the timetable list also offers a plan file.
        const char* plans[] = {"Przyklad.krd", "zapis-0.krd", "zapis-1.krd", "uszkodzony.krd"};
        const char* timetables[] = {"Przyklad.lkt", "uszkodzony.lkt", "Przyklad.krd"};
        const std::string name = timetable ? timetables[Pick(random_, 3)] : plans[Pick(random_, 4)];
        return QString::fromStdString((folder_ / name).string());
    }
    QString SaveFile(QWidget*, const FileDialogRequest& request) override
    {
        // One save in three is cancelled; the rest alternate between two names with the request's
        // suffix, or krd without one.
        if (Pick(random_, 3) == 0)
            return {};
        const QString suffix = request.DefaultSuffix.isEmpty() ? QStringLiteral("krd") : request.DefaultSuffix;
        return QString::fromStdString((folder_ / ("zapis-" + std::to_string(Pick(random_, 2)))).string()) + u'.' +
               suffix;
    }
    std::optional<TColor> ChooseColor(QWidget*, TColor) override
    {
        if (Pick(random_, 2) == 0)
            return std::nullopt;
        // Only the low 24 bits form the colour.
        return static_cast<TColor>(random_() & 0xFFFFFF);
    }
    std::optional<TFont> ChooseFont(QWidget*, const TFont& initial, const std::function<void(const TFont&)>&) override
    {
        if (Pick(random_, 2) == 0)
            return std::nullopt;
        TFont font = initial;
        font.Name = "DejaVu Sans";
        // Sizes 6 to 20; bold half the time, italic a quarter.
        font.Size = 6 + Pick(random_, 15);
        font.Bold = Pick(random_, 2) == 0;
        font.Italic = Pick(random_, 4) == 0;
        return font;
    }
    // Accepts the printer setup one time in three.
    bool SetupPrinter(QWidget*, QPrinter&) override { return Pick(random_, 3) == 0; }

private:
    fs::path folder_;
    Random random_;
};

// Answers whatever modal window or popup is up while an action runs: Escape,
// a click on one of its buttons, or a key typed into it, and after a few
// answers that did not close it, closes it outright.
class ModalAnswerer {
public:
    ModalAnswerer()
    {
        // A zero interval fires whenever the event loop is idle, including inside a modal window's
        // own loop, so answers arrive while the action is blocked in exec.
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this] { AnswerOnce(); });
    }
    void Start(std::uint32_t seed)
    {
        random_.seed(seed);
        // Per-window answer counts start afresh with each action.
        answered_.clear();
        timer_.start();
    }
    void Stop() { timer_.stop(); }

private:
    void AnswerOnce()
    {
        // Popups are closed at once and are not counted.
        if (QWidget* popup = QApplication::activePopupWidget()) {
            popup->close();
            return;
        }
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        seen.insert(QString::fromLatin1(modal->metaObject()->className()) + u':' + modal->windowTitle());
        // Counted per widget. On the fifth tick for the same window, it is rejected or closed
        // instead of answered, so a dialog that ignores Escape and clicks cannot block the action.
        int& times = answered_[modal];
        if (++times > 4) {
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            else
                modal->close();
            return;
        }
        switch (Pick(random_, 3)) {
        case 0:
            QTest::keyClick(modal, Qt::Key_Escape);
            return;
        case 1: {
            QList<QAbstractButton*> buttons;
            for (QAbstractButton* b : modal->findChildren<QAbstractButton*>())
                if (b->isVisible() && b->isEnabled() && !EndsTheProgram(b->text()))
                    buttons << b;
            if (!buttons.isEmpty()) {
                QPointer<QAbstractButton> b = buttons[Pick(random_, static_cast<int>(buttons.size()))];
                b->click(); // may open another modal window: the timer answers that one too
            }
            return;
        }
        default: {
            // Typed into the focused child when there is one, such as a line edit or list.
            QWidget* target = modal->focusWidget() ? modal->focusWidget() : modal;
            static const Qt::Key keys[] = {Qt::Key_Down, Qt::Key_Up, Qt::Key_Space, Qt::Key_Return, Qt::Key_Tab,
                                           Qt::Key_A, Qt::Key_5, Qt::Key_Delete};
            QTest::keyClick(target, keys[Pick(random_, 8)]);
            return;
        }
        }
    }

public:
    std::set<QString> seen; // the modal windows answered, for the run's summary

private:
    QTimer timer_;
    Random random_;
    std::map<QWidget*, int> answered_;
};

struct KeyChoice {
    int Key;
    QString Text;
};

// Letters with the Polish ones, digits, the editing and moving keys.
KeyChoice ChooseKey(Random& random)
{
    // Each character's upper-case code point becomes the key, so 'ą' is sent as key U+0104 with
    // text "ą".
    static const QString letters = QString::fromUtf8("abcdefghijklmnopqrstuvwxyzZZZ"
                                                     "ąćęłńóśźżĄĆĘŁŃÓŚŹŻ0123456789 ");
    static const int special[] = {Qt::Key_Delete, Qt::Key_Backspace, Qt::Key_Escape, Qt::Key_Return,
                                  Qt::Key_Enter, Qt::Key_Tab, Qt::Key_Up, Qt::Key_Down,
                                  Qt::Key_Left, Qt::Key_Right, Qt::Key_Home, Qt::Key_End,
                                  Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_F1, Qt::Key_F2, Qt::Key_Insert};
    // One key in three comes from the special list. Only Return, Enter, Backspace and Tab carry
    // text, which is the control character the keyboard sends with them.
    if (Pick(random, 3) == 0) {
        const int key = special[Pick(random, static_cast<int>(std::size(special)))];
        return {key, key == Qt::Key_Return || key == Qt::Key_Enter ? QStringLiteral("\r")
                     : key == Qt::Key_Backspace                      ? QStringLiteral("\b")
                     : key == Qt::Key_Tab                            ? QStringLiteral("\t")
                                                                     : QString()};
    }
    const QChar c = letters[Pick(random, static_cast<int>(letters.size()))];
    return {c.toUpper().unicode(), QString(c)};
}

Qt::KeyboardModifiers ChooseModifiers(Random& random)
{
    // Five of the twelve cases add modifiers; the other seven send none.
    switch (Pick(random, 12)) {
    case 0:
        return Qt::ShiftModifier;
    case 1:
        return Qt::ControlModifier;
    case 2:
        return Qt::AltModifier;
    case 3:
        return Qt::ControlModifier | Qt::AltModifier; // AltGr as Windows reports it
    case 4:
        return Qt::ControlModifier | Qt::ShiftModifier;
    default:
        return Qt::NoModifier;
    }
}

// The shortcuts a user presses, twice at times.
KeyChoice ChooseShortcut(Random& random, Qt::KeyboardModifiers& modifiers)
{
    static const int keys[] = {Qt::Key_Z, Qt::Key_Y, Qt::Key_S, Qt::Key_N, Qt::Key_O,
                               Qt::Key_C, Qt::Key_V, Qt::Key_X, Qt::Key_A, Qt::Key_P};
    // Ctrl+Shift one time in four, plain Ctrl otherwise.
    modifiers = Pick(random, 4) == 0 ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier;
    return {keys[Pick(random, static_cast<int>(std::size(keys)))], QString()};
}

// Spreadsheet text of a few rows and columns: numbers, words, "Tak", empty
// cells, Polish letters, quotes and overlong texts.
QString SpreadsheetText(Random& random)
{
    static const char* words[] = {"", "0", "5", "15", "250", "-3", "Tak", "tak", "x", "Parter", "Łukasz Ślusarczyk",
                                  "1, 2, 3", "\"a\tb\"", "8:00-8:10", "zażółć gęślą jaźń", "9999999999"};
    QString text;
    const int rows = 1 + Pick(random, 4);
    const int columns = 1 + Pick(random, 4);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            if (c > 0)
                text += u'\t';
            // About one cell in twenty gets 300 characters, longer than the listed words.
            if (Pick(random, 20) == 0)
                text += QString(300, u'W');
            else
                text += QString::fromUtf8(words[Pick(random, static_cast<int>(std::size(words)))]);
        }
        // Rows end with CRLF, as copied spreadsheet text does.
        text += QStringLiteral("\r\n");
    }
    return text;
}

// Top-level windows on the screen other than modal ones, in a stable order.
QList<QWidget*> VisibleWindows()
{
    QList<QWidget*> windows;
    // Shown menus are top-level widgets too; they are excluded so that a Target index counts
    // windows only.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && !w->isModal() && !qobject_cast<QMenu*>(w))
            windows << w;
    // topLevelWidgets has no fixed order. Sorting by class name and title lets the same Target
    // pick the same window on a replay, while windows with equal keys keep their relative order.
    std::stable_sort(windows.begin(), windows.end(), [](QWidget* a, QWidget* b) {
        const QString ka = QString::fromLatin1(a->metaObject()->className()) + a->windowTitle();
        const QString kb = QString::fromLatin1(b->metaObject()->className()) + b->windowTitle();
        return ka < kb;
    });
    return windows;
}

QList<TCellEdiWidget*> VisibleGrids()
{
    QList<TCellEdiWidget*> grids;
    for (QWidget* w : VisibleWindows())
        // The grid widget has no meta-object of its own, so findChildren
        // would take any scroll area (a help page's browser) for one.
        for (QAbstractScrollArea* area : w->findChildren<QAbstractScrollArea*>())
            if (auto* g = dynamic_cast<TCellEdiWidget*>(area); g && g->isVisible())
                grids << g;
    return grids;
}

// A key as the keyboard sends it: the letter as text when typed plainly or
// with Shift, the control character with Ctrl, nothing with Alt.
void SendKey(QWidget* target, const KeyChoice& key, Qt::KeyboardModifiers modifiers)
{
    // With Ctrl, a letter's text becomes its control character: Ctrl+C is Key_A + 2, giving
    // character 3.
    QString text = key.Text;
    if (modifiers & Qt::AltModifier)
        text.clear();
    else if ((modifiers & Qt::ControlModifier) && key.Key >= Qt::Key_A && key.Key <= Qt::Key_Z)
        text = QChar(key.Key - Qt::Key_A + 1);
    else if (modifiers & Qt::ControlModifier)
        text.clear();
    else if ((modifiers & Qt::ShiftModifier) && !text.isEmpty())
        text = text.toUpper();
    QTest::sendKeyEvent(QTest::Click, target, static_cast<Qt::Key>(key.Key), text, modifiers);
}

QPoint PointIn(const QWidget& widget, std::uint32_t detail)
{
    // The low three decimal digits of detail give x in thousandths of the width, the next three
    // give y. For example, detail 123456 on a 201×101 widget gives x = 456·200/1000 = 91 and y =
    // 123·100/1000 = 12.
    const int x = static_cast<int>(detail % 1000) * std::max(1, widget.width() - 1) / 1000;
    const int y = static_cast<int>((detail / 1000) % 1000) * std::max(1, widget.height() - 1) / 1000;
    return {x, y};
}

void SendMouse(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held,
               Qt::KeyboardModifiers modifiers)
{
    // Built by hand rather than through QTest, so a drag can send a press, moves and a release
    // with the button held in between.
    QMouseEvent event(type, QPointF(at), target->mapToGlobal(QPointF(at)), button, held, modifiers);
    QApplication::sendEvent(target, &event);
}

// What a grid shows, cell by cell (headers included), as a reader hears it.
std::vector<std::string> ShownCells(TCellEdi& grid)
{
    // The first entry is the grid's size, so a change of row or column count alone also makes the
    // lists differ.
    std::vector<std::string> cells{std::to_string(grid.ColCount()) + "x" + std::to_string(grid.RowCount())};
    for (int row = 0; row < grid.RowCount(); ++row)
        for (int col = 0; col < grid.ColCount(); ++col)
            cells.push_back(grid.ReadableText(col, row));
    return cells;
}

// Which part of two plans differs, for the failure report.
std::string Difference(const TDokument& a, const TDokument& b)
{
    // Parts are tried in order: teachers, with the first differing index and its limits; the rest
    // of the timetable; moments, with the first differing index; areas; duties. A teacher or
    // moment list that differs only in length falls back to the bare name.
    if (!(a.Szkola.Nauczle == b.Szkola.Nauczle)) {
        for (std::size_t t = 0; t < std::min(a.Szkola.Nauczle.Size(), b.Szkola.Nauczle.Size()); ++t) {
            const TNaucz& x = a.Szkola.Nauczle[t];
            const TNaucz& y = b.Szkola.Nauczle[t];
            if (!(x == y))
                return "teacher " + std::to_string(t) + " (limits " + std::to_string(x.DutyCountLimit) + "/" +
                       std::to_string(x.DutyMinutesLimit) + " in the file, " + std::to_string(y.DutyCountLimit) +
                       "/" + std::to_string(y.DutyMinutesLimit) + " in the program)";
        }
        return "teachers";
    }
    if (!(a.Szkola == b.Szkola))
        return "timetable";
    if (!(a.Dyzurowanie.Momenty == b.Dyzurowanie.Momenty)) {
        for (std::size_t m = 0; m < std::min(a.Dyzurowanie.Momenty.Size(), b.Dyzurowanie.Momenty.Size()); ++m) {
            const TMoment& x = a.Dyzurowanie.Momenty[m];
            const TMoment& y = b.Dyzurowanie.Momenty[m];
            if (!(x == y))
                return "moment " + std::to_string(m) + " (\"" + x.Name + "\" " + std::to_string(x.Minutes) + " min " +
                       std::to_string(x.Long) + " in the file, \"" + y.Name + "\" " + std::to_string(y.Minutes) +
                       " min " + std::to_string(y.Long) + " in the program)";
        }
        return "moments";
    }
    if (!(a.Dyzurowanie.Rejony == b.Dyzurowanie.Rejony))
        return "areas";
    if (!(a.Dyzurowanie.Dyzury == b.Dyzurowanie.Dyzury))
        return "duties";
    // Check asks only when the timetable or the duty data differ, so reaching here means the duty
    // data differ outside moments, areas and duties.
    return "options";
}

} // namespace

struct SoakSession::Program {
    // Members are built in declaration order: dialogs needs folder's path and scope needs dialogs,
    // so these fields must keep their order.
    explicit Program(const std::string& name)
        : folder(name), dialogs(folder.Folder), scope(&dialogs)
    {
        // The broken plan and timetable files that RandomDialogs may offer for opening.
        std::ofstream(folder.Folder / "uszkodzony.krd", std::ios::binary) << "uszkodzony plan";
        std::ofstream(folder.Folder / "uszkodzony.lkt", std::ios::binary) << "uszkodzony plan lekcji";
        // Print jobs without a file name of their own land in the folder.
        fs::current_path(folder.Folder);
        // The answerer runs during startup, so a modal window the program raises as it starts gets
        // answered instead of blocking the constructor.
        answerer.Start(0);
        app = std::make_unique<KordatApp>(folder.Parameters());
        app->Main().show();
        QCoreApplication::processEvents();
        answerer.Stop();
    }
    ~Program()
    {
        // The program's windows go before the dialogs and reporter they use.
        app.reset();
    }

    ProgramFolder folder;
    RecordingReporter errors;
    RandomDialogs dialogs;
    ScopedDialogs scope;
    ModalAnswerer answerer;
    std::unique_ptr<KordatApp> app;
    // The number of actions after which the plan was marked modified, reported by Summary.
    int modifiedSteps = 0;
    // The plan's file as last loaded by the check, and what it loaded to:
    // parsed again only when its bytes change.
    std::string savedBytes;
    std::unique_ptr<TDokument> saved;
};

SoakSession::SoakSession(const std::string& folder) : program_(std::make_unique<Program>(folder)) {}

SoakSession::~SoakSession() = default;

namespace {

// With KORDAT_SOAK_VERBOSE set, each action says what it pressed, so that a
// shrunk sequence can be read as a user's steps.
void Say(const QString& what)
{
    static const bool verbose = qEnvironmentVariableIsSet("KORDAT_SOAK_VERBOSE");
    if (verbose)
        std::printf("  %s\n", qPrintable(what));
}

QString WindowOf(const QWidget* w) { return w->window()->windowTitle(); }

} // namespace

std::string SoakSession::Apply(const SoakAction& action)
{
    Program& p = *program_;
    // Choices within an action come from Detail, and dialog answers come from Answers, so the two
    // vary independently.
    Random random(action.Detail);
    p.dialogs.Reseed(action.Answers);
    p.answerer.Start(action.Answers);

    const QList<TCellEdiWidget*> grids = VisibleGrids();
    // Target indexes the grids visible now. With three grids, a Target of 7 picks grid 1.
    TCellEdiWidget* grid = grids.isEmpty() ? nullptr : grids[static_cast<int>(action.Target % grids.size())];
    // A QPointer, because an action may close the window that holds the viewport. The drag below
    // checks it again after each event.
    QPointer<QWidget> target = grid ? grid->viewport() : nullptr;

    switch (action.Kind) {
    case SoakKind::Key:
    case SoakKind::Paste:
        if (grid) {
            // The grid's window is activated and focused so that keys reach the grid as they would
            // from a user.
            grid->window()->activateWindow();
            QApplication::setActiveWindow(grid->window());
            grid->setFocus();
            Qt::KeyboardModifiers modifiers = ChooseModifiers(random);
            KeyChoice key = ChooseKey(random);
            if (action.Kind == SoakKind::Paste) {
                QGuiApplication::clipboard()->setText(SpreadsheetText(random));
                // A paste is a key action with the key replaced by Ctrl+V after the random text is
                // put on the clipboard.
                key = {Qt::Key_V, QString()};
                modifiers = Qt::ControlModifier;
            } else if (Pick(random, 8) == 0) {
                key = ChooseShortcut(random, modifiers);
            }
            // One key in six is sent twice.
            const int times = Pick(random, 6) == 0 ? 2 : 1;
            Say(QStringLiteral("key %1 '%2' modifiers %3 x%4 in %5")
                    .arg(key.Key, 0, 16).arg(key.Text).arg(int(modifiers), 0, 16).arg(times).arg(WindowOf(grid)));
            for (int i = 0; i < times && grid; ++i)
                SendKey(grid, key, modifiers);
        }
        break;
    case SoakKind::Click:
        if (target) {
            const QPoint at = PointIn(*target, action.Detail);
            // Styles 0 to 6 are left clicks, 7 and 8 right clicks, and 9 a double click, about 70,
            // 20 and 10 per cent.
            const int style = Pick(random, 10);
            const Qt::KeyboardModifiers modifiers = Pick(random, 5) == 0 ? Qt::ShiftModifier : Qt::NoModifier;
            Say(QStringLiteral("click style %1 at %2,%3 in %4").arg(style).arg(at.x()).arg(at.y()).arg(WindowOf(target)));
            if (style < 7)
                QTest::mouseClick(target, Qt::LeftButton, modifiers, at);
            else if (style < 9)
                QTest::mouseClick(target, Qt::RightButton, modifiers, at);
            else
                QTest::mouseDClick(target, Qt::LeftButton, modifiers, at);
        }
        break;
    case SoakKind::Drag:
        if (target) {
            const QPoint from = PointIn(*target, action.Detail);
            // The end point comes from a fresh draw, so it is independent of the start.
            const QPoint to = PointIn(*target, random());
            Say(QStringLiteral("drag %1,%2 to %3,%4 in %5").arg(from.x()).arg(from.y()).arg(to.x()).arg(to.y()).arg(WindowOf(target)));
            SendMouse(target, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            if (target)
                SendMouse(target, QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            if (target)
                SendMouse(target, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            if (target)
                SendMouse(target, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        }
        break;
    case SoakKind::Button: {
        QList<QAbstractButton*> buttons;
        for (QWidget* w : VisibleWindows())
            for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
                if (b->isVisible() && b->isEnabled() && !EndsTheProgram(b->text()) && !EndsTheProgram(b->toolTip()))
                    buttons << b;
        if (!buttons.isEmpty()) {
            QAbstractButton* b = buttons[static_cast<int>(action.Target % buttons.size())];
            Say(QStringLiteral("button '%1' (%2) in %3").arg(b->text(), b->toolTip(), WindowOf(b)));
            b->click();
        }
        break;
    }
    case SoakKind::MenuCommand: {
        QList<QAction*> commands;
        // Only items one level down in the menu bar are taken; items that open submenus are
        // skipped.
        for (QAction* top : p.app->Main().menuBar()->actions())
            if (top->menu())
                for (QAction* item : top->menu()->actions())
                    if (item->isEnabled() && !item->isSeparator() && !item->menu() && !EndsTheProgram(item->text()))
                        commands << item;
        if (!commands.isEmpty()) {
            QAction* command = commands[static_cast<int>(action.Target % commands.size())];
            Say(QStringLiteral("menu '%1'").arg(command->text()));
            command->trigger();
        }
        break;
    }
    }
    QCoreApplication::processEvents();
    // processEvents alone leaves deleteLater deletions pending. Running them here removes closed
    // windows before the checks look for visible ones.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The answerer stops before the checks so it cannot act on windows while Check inspects them.
    p.answerer.Stop();
    // Non-modal windows are recorded as well, so the summary lists every window the run reached.
    for (QWidget* w : VisibleWindows())
        p.answerer.seen.insert(QString::fromLatin1(w->metaObject()->className()) + u':' + w->windowTitle());
    if (p.app->Doc().Ogolne().Modified)
        ++p.modifiedSteps;
    return Check();
}

std::string SoakSession::Summary() const
{
    const Program& p = *program_;
    std::string text = "windows seen:";
    for (const QString& w : p.answerer.seen)
        text += " [" + w.toStdString() + "]";
    text += "; actions ending with the plan modified: " + std::to_string(p.modifiedSteps);
    text += "; errors reported:";
    for (int code : p.errors.codes)
        text += " " + std::to_string(code);
    return text;
}

std::string SoakSession::Check()
{
    Program& p = *program_;
    // Code 8 from the recording reporter fails the action before any other check.
    for (int code : p.errors.codes)
        if (code == 8)
            return "an exception escaped to the program's error handler (code 8)";
    const TDokument& doc = p.app->Doc();
    // Without data commands, there is no plan whose invariants could be checked.
    if (!p.app->Main().DataCommandsEnabled())
        return {}; // a plan that failed to load leaves the program without data
    if (std::string violation = DutyDataViolation(doc); !violation.empty())
        return violation;
    // Every window shows what the document holds: what it shows now is what
    // it shows once every window has been told the data changed.
    std::vector<std::pair<QPointer<TCellEdiWidget>, std::vector<std::string>>> shown;
    for (TCellEdiWidget* grid : VisibleGrids())
        shown.emplace_back(grid, ShownCells(grid->Grid()));
    p.app->Hub().ShowChangedData();
    for (auto& [grid, before] : shown) {
        if (!grid || !grid->isVisible())
            continue;
        const std::vector<std::string> after = ShownCells(grid->Grid());
        if (after == before)
            continue;
        // The report names the first differing entry; entry 0 is the grid's size.
        std::size_t i = 0;
        while (i < std::min(before.size(), after.size()) && before[i] == after[i])
            ++i;
        return "the window " + WindowOf(grid).toStdString() + " showed stale data: \"" +
               (i < before.size() ? before[i] : std::string()) + "\" where the document gives \"" +
               (i < after.size() ? after[i] : std::string()) + "\" (entry " + std::to_string(i) + ")";
    }
    // An unmodified plan is what its file holds: a save wrote it whole, and
    // no change went unmarked.
    const QString file = p.app->Hub().PlanFileName ? p.app->Hub().PlanFileName() : QString();
    // Only an unmodified plan with an existing .krd file is compared with that file.
    if (doc.Ogolne().Modified == 0 && file.endsWith(QStringLiteral(".krd")) && fs::exists(file.toStdString())) {
        std::ifstream in(file.toStdString(), std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The file is parsed again only when its bytes change, or when no parsed copy exists.
        if (!p.saved || bytes != p.savedBytes) {
            // The copy starts from the live document's Ogolne settings, so the comparison covers
            // only the timetable and duty data loaded from the file.
            p.saved = std::make_unique<TDokument>(doc.Ogolne());
            p.savedBytes = std::move(bytes);
            RecordingReporter quiet;
            if (!p.saved->Load(file.toStdString(), DutyPlanFile, TRect{0, 0, 1920, 1080})) {
                // Dropping the copy makes the next check parse again, even though the bytes were
                // already stored.
                p.saved.reset();
                return "the plan's file " + file.toStdString() + " does not load";
            }
        }
        const TDokument& saved = *p.saved;
        // Difference names the part that differs, looking in the timetable first and then in the
        // duty data.
        if (!(saved.Szkola == doc.Szkola) || !(saved.Dyzurowanie == doc.Dyzurowanie))
            return "the plan is marked unmodified but its " + Difference(saved, doc) + " differ from its file " +
                   file.toStdString();
    }
    return {};
}
