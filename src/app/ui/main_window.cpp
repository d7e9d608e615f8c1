/*
 * The program's small main window. It holds the menu and toolbar commands for the plan file, undo
 * and redo, and the data windows, plus a status bar with the elided file name. Loading goes
 * through files_, whose AfterLoad applies the plan's stored window states and tells the hub the
 * plan was replaced; saving first stores those states. EnableDataCommands turns on each data
 * command only when a plan is loaded and its window is registered. The first show cascades the
 * micro plans and loads the start file or the sample. Every activation queues the info window, and
 * closing asks to save before calling OnClosed.
 */
#include "app/ui/main_window.h"

#include "app/dokument.h"
#include "app/timetable_update.h"
#include "app/ui/update_report_dialog.h"
#include "app/ui/help_key.h"
#include "app/ui/kordat_window.h"
#include "app/ui/svg_icon.h"
#include "app/ui/tool_buttons.h"
#include "app/ui/undo_keys.h"
#include "app/ui/window_hub.h"
#include "model/plan_kind.h"
#include "platform/qt/help_topics.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace {

// The status bar shows the current file's full name, shortened in the middle
// when the small window cannot hold it; the whole name is in its tooltip.
class ElidedLabel final : public QLabel {
public:
    using QLabel::QLabel;

    // Stores the full name, puts it in the tooltip and elides it at once for the current width.
    void SetFullText(const QString& text)
    {
        full_ = text;
        setToolTip(text);
        Elide();
    }
    const QString& FullText() const { return full_; }

protected:
    // The shortened text is recomputed at each new width.
    void resizeEvent(QResizeEvent* event) override
    {
        QLabel::resizeEvent(event);
        Elide();
    }

private:
    // Keeps a 4-pixel margin and never goes below zero: at width 200 the name is shortened to fit
    // 196 pixels.
    void Elide() { setText(fontMetrics().elidedText(full_, Qt::ElideMiddle, qMax(0, width() - 4))); }

    QString full_;
};

// The caption of the main window's questions: "Kordat " followed by the year text.
QString MessageCaption() { return QStringLiteral("Kordat ") + QString::fromLatin1(Tffdmain::YearText); }

} // namespace

// With CustomizeWindowHint only the listed hints apply: a title, system menu, minimize and close
// button, but no maximize button.
Tffdmain::Tffdmain(AppContext& app)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                               Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      app_(app), files_(app.Doc, this)
{
    setWindowTitle(QStringLiteral("Kordat"));
    InstallHelpKey(*this, app_.Help, HelpContext);
    // The menu and toolbar come first, because EnableDataCommands and HistoryChanged below use
    // their actions and buttons.
    BuildMenu();
    BuildToolbar();

    // StatusText and SetStatusText cast status_ back to ElidedLabel; this is the only place it is
    // made.
    auto* status = new ElidedLabel(this);
    status_ = status;
    statusBar()->addWidget(status_, 1);
    statusBar()->setSizeGripEnabled(false);
    setCentralWidget(new QWidget(this));

    files_.OnStatusText = [this](const QString& text) { SetStatusText(text); };
    // The window states go into the document before it is written, so the plan file keeps each
    // window's place and size.
    files_.BeforeSave = [this] { app_.Hub.StoreStates(app_.Doc.Okna); };
    // A loaded plan first puts the windows back where it recorded them, then has them re-read it.
    files_.AfterLoad = [this] {
        app_.Hub.ApplyStates(app_.Doc.Okna);
        app_.Hub.PlanReplaced();
    };
    // Registering with the hub lets it find this window by WindowId::Main.
    app_.Hub.Register(WindowId::Main, this);
    // "Zapisz" of the table windows saves as the menu's does.
    app_.Hub.SavePlan = [this] { SaveCurrent(); };
    // The plan-file commands the new-plan wizard uses.
    app_.Hub.OpenPlanFile = [this](int kind) { return files_.ChooseAndLoad(kind); };
    // The wizard's "save as" returns files_' result, so it can tell whether the plan was saved.
    app_.Hub.SavePlanFileAs = [this] { return files_.SavePlanFileAs(); };
    app_.Hub.TimetableFileName = [this] { return files_.OpenDialog2FileName; };
    app_.Hub.PlanFileName = [this] { return files_.SaveDialog1FileName; };

    // The client area of toolbar, an empty band and the status bar, below the menu.
    setFixedSize(287, 129 + menuBar()->sizeHint().height());
    // RunNewPlanWizard is not set yet, so "Nowy" starts disabled; the application calls this again
    // once the slot exists.
    EnableDataCommands(false);
    // Puts the first undo and redo texts on the actions and buttons.
    HistoryChanged();
}

