/*
 * Builds the program's objects and runs them. KordatApp makes the document from the run
 * parameters, the help pages from its data folder and the shared context, then the main window and
 * every other window in a fixed order. It also wires the hub's slots and the document's change
 * hook to the recovery keeper and the main window. RunKordat answers the desktop options without a
 * display. Otherwise it creates the application, builds KordatApp, the error window and the info
 * launcher, and runs the event loop until the main window's OnClosed quits it.
 */
#include "app/ui/kordat_app.h"

#include "app/command_line.h"
#include "app/ui/areas_window.h"
#include "app/ui/choice_list_dialog.h"
#include "app/ui/duty_plan_window.h"
#include "app/ui/error_window.h"
#include "app/ui/help_key.h"
#include "app/ui/info_window.h"
#include "app/ui/limits_window.h"
#include "app/ui/main_window.h"
#include "app/ui/micro_plan_window.h"
#include "app/ui/moments_window.h"
#include "app/ui/new_plan_dialog.h"
#include "app/ui/recovery_keeper.h"
#include "app/ui/room_picker_dialog.h"
#include "app/ui/statistics_window.h"
#include "app/ui/svg_icon.h"
#include "app/ui/teachers_duty_plan_window.h"
#include "app/ui/variant_list_dialog.h"
#include "app/ui/window_accessibility.h"
#include "grid/ui/print_preview.h"
#include "grid/ui/table_dialogs.h"
#include "model/errors.h"
#include "model/safe_file.h"
#include "platform/qt/qt_busy_cursor.h"
#include "platform/qt/translations.h"

#include <QApplication>
#include <QDir>
#include <QFile>

#include <cstdio>
#include <filesystem>

namespace {

// Qt cannot carry an exception through its event loop: one escaping an event
// handler is caught here, reported and ends the run with a failure status.
class KordatApplication final : public QApplication {
public:
    using QApplication::QApplication;

    // Every event goes through here. Only the first exception is reported and asks the loop to end
    // with status 1; later ones are swallowed without a second report.
    bool notify(QObject* receiver, QEvent* event) override
    {
        try {
            return QApplication::notify(receiver, event);
        } catch (...) {
            if (!failed_) {
                failed_ = true;
                ReportError(ErrorCode::Unknown);
                QCoreApplication::exit(1);
            }
            // The event counts as handled, so the exception never reaches Qt's own code.
            return true;
        }
    }

    // RunKordat reads this after the loop, so a run in which a handler threw ends with status 1
    // whatever status the loop returned.
    bool Failed() const { return failed_; }

private:
    bool failed_ = false;
};

} // namespace

// Members are built in their declaration order: doc_ first, then help_, which reads its data
// folder from doc_'s run parameters, then hub_, then context_, which holds references to all
// three.
KordatApp::KordatApp(TParametryUruchomieniowe params)
    : doc_(TOgolne(std::move(params))),
      help_(std::filesystem::path(doc_.Ogolne().RunParameters.DataFolder)),
      context_{doc_, help_, hub_}
{
    // Set before any window exists, so every TableDialogs the hub makes from now on gets F1 on its
    // preview and appearance dialogs.
    hub_.GridDialogsMade = [this](TableDialogs& dialogs) {
        InstallHelpKey(dialogs.Preview(), help_, Tffdruk::HelpContext);
        InstallHelpKey(dialogs.Appearance(), help_, Tffopcje::HelpContext);
    };
    // Made before the other windows: its constructor registers it with the hub as WindowId::Main,
    // and the new-plan wizard below is given it.
    main_ = std::make_unique<Tffdmain>(context_);
    // The main window's own four micro plans, then the windows in the
    // program's start-up order.
    for (MicroPlanKind kind : {MicroPlanKind::AreaDuties, MicroPlanKind::RoomLessons, MicroPlanKind::WhoIsOnDuty,
                               MicroPlanKind::WhereOnDuty})
        windows_.push_back(std::make_unique<MicroPlanWindow>(context_, kind));
    // The teacher's micro plan; FormShow cascades the four plans above from its position.
    windows_.push_back(std::make_unique<MicroPlanWindow>(context_, MicroPlanKind::TeacherLessons));
    windows_.push_back(std::make_unique<DutyPlanWindow>(context_));
    windows_.push_back(std::make_unique<ChoiceListDialog>(context_));
    windows_.push_back(std::make_unique<VariantListDialog>(context_));
    windows_.push_back(std::make_unique<Tffdmomenty>(context_));
    windows_.push_back(std::make_unique<Tffdnaucz>(context_));
    // The slot keeps a raw pointer taken before the move into windows_. Moving a unique_ptr does
    // not move the object, so the pointer stays valid while windows_ lives.
    auto newPlan = std::make_unique<Tffdnowy>(context_, main_.get());
    hub_.RunNewPlanWizard = [wizard = newPlan.get()] { return wizard->RunNewPlanWizard(); };
    windows_.push_back(std::move(newPlan));
    windows_.push_back(std::make_unique<Tffdodaj>(context_));
    windows_.push_back(std::make_unique<TeachersDutyPlanWindow>(context_));
    windows_.push_back(std::make_unique<Tffdrejon>(context_));
    windows_.push_back(std::make_unique<StatisticsWindow>(context_));
    // The command-line name is local 8-bit bytes; decodeName turns it into the start file that
    // FormShow loads instead of the sample.
    if (doc_.Ogolne().RunParameters.FileGiven)
        main_->SetStartFile(QFile::decodeName(QByteArray::fromStdString(doc_.Ogolne().RunParameters.FileName)));
    // Called again now that the windows are registered and RunNewPlanWizard is set. The main
    // window's own constructor ran before that slot existed, so "Nowy" was off until this call.
    main_->EnableDataCommands(false);

    // The recovery keeper is given a lambda instead of a name. The lambda reads the main window's
    // current save name when it is called, so it follows loads and saves under new names.
    recovery_ = std::make_unique<RecoveryKeeper>(doc_, [this] { return main_->Files().SaveDialog1FileName; });
    // On each change of the document: the recovery copy is told first, then the main window's undo
    // and redo texts are refreshed, then the hub is asked to show the changed data later.
    doc_.AfterChange = [this] {
        recovery_->Changed();
        main_->HistoryChanged();
        hub_.ShowChangedDataLater();
    };
    // Run by the main window after its first-show load, through a zero-delay timer. A chosen left
    // copy is restored under its own file name, decoded from local 8-bit bytes.
    main_->AfterStartLoad = [this] {
        recovery_->OfferLeftCopies(main_.get(), [this](const RecoveryCopy& copy) {
            return main_->RestorePlan(copy.Plan, QFile::decodeName(QByteArray::fromStdString(copy.PlanFile)));
        });
    };
}

