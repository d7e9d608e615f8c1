/*
 * Builds and runs the duty-plan window: a table pane whose grid belongs to the document, a toolbar
 * of command buttons, two checkboxes, five checkable view buttons, a diagnosis panel and a message
 * line. The constructor puts this window's callbacks into the hub's duty links so that other
 * windows can show, repaint or move the plan. Build then creates the widgets and binds the grid's
 * events. Every edit, whether from a button, a key or a grid action, first hands the hub's dialogs
 * to the table through UseDialogs. When the table reports a change, DutiesChanged notifies the
 * hub's listeners and then lets the linked views follow the cursor.
 */
#include "app/ui/duty_plan_window.h"

#include "app/dokument.h"
#include "app/tables/duty_optimiser_texts.h"
#include "app/tables/limit_advice_texts.h"
#include "app/ui/limit_advice_dialog.h"
#include "app/ui/optimise_dialogs.h"
#include "app/ui/options_dialog.h"
#include "app/ui/run_settings.h"
#include "app/ui/table_pane.h"
#include "app/ui/tool_buttons.h"
#include "app/ui/view_window_parts.h"
#include "app/ui/window_hub.h"
#include "grid/ui/cell_edi_widget.h"
#include "grid/ui/key_codes.h"
#include "platform/qt/qt_text.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace {

// One toolbar button: its short label and its tooltip text.
struct CommandFace {
    const char* Text;
    const char* Hint;
};

// Short faces for the toolbar; the hints are the commands' names.
constexpr std::array<CommandFace, DutyPlanWindow::CommandCount> CommandFaces = {{
    {"Zapisz", "Zapisz"},
    {"Wpisz", "Wpisz nieautomatycznie"},
    {"Usuń", "Usuń"},
    {"Auto", "Wpisz automatycznie"},
    {"Zakaz", "Zakaz wpisu"},
    {"Optymalizuj", "Optymalizuj: jak najwięcej wypełnionych komórek zaznaczenia, sprawiedliwie i wygodnie"},
    {"Dlaczego puste?", "Dlaczego puste? Które reguły wykluczają nauczycieli z komórki pod kursorem"},
    {"Opcje", "Opcje"},
    {"Drukuj", "Drukuj"},
    {"Koniec", "Koniec"},
}};

// Tooltips of the view buttons, indexed like views_ and the follow calls in RefreshLinkedViews:
// entry 0 is WhereOnDuty, 2 is WhoIsOnDuty and 4 is the statistics; the button's label is v + 1.
constexpr std::array<const char*, DutyPlanWindow::ViewButtonCount> ViewHints = {
    "Gdzie dyżuruje?     1",
    "Gdzie uczy?      2",
    "Kto dyżuruje?    3",
    "Gdzie dyżurują wszyscy?    4",
    "Statystyka obciążeń dyżurami     5",
};

// Index of a kind in the hub's ShowMicroPlan array; it relies on the enum's values being the slot
// numbers.
constexpr std::size_t Slot(MicroPlanKind kind) { return static_cast<std::size_t>(kind); }

} // namespace

// The callbacks are stored before Build runs, so the ones that reach widgets either check IsBuilt
// (RefreshLinkedViews, MoveCursor) or build first (ShowDutyPlan).
DutyPlanWindow::DutyPlanWindow(AppContext& app, QWidget* parent)
    : KordatWindow(app, HelpContextNumber, WindowId::DutyPlan, parent), table_(app.Doc)
{
    setWindowTitle(QString::fromUtf8("Plan dyżurów"));
    DutyLinks& links = app_.Hub.Duty;
    links.ShowDutyPlan = [this] { ShowDutyPlan(); };
    links.RefreshLinkedViews = [this] { RefreshLinkedViews(); };
    links.RepaintDutyPlan = [this] { Grid().OdswiezAll(); };
    links.MoveDutyPlanCursor = [this](int area, int moment) { MoveCursor(area, moment); };
    links.DutyPlanLoad = [this] { return &table_.Load(); };
    // The stored setting seeds the table before the checkbox exists; Build later sets the box from
    // table_.OnlyEmpty, so the two start in agreement.
    table_.OnlyEmpty = OnlyEmptyCellsSetting();
    table_.OnFilled = [this] {
        // A fill can report before Build has created message_, hence the null check.
        if (!message_)
            return;
        message_->setText(ToQString(FillSummary(table_.LastFill())));
        message_->show();
    };
}