void Tffdmain::UndoClick() { UndoStep(app_); }

void Tffdmain::RedoClick() { RedoStep(app_); }

// The same texts go to the menu entries, the buttons' tooltips and their accessible names. Each
// button takes its enabled state from its action, which follows the history's CanUndo and CanRedo.
void Tffdmain::HistoryChanged()
{
    const TDokument& doc = app_.Doc;
    const QString undo = UndoText(app_);
    const QString redo = RedoText(app_);
    undoAction_->setText(undo);
    redoAction_->setText(redo);
    undoAction_->setEnabled(doc.History().CanUndo());
    redoAction_->setEnabled(doc.History().CanRedo());
    undoButton_->setToolTip(undo);
    undoButton_->setAccessibleName(undo);
    redoButton_->setToolTip(redo);
    redoButton_->setAccessibleName(redo);
    undoButton_->setEnabled(undoAction_->isEnabled());
    redoButton_->setEnabled(redoAction_->isEnabled());
}

// Loads a recovery copy's bytes as a duty plan. When loading fails it returns false and leaves the
// file names, status and commands as they were.
bool Tffdmain::RestorePlan(const std::vector<std::uint8_t>& plan, const QString& fileName)
{
    if (!app_.Doc.LoadBytes(plan, DutyPlanFile, VirtualDesktop()))
        return false;
    // A restored copy counts as unsaved, so AskToSaveChanges asks before it can be lost.
    app_.Doc.MarkUnsaved();
    // Both names are set to the copy's file, so "Zapisz" writes there without asking.
    files_.OpenDialog1FileName = fileName;
    files_.SaveDialog1FileName = fileName;
    SetStatusText(fileName);
    // The same steps as files_' AfterLoad, done by hand because this load does not go through
    // files_.
    app_.Hub.ApplyStates(app_.Doc.Okna);
    app_.Hub.PlanReplaced();
    EnableDataCommands(true);
    return true;
}