// Members are destroyed in reverse order, recovery_ first and then the windows. Clearing the hook
// first keeps a later change from reaching a destroyed RecoveryKeeper or main window.
KordatApp::~KordatApp()
{
    // The windows go before the document; nothing they do then is a change.
    doc_.AfterChange = nullptr;
}

// Returns the options' own exit code, 1 when an exception escaped or a handler threw, and
// otherwise the event loop's status.
int RunKordat(int argc, char** argv)
{
    IgnoreFileSizeLimitSignal();
    // "--help" and "--version" need no display and open no plan.
    if (const auto answer = AnswerDesktopOptions(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc),
                                                 KORDAT_VERSION)) {
        // The answer itself says whether its text goes to standard error or standard output.
        std::fputs(answer->Text.c_str(), answer->ToErrorStream ? stderr : stdout);
        return answer->ExitCode;
    }
    // The application is created only after the options are handled, so "--help" and "--version"
    // work without a display.
    KordatApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kordat"));
    QGuiApplication::setDesktopFileName(QStringLiteral(KORDAT_APP_ID));
    // The menu entry's icon (packaging/kordat.svg) on every window.
    QApplication::setWindowIcon(SvgIcon(QStringLiteral(":/icons/kordat.svg")));
    LoadPolishTranslations(app);
    InstallWindowAccessibility();
    // Registered for the whole run. It is unregistered on both exits below before the local
    // QtBusyCursor is destroyed.
    QtBusyCursor busyCursor;
    SetBusyCursor(&busyCursor);

    // The program name is skipped; each argument is turned back into local 8-bit bytes.
    std::vector<std::string> args;
    for (const QString& arg : QCoreApplication::arguments().mid(1))
        args.push_back(QFile::encodeName(arg).toStdString());
    // The current directory is passed as local 8-bit bytes as well.
    args = ShellRelativeArgs(args, QFile::encodeName(QDir::currentPath()).toStdString());

    try {
        // Inside the try block, so an exception during construction is reported with the same code
        // as one from the loop.
        KordatApp kordat{TParametryUruchomieniowe(args)};
        // The red error window reports every failure from here on, and the
        // main window shows the information text through the hub.
        Tffdyzerr errorWindow(kordat.Help());
        ScopedErrorReporter errors(&errorWindow);
        // Declared after kordat, so it is destroyed before it. The hub slot's reference to it is
        // used only while the loop below runs.
        InfoWindowLauncher info(kordat.Doc().Ogolne().RunParameters.DataFile("krd2022.rtf"), &kordat.Main());
        kordat.Hub().ShowInfoWindow = [&info](bool always) { info.ShowInfoWindow(always); };
        // Only the main window's OnClosed ends the loop. That runs after AskToSaveChanges has let
        // the close go ahead, so hiding or closing other windows never quits.
        QApplication::setQuitOnLastWindowClosed(false);
        kordat.Main().OnClosed = [] { QCoreApplication::quit(); };
        kordat.Main().show();
        const int status = QApplication::exec();
        // A normal end: the plan was saved or its changes given up.
        kordat.Recovery().EndOfRun();
        SetBusyCursor(nullptr);
        // The recovery copy has already been told the run ended normally.
        return app.Failed() ? 1 : status;
    } catch (...) {
        SetBusyCursor(nullptr);
        ReportError(ErrorCode::Unknown);
        return 1;
    }
}