// The grid lives in the document's window record, not in this window, so a load that replaces it
// is seen on the next call; a reference kept across a load would be stale.
TCellEdi& DutyPlanWindow::Grid() { return app_.Doc.Okna[WindowId::DutyPlan].Grid; }

// Null until Build has made the pane.
TCellEdiWidget* DutyPlanWindow::GridWidget() const { return pane_ ? pane_->GridWidget() : nullptr; }

void DutyPlanWindow::Build()
{
    pane_ = new TablePane(app_, WindowId::DutyPlan, *this);
    pane_->ShapePanel(0, QMargins(4, 4, 4, 4), 2);
    QHBoxLayout& toolbar = pane_->Panel();
    // Buttons are created in Command order, so commands_ is indexed by Command. The two checkboxes
    // go just before "Opcje"; the stretch and the view buttons go just before "Koniec", which
    // pushes them to the right edge.
    for (int i = 0; i < CommandCount; ++i) {
        const auto command = static_cast<Command>(i);
        if (command == Options) {
            automat_ = new QCheckBox(QString::fromUtf8("Wpisuj automatycznie"), this);
            automat_->setToolTip(QString::fromUtf8("Wpisywać bez listy wyboru wariantu?"));
            automat_->setFocusPolicy(Qt::TabFocus);
            // Automat is stored in the document as 1 or 0, and ShowCommandStates reads it back
            // into the box on each reload.
            connect(automat_, &QCheckBox::toggled, this, [this](bool on) { app_.Doc.Okna.Automat = on ? 1 : 0; });
            // Qt emits clicked for user clicks but not for setChecked, so a reload that sets the
            // box does not move the focus.
            connect(automat_, &QCheckBox::clicked, this, [this] { pane_->GridWidget()->setFocus(); });
            toolbar.addWidget(automat_);
            onlyEmpty_ = new QCheckBox(QString::fromUtf8("Tylko puste komórki"), this);
            onlyEmpty_->setToolTip(QString::fromUtf8(
                "Wpisywanie automatyczne wypełnia tylko puste komórki: wpisani już nauczyciele zostają"));
            onlyEmpty_->setChecked(table_.OnlyEmpty);
            connect(onlyEmpty_, &QCheckBox::toggled, this, [this](bool on) {
                table_.OnlyEmpty = on;
                // Persisted so that the next window starts with it, through OnlyEmptyCellsSetting
                // in the constructor.
                SetOnlyEmptyCellsSetting(on);
            });
            toolbar.addWidget(onlyEmpty_);
        }
        if (command == Close) {
            toolbar.addStretch();
            for (int v = 0; v < ViewButtonCount; ++v) {
                QToolButton* view = AddToolButton(
                    toolbar, ToolFace::CompactText(QString::number(v + 1), QString::fromUtf8(ViewHints[static_cast<std::size_t>(v)])),
                    [this] { RefreshLinkedViews(); });
                view->setCheckable(true);
                views_[static_cast<std::size_t>(v)] = view;
            }
        }
        const CommandFace& face = CommandFaces[static_cast<std::size_t>(i)];
        commands_[static_cast<std::size_t>(i)] =
            AddToolButton(toolbar, ToolFace::CompactText(QString::fromUtf8(face.Text), QString::fromUtf8(face.Hint)),
                          [this, command] {
                              RunCommand(command);
                              // The next keys go to the plan, not to the toolbar.
                              if (command != Close && isVisible())
                                  pane_->GridWidget()->setFocus();
                          });
    }

    // Only "Dlaczego puste?" stays down; ShowDiagnosis reads its checked state to show or hide the
    // panel.
    commands_[WhyEmpty]->setCheckable(true);

    diagnosisPanel_ = new QFrame(this);
    diagnosisPanel_->setFrameShape(QFrame::StyledPanel);
    auto* panelRow = new QHBoxLayout(diagnosisPanel_);
    panelRow->setContentsMargins(0, 0, 4, 0);
    diagnosis_ = new QLabel(diagnosisPanel_);
    diagnosis_->setMargin(4);
    diagnosis_->setWordWrap(true);
    diagnosis_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    panelRow->addWidget(diagnosis_, 1);
    advise_ = new QPushButton(QString::fromUtf8("Co zmienić?"), diagnosisPanel_);
    advise_->setToolTip(QString::fromUtf8(
        "Co zmienić? Najmniejsze podwyżki limitów, przy których plan obejmie każdą pustą komórkę zaznaczenia, "
        "którą ktokolwiek mógłby objąć"));
    advise_->setFocusPolicy(Qt::TabFocus);
    connect(advise_, &QPushButton::clicked, this, [this] {
        RunAdvisor();
        if (isVisible())
            pane_->GridWidget()->setFocus();
    });
    panelRow->addWidget(advise_, 0, Qt::AlignTop);
    // Hidden until "Dlaczego puste?" is checked.
    diagnosisPanel_->hide();
    message_ = new QLabel(this);
    message_->setMargin(4);
    message_->hide();
    pane_->AddBelow(diagnosisPanel_);
    pane_->AddBelow(message_);

    // The window sees the keys before the grid: Esc closes, 1 to 4 switch
    // their view buttons (no key switches the statistics), and the table's
    // keys (letters, Z, Delete) act by the character typed, so that a Polish
    // letter or a shortcut never passes for its base letter.
    pane_->CloseOnEscape();
    // Returning true consumes the key. Table keys are tried first, then Ctrl or Alt chords pass to
    // the grid, then keys 1 to 4 map to v 0 to 3. For example, Qt::Key_3 - Qt::Key_1 = 2 toggles
    // "Kto dyżuruje?". The toggle emits no click, so the refresh is called by hand.
    PreviewKeys(*pane_->GridWidget(), [this](const QKeyEvent& event) {
        const QString text = event.text();
        const DutyPlanKeyCommand command = DutyPlanKeyCommandOf(
            VirtualKeyOf(event.key(), text), ShiftStateOf(event.modifiers()), text.isEmpty() ? 0 : text.toUcs4().value(0));
        if (command.Action != DutyPlanKeyAction::None) {
            UseDialogs();
            if (table_.RunKey(Grid(), command))
                DutiesChanged();
            return true;
        }
        if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier))
            return false;
        const int v = event.key() - Qt::Key_1;
        if (v < 0 || v >= 4)
            return false;
        views_[static_cast<std::size_t>(v)]->toggle();
        RefreshLinkedViews();
        return true;
    });
    // A load replaces the grid with the stored one: its events come anew.
    pane_->Bind(table_, AppearanceScope{false, true, true, false}, [this](TCellEdi& grid) {
        // Grid actions go through the same UseDialogs and change report as the toolbar commands.
        grid.OnAkcja = [this](TCellEdi& sender, int x, int y, std::uint16_t& key, int button, TShiftState) {
            UseDialogs();
            if (table_.Action(sender, x, y, key, button))
                DutiesChanged();
        };
        // Each cursor move makes the linked views and the diagnosis follow the new cell.
        grid.OnZmianaKomorki = [this](TCellEdi&, int, int) { RefreshLinkedViews(); };
    });
    ShowCommandStates();
}