void Tffdmain::BuildMenu()
{
    QMenu* pliki = menuBar()->addMenu(QStringLiteral("&Pliki"));
    // Ctrl+N; its enabled state follows only whether the wizard slot is set.
    nowyAction_ = pliki->addAction(QStringLiteral("&Nowy"), QKeySequence(Qt::CTRL | Qt::Key_N), this, [this] { Nowy1Click(); });
    updateAction_ = pliki->addAction(QString::fromUtf8("A&ktualizuj plan lekcji…"), this,
                                     [this] { AktualizujPlanLekcji1Click(); });
    pliki->addSeparator();
    QAction* odczytaj = pliki->addAction(QStringLiteral("&Odczytaj"), QKeySequence(Qt::CTRL | Qt::Key_O), this,
                                         [this] { Odczytaj1Click(); });
    QAction* zapisz = pliki->addAction(QStringLiteral("&Zapisz"), QKeySequence(Qt::CTRL | Qt::Key_S), this,
                                       [this] { Zapisz1Click(); });
    // The file commands' keys work from every window of the program (a modal
    // dialog still blocks them), not only from this small one.
    for (QAction* action : {nowyAction_, odczytaj, zapisz})
        action->setShortcutContext(Qt::ApplicationShortcut);
    pliki->addAction(QStringLiteral("Z&apisz pod nową nazwą"), this, [this] { Zapiszpodnownazw1Click(); });
    pliki->addSeparator();
    pliki->addAction(QStringLiteral("&Ustawienia drukarki"), this, [this] { Ustawieniadrukarki1Click(); });
    // Alt+F4 goes through close(), and so through closeEvent's question.
    pliki->addAction(QStringLiteral("&Koniec"), QKeySequence(Qt::ALT | Qt::Key_F4), this, [this] { Koniec1Click(); });

    // Undo and redo of the plan's data; the same keys work in every window
    // that edits the plan.
    QMenu* edycja = menuBar()->addMenu(QStringLiteral("&Edycja"));
    // These shortcuts keep QAction's default window context, so they work only in this window. The
    // other windows get the same keys from AddUndoKeys.
    undoAction_ = edycja->addAction(QStringLiteral("Cofnij"), this, [this] { UndoClick(); });
    undoAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    redoAction_ = edycja->addAction(QStringLiteral("Ponów"), this, [this] { RedoClick(); });
    redoAction_->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});

    // Kept so the whole "Dane" menu can be turned off at once, beside its three entries.
    daneMenu_ = menuBar()->addMenu(QStringLiteral("D&ane"));
    momentsAction_ = daneMenu_->addAction(QStringLiteral("&Brzmienia momentów dyżurowania"), this,
                                          [this] { Brzmieniamomentwdyurowania1Click(); });
    areasAction_ = daneMenu_->addAction(QStringLiteral("&Rejony"), this, [this] { Rejony1Click(); });
    limitsAction_ = daneMenu_->addAction(QStringLiteral("&Limity liczby i czasu dyżurów"), this,
                                         [this] { Limitygodzindyurowania1Click(); });

    // "Dyżury" is a menu-bar entry with no submenu; triggering it runs the command directly.
    dyzuryAction_ = menuBar()->addAction(QStringLiteral("&Dyżury"));
    connect(dyzuryAction_, &QAction::triggered, this, [this] { Dyury1Click(); });

    QMenu* pomoc = menuBar()->addMenu(QStringLiteral("Po&moc"));
    pomoc->addAction(QStringLiteral("&Info"), this, [this] { Info1Click(); });
    pomoc->addSeparator();
    pomoc->addAction(QStringLiteral("Kordat - &pomoc"), this, [this] { Spistreci1Click(); });
}

void Tffdmain::BuildToolbar()
{
    // The toolbar is fixed in place: it cannot be moved or floated, and it has no context menu or
    // view action to hide it.
    auto* bar = new QToolBar(this);
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setFixedHeight(39);
    bar->setIconSize(QSize(22, 22));
    bar->toggleViewAction()->setVisible(false);
    bar->setContextMenuPolicy(Qt::PreventContextMenu);
    addToolBar(Qt::TopToolBarArea, bar);

    // Each icon comes from the resource ":/icons/<glyph>.svg", so "undo" loads ":/icons/undo.svg".
    // The button is added to the bar and returned.
    const auto button = [bar](const QString& glyph, const QString& hint, std::function<void()> command) {
        const QIcon icon = SvgIcon(QStringLiteral(":/icons/") + glyph + QStringLiteral(".svg"));
        QToolButton* b = MakeToolButton(bar, ToolFace::Of(icon, hint), std::move(command));
        bar->addWidget(b);
        return b;
    };
    // The save and exit buttons are not stored, so they stay enabled whatever the state.
    button(QStringLiteral("save"), QStringLiteral("Zapisz"), [this] { Zapisz1Click(); });
    undoButton_ = button(QStringLiteral("undo"), QStringLiteral("Cofnij"), [this] { UndoClick(); });
    redoButton_ = button(QStringLiteral("redo"), QStringLiteral("Ponów"), [this] { RedoClick(); });
    momentsButton_ = button(QStringLiteral("moments"), QStringLiteral("Momenty dyżurowania"),
                            [this] { Brzmieniamomentwdyurowania1Click(); });
    areasButton_ = button(QStringLiteral("areas"), QStringLiteral("Definicje rejonów"), [this] { Rejony1Click(); });
    limitsButton_ = button(QStringLiteral("limits"), QStringLiteral("Limity dyżurowania"),
                           [this] { Limitygodzindyurowania1Click(); });
    dutyPlanButton_ = button(QStringLiteral("dutyplan"), QStringLiteral("Plan dyżurów"), [this] { Dyury1Click(); });
    button(QStringLiteral("exit"), QStringLiteral("Koniec"), [this] { Koniec1Click(); });
}

// Each data command needs a loaded plan and a registered window. With a plan loaded but no Areas
// window, "Rejony" and its button stay off. "Aktualizuj" needs only the plan.
void Tffdmain::EnableDataCommands(bool on)
{
    dataEnabled_ = on;
    // A command whose window is not part of this program stays off.
    const auto has = [this](WindowId id) { return app_.Hub.Window(id) != nullptr; };
    daneMenu_->setEnabled(on);
    momentsAction_->setEnabled(on && has(WindowId::Moments));
    areasAction_->setEnabled(on && has(WindowId::Areas));
    limitsAction_->setEnabled(on && has(WindowId::Limits));
    dyzuryAction_->setEnabled(on && has(WindowId::DutyPlan));
    momentsButton_->setEnabled(momentsAction_->isEnabled());
    areasButton_->setEnabled(areasAction_->isEnabled());
    limitsButton_->setEnabled(limitsAction_->isEnabled());
    dutyPlanButton_->setEnabled(dyzuryAction_->isEnabled());
    nowyAction_->setEnabled(static_cast<bool>(app_.Hub.RunNewPlanWizard));
    updateAction_->setEnabled(on);

    // Runs for both true and false: the moments, areas and duty-plan windows are hidden on every
    // call, but the limits window is not among them.
    for (WindowId id : {WindowId::Moments, WindowId::Areas, WindowId::DutyPlan})
        if (QWidget* window = app_.Hub.Window(id))
            window->hide();
}

bool Tffdmain::DataCommandsEnabled() const { return dataEnabled_; }

// The cast holds because status_ is always the ElidedLabel made in the constructor.
QString Tffdmain::StatusText() const { return static_cast<ElidedLabel*>(status_)->FullText(); }

void Tffdmain::SetStatusText(const QString& text) { static_cast<ElidedLabel*>(status_)->SetFullText(text); }

bool Tffdmain::SaveCurrent()
{
    // A plan made by the wizard has no file yet: saving it asks for a name
    // rather than writing to an empty one.
    if (files_.SaveDialog1FileName.isEmpty())
        return files_.SavePlanFileAs();
    // On a failed save the status text keeps its old name.
    if (!files_.SavePlanFile(files_.SaveDialog1FileName))
        return false;
    SetStatusText(files_.SaveDialog1FileName);
    return true;
}

// Returns whether the caller may go on. An unmodified plan returns true without asking.
bool Tffdmain::AskToSaveChanges()
{
    if (!app_.Doc.Ogolne().Modified)
        return true;
    switch (CurrentDialogs().AskYesNoCancel(this, MessageCaption(), QStringLiteral("Zapisać zmiany na dysku?"))) {
    case Answer::Cancel:
        return false;
    case Answer::No:
        return true;
    case Answer::Yes:
        // A failed or cancelled save keeps the plan open: nothing is lost.
        return SaveCurrent();
    }
    // Reached only for an answer outside the three cases, which is treated as a cancel.
    return false;
}

void Tffdmain::Nowy1Click()
{
    // The slot is checked before asking, so no question is asked when there is no wizard.
    if (!app_.Hub.RunNewPlanWizard || !AskToSaveChanges())
        return;
    // A wizard closed without reading a timetable leaves the plan, its file
    // and the commands as they were.
    if (!app_.Hub.RunNewPlanWizard())
        return;
    EnableDataCommands(true);
    // Both names are cleared, so the next "Zapisz" goes through SaveCurrent to "save as".
    files_.OpenDialog1FileName.clear();
    files_.SaveDialog1FileName.clear();
    SetStatusText(QString());
}

void Tffdmain::AktualizujPlanLekcji1Click()
{
    TimetableUpdate update;
    // UpdateTimetableFile fills update; when it returns false the plan, the windows and the
    // commands are left untouched.
    if (!files_.UpdateTimetableFile(update))
        return;
    app_.Hub.PlanReplaced();
    EnableDataCommands(true);
    // The report dialog is made on first use with this window as parent, then reused for later
    // updates.
    if (updateReport_ == nullptr)
        updateReport_ = new UpdateReportDialog(app_, this);
    updateReport_->ShowReport(update);
}

void Tffdmain::Odczytaj1Click()
{
    // The data commands follow the result of this open.
    if (AskToSaveChanges())
        EnableDataCommands(files_.OpenPlanFile(DutyPlanFile));
}