// Rebind reattaches to the grid the document now holds, after which the button states are read
// anew.
void DutyPlanWindow::Reload()
{
    pane_->Rebind();
    ShowCommandStates();
}

void DutyPlanWindow::ShowCommandStates()
{
    automat_->setChecked(app_.Doc.Okna.Automat != 0);
    const bool enabled = table_.CommandsEnabled();
    for (Command c : {EnterByHand, Delete, Fill, Ban, Optimise, WhyEmpty})
        commands_[c]->setEnabled(enabled);
    // A disabled button that stayed down would keep the panel shown; unchecking it lets the
    // ShowDiagnosis call below hide it.
    if (!enabled)
        commands_[WhyEmpty]->setChecked(false);
    // The message describes an earlier plan, so a reload drops it.
    message_->hide();
    ShowDiagnosis();
    // "Zapisz" works only while the hub holds a SavePlan slot.
    commands_[Save]->setEnabled(static_cast<bool>(app_.Hub.SavePlan));
}

// Like ShowCommandStates, but it leaves the Automat box, the message line and the checked state of
// "Dlaczego puste?" as they are.
void DutyPlanWindow::Reshow()
{
    pane_->Reshow();
    const bool enabled = table_.CommandsEnabled();
    for (Command c : {EnterByHand, Delete, Fill, Ban, Optimise, WhyEmpty})
        commands_[c]->setEnabled(enabled);
    ShowDiagnosis();
}