void Tffdmain::Zapisz1Click() { SaveCurrent(); }

void Tffdmain::Zapiszpodnownazw1Click() { files_.SavePlanFileAs(); }

void Tffdmain::Ustawieniadrukarki1Click() { app_.Hub.SetupPrinter(this); }

void Tffdmain::Koniec1Click() { close(); }

void Tffdmain::OpenWindow(WindowId id)
{
    // Only a KordatWindow can be opened this way; for any other registered widget, or for none,
    // nothing happens.
    if (auto* window = dynamic_cast<KordatWindow*>(app_.Hub.Window(id)))
        window->Open();
}

void Tffdmain::Brzmieniamomentwdyurowania1Click() { OpenWindow(WindowId::Moments); }
void Tffdmain::Rejony1Click() { OpenWindow(WindowId::Areas); }
void Tffdmain::Limitygodzindyurowania1Click() { OpenWindow(WindowId::Limits); }
// The duty plan opens through the hub, not through OpenWindow.
void Tffdmain::Dyury1Click() { app_.Hub.ShowDutyPlan(); }

// always=true: "Info" shows the text however often it has been shown before.
void Tffdmain::Info1Click()
{
    if (app_.Hub.ShowInfoWindow)
        app_.Hub.ShowInfoWindow(true);
}

void Tffdmain::Spistreci1Click() { app_.Help.Show(HelpContext, this); }

void Tffdmain::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // showEvent runs on every show, but FormShow only once.
    if (!shownOnce_) {
        shownOnce_ = true;
        FormShow();
    }
}

void Tffdmain::FormShow()
{
    // The four extra micro plans open in a cascade from the teacher's one.
    if (QWidget* teacher = app_.Hub.Window(WindowId::TeacherMicroPlan)) {
        // The extras are placed 20, 40, 60 and 80 pixels right and down from the teacher's window.
        const WindowId extras[] = {WindowId::AreaMicroPlan, WindowId::RoomMicroPlan, WindowId::WhoIsOnDuty,
                                   WindowId::WhereOnDuty};
        // The first two captions extend the teacher window's title, for example with " rejonu".
        const QString captions[] = {teacher->windowTitle() + QStringLiteral(" rejonu"),
                                    teacher->windowTitle() + QStringLiteral(" sali"), QStringLiteral("Kto dyżuruje?"),
                                    QStringLiteral("Gdzie dyżuruje?")};
        for (int i = 0; i < 4; ++i) {
            if (QWidget* window = app_.Hub.Window(extras[i])) {
                window->move(teacher->x() + 20 * (i + 1), teacher->y() + 20 * (i + 1));
                window->setWindowTitle(captions[i]);
            }
        }
    }

    // This sets the sample's name, which is the first file when none was given on the command
    // line.
    files_.SetSampleFileName();
    const QString first = startFile_.isEmpty() ? files_.OpenDialog1FileName : startFile_;
    // When loading fails the data commands stay off.
    if (files_.LoadPlanFile(first, DutyPlanFile))
        EnableDataCommands(true);
    // The year is appended only once, because FormShow runs once.
    setWindowTitle(windowTitle() + QStringLiteral(" ") + QString::fromLatin1(YearText));
    // After the show has been handled, so the question does not open inside
    // the window system's event.
    QTimer::singleShot(0, this, [this] {
        if (AfterStartLoad)
            AfterStartLoad();
    });
}

void Tffdmain::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // ActivationChange also arrives when the window loses activation; only gaining it counts.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

void Tffdmain::FormActivate()
{
    // Shown after the activation has been handled, so the modal text does not
    // open inside the window system's event.
    QTimer::singleShot(0, this, [this] {
        if (app_.Hub.ShowInfoWindow)
            app_.Hub.ShowInfoWindow(false);
    });
}

void Tffdmain::closeEvent(QCloseEvent* event)
{
    if (!AskToSaveChanges()) {
        // Ignoring the event keeps the window open and the run going.
        event->ignore();
        return;
    }
    event->accept();
    // RunKordat sets OnClosed to quit the event loop, which is its only way to end.
    if (OnClosed)
        OnClosed();
}