void DutyPlanWindow::ShowDutyPlan()
{
    // Reload uses pane_, so the window has to be built first.
    EnsureBuilt();
    Reload();
    if (isVisible())
        pane_->GridWidget()->viewport()->update();
    else
        Open();
    pane_->GridWidget()->setFocus();
}

// Called before each table action, so the table always uses the dialogs the hub holds at that
// moment.
void DutyPlanWindow::UseDialogs()
{
    table_.Assignment().Chooser = app_.Hub.Duty.Variants;
    table_.Assignment().ChoiceDialog = app_.Hub.Duty.Choices;
}

void DutyPlanWindow::RunCommand(Command command)
{
    TCellEdi& grid = Grid();
    UseDialogs();
    switch (command) {
    case Save: CallSlot(app_.Hub.SavePlan); return;
    case EnterByHand:
        if (table_.EnterByHand(grid, 0))
            DutiesChanged();
        return;
    case Delete:
        // Delete and Ban report a change unconditionally; the other edits report one only when the
        // table returns true.
        table_.DeleteSelected(grid);
        DutiesChanged();
        return;
    case Fill:
        if (table_.FillAutomatically(grid))
            DutiesChanged();
        return;
    case Ban:
        table_.ToggleBans(grid);
        DutiesChanged();
        return;
    case Optimise: RunOptimiser(); return;
    case WhyEmpty:
        ShowDiagnosis();
        pane_->GridWidget()->setFocus();
        return;
    case Options:
        // The teacher-colour box changes how the cells look.
        if (EditOptions(app_.Doc, app_.Help, this))
            pane_->GridWidget()->viewport()->update();
        return;
    case Print: pane_->ShowPreview(); return;
    case Close:
    // CommandCount is not a real command; listing it keeps the switch covering every enum value.
    case CommandCount: close(); return;
    }
}

void DutyPlanWindow::RunOptimiser()
{
    const std::optional<OptimiserSettings> settings =
        AskOptimiserSettings(optimiserChoice_, app_.Help, HelpContextNumber, this);
    // A cancelled dialog leaves optimiserChoice_ as it was.
    if (!settings)
        return;
    optimiserChoice_ = *settings;
    TCellEdi& grid = Grid();
    // The input is built once on this frame; the run lambda captures it by reference, and the call
    // returns before the input's scope ends.
    const OptimiserInput input = table_.OptimiserInputFor(grid);
    const OptimiserResult result = OptimiseWithProgress(
        *settings, [&input](const OptimiserSettings& s) { return input.Run(s); }, this);
    // ApplyOptimised returns how many cells it changed; with zero no listener is notified, but the
    // summary is still shown.
    if (table_.ApplyOptimised(grid, result) > 0)
        DutiesChanged();
    message_->setText(ToQString(OptimiserSummary(result)));
    message_->show();
    ShowDiagnosis();
}

void DutyPlanWindow::RunAdvisor()
{
    // The "Co zmienić?" button is not in the list that ShowCommandStates disables, so the guard
    // sits here.
    if (!table_.CommandsEnabled())
        return;
    AdvisorSettings settings;
    // The advisor reuses the weak choice and the time limit of the last optimiser run.
    settings.WeakToo = optimiserChoice_.WeakToo;
    settings.Seconds = optimiserChoice_.Seconds;
    TCellEdi& grid = Grid();
    const OptimiserInput input = table_.AdvisorInputFor(grid);
    const LimitAdvice advice
        = AdviseWithProgress(settings, [&input](const AdvisorSettings& s) { return input.Advise(s); }, this);
    // Declined advice, or advice the table does not apply, changes nothing and leaves the message
    // line as it was.
    if (!ConfirmLimitAdvice(app_.Doc, advice, app_.Help, HelpContextNumber, this))
        return;
    if (!table_.ApplyAdvice(grid, advice))
        return;
    DutiesChanged();
    message_->setText(ToQString(LimitAdviceAppliedText(advice)));
    message_->show();
    ShowDiagnosis();
}

void DutyPlanWindow::ShowDiagnosis()
{
    // The panel follows the button; its text is recomputed for the cursor cell only while it is
    // shown.
    const bool shown = commands_[WhyEmpty]->isChecked();
    diagnosisPanel_->setVisible(shown);
    if (shown)
        diagnosis_->setText(ToQString(table_.CursorDiagnosis(Grid())));
}

// Area and moment are 0-based and the grid is 1-based; a negative area keeps the current column.
// For example, area 2 and moment 0 give UstawKursor(3, 1).
void DutyPlanWindow::MoveCursor(int area, int moment)
{
    if (!IsBuilt())
        return;
    TCellEdi& grid = Grid();
    grid.UstawKursor(area < 0 ? grid.Kurx() : area + 1, moment + 1);
}

void DutyPlanWindow::DutiesChanged()
{
    // The hub's listeners run first, so the views hold the new data before they follow the cursor.
    for (const auto& changed : app_.Hub.Duty.DutyDataChanged)
        changed();
    RefreshLinkedViews();
}

void DutyPlanWindow::RefreshLinkedViews()
{
    if (!IsBuilt())
        return;
    TCellEdi& grid = Grid();
    WindowHub& hub = app_.Hub;
    DutyLinks& links = hub.Duty;
    // The inverse of MoveCursor's offset: cursor column 1 is area 0.
    const int area = grid.Kurx() - 1;
    const int moment = grid.Kury() - 1;
    const int teacher = table_.CursorTeacher(grid);
    const bool isTeacher = teacher < app_.Doc.Szkola.TeacherCount();
    // Both bounds are checked: an area counts only when it lies in 0 to AreaCount() - 1.
    const bool isArea = area >= 0 && area < app_.Doc.Dyzurowanie.AreaCount();
    // A view follows the cursor cell while its button is down. Where the
    // cell gives it nothing to show, an open view keeps its subject and a
    // closed one stays closed, its button up again. The statistics are
    // about every teacher: they open on any cell.
    const auto follow = [&](int v, WindowId id, bool hasSubject, const std::function<void()>& show) {
        QToolButton* button = views_[static_cast<std::size_t>(v)];
        if (!button->isChecked()) {
            // An unchecked button closes its view on every refresh.
            hub.CloseWindow(id);
            return;
        }
        const QWidget* view = hub.Window(id);
        if (hasSubject)
            show();
        else if (!view || !view->isVisible())
            button->setChecked(false);
    };
    follow(0, WindowId::WhereOnDuty, isTeacher, [&] {
        CallSlot(links.ShowMicroPlan[Slot(MicroPlanKind::WhereOnDuty)], MicroPlanMode::TeacherDuties, teacher, moment);
    });
    follow(1, WindowId::TeacherMicroPlan, isTeacher, [&] {
        CallSlot(links.ShowMicroPlan[Slot(MicroPlanKind::TeacherLessons)], MicroPlanMode::TeacherLessons, teacher, moment);
    });
    follow(2, WindowId::WhoIsOnDuty, isArea, [&] {
        CallSlot(links.ShowMicroPlan[Slot(MicroPlanKind::WhoIsOnDuty)], MicroPlanMode::AreaDuties, area, moment);
    });
    follow(3, WindowId::TeachersDutyPlan, isTeacher, [&] { CallSlot(links.ShowTeachersDutyPlan, teacher, moment); });
    // The statistics always have a subject; they get -1 when the cursor is not on a teacher.
    follow(4, WindowId::Statistics, true, [&] { CallSlot(links.ShowLoadStatistics, isTeacher ? teacher : -1); });
    ShowDiagnosis();
    if (isVisible())
        pane_->GridWidget()->setFocus();
}

void DutyPlanWindow::closeEvent(QCloseEvent* event)
{
    // The teacher micro plan stays open; the other views go with the plan.
    for (WindowId id : {WindowId::WhereOnDuty, WindowId::WhoIsOnDuty, WindowId::TeachersDutyPlan, WindowId::Statistics})
        app_.Hub.CloseWindow(id);
    KordatWindow::closeEvent(event);
}
