/*
 * Checks the main window that KordatApp builds over a fresh program folder. The cases cover
 * startup on the sample plan, a damaged sample, a file given on the command line, the save-changes
 * question, opening a file, window places kept in the plan, the info window and the new-plan
 * wizard closed early. Shell pairs a ProgramFolder with a KordatApp built from that folder's
 * parameters. RecordingReporter collects the reported error codes so tests can read the last one.
 * ScriptedDialogs, installed by ScopedDialogs, answers questions and file dialogs from queues the
 * test fills in advance and records what was asked.
 */
#include "app/ui/kordat_app.h"
#include "app/ui/kordat_window.h"
#include "app/ui/main_window.h"
#include "app/ui/new_plan_dialog.h"
#include "model/plan_kind.h"

#include "shell_fixture.h"
#include "support/recording_reporter.h"
#include "support/scripted_dialogs.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <fstream>

namespace fs = std::filesystem;

namespace {

// A window that keeps a record in the plan, as the editors do; it takes the
// moments editor's place in the hub.
class PlainWindow final : public KordatWindow {
public:
    // Its window record is doc.Okna[WindowId::Moments], which is what the window-places test
    // writes and reads back.
    explicit PlainWindow(AppContext& app) : KordatWindow(app, 110, WindowId::Moments) {}
};

// folder is declared before app, and members are built in declaration order, so
// folder.Parameters(args) is ready when app is built.
struct Shell {
    explicit Shell(const std::string& name, std::vector<std::string> args = {})
        : folder(name), app(folder.Parameters(args))
    {
    }
    ProgramFolder folder;
    KordatApp app;
};

// Looks at top-level menu texts and one level of submenu items, returning the first match or
// nullptr; texts include their '&' mnemonics.
QAction* MenuAction(Tffdmain& main, const QString& text)
{
    for (QAction* top : main.menuBar()->actions()) {
        if (top->text() == text)
            return top;
        if (top->menu())
            for (QAction* item : top->menu()->actions())
                if (item->text() == text)
                    return item;
    }
    return nullptr;
}

} // namespace

TEST(MainWindow, StartsOnTheSampleWithItsTitleMenuAndStatus)
{
    RecordingReporter errors;
    Shell shell("main_start");
    Tffdmain& main = shell.app.Main();
    // Before show() the data commands are off; the checks that follow show() see the sample loaded
    // and the commands on.
    EXPECT_FALSE(main.DataCommandsEnabled());
    main.show();

    EXPECT_TRUE(errors.codes.empty());
    EXPECT_EQ(main.windowTitle(), QStringLiteral("Kordat 2022"));
    EXPECT_EQ(main.StatusText(), shell.folder.File("Przyklad.krd"));
    EXPECT_EQ(main.Files().SaveDialog1FileName, shell.folder.File("Przyklad.krd"));
    EXPECT_TRUE(main.DataCommandsEnabled());
    EXPECT_GT(shell.app.Doc().Szkola.Nauczle.Size(), 0u);
    EXPECT_EQ(shell.app.Doc().Ogolne().Modified, 0);

    // Each text includes its '&' mnemonic, since MenuAction compares whole texts.
    for (const char* text : {"&Nowy", "&Odczytaj", "&Zapisz", "Z&apisz pod nową nazwą", "&Ustawienia drukarki",
                             "&Koniec", "&Brzmienia momentów dyżurowania", "&Rejony", "&Limity liczby i czasu dyżurów",
                             "&Dyżury", "&Info", "Kordat - &pomoc"})
        EXPECT_NE(MenuAction(main, QString::fromUtf8(text)), nullptr) << text;
    EXPECT_EQ(MenuAction(main, QStringLiteral("&Odczytaj"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));

    QStringList hints;
    // findChildren order fixes the joined string, so the expectation checks both which buttons
    // have hints and their order.
    for (const QToolButton* b : main.findChildren<QToolButton*>())
        if (!b->toolTip().isEmpty())
            hints << b->toolTip();
    EXPECT_EQ(hints.join(u'|'), QString::fromUtf8("Zapisz|Cofnij|Ponów|Momenty dyżurowania|Definicje rejonów|"
                                                  "Limity dyżurowania|Plan dyżurów|Koniec"));
    SaveWindowPicture(main, "main_window");
}

TEST(MainWindow, ADamagedSampleIsReportedAndTheProgramRunsWithoutData)
{
    RecordingReporter errors;
    Shell shell("main_damaged");
    // Overwrites the sample with bytes that are not a plan before show() loads it.
    std::ofstream(shell.folder.Folder / "Przyklad.krd", std::ios::binary | std::ios::trunc) << "uszkodzony";
    shell.app.Main().show();
    // Code 1 is the load failure; the window still opens, with data commands off and an empty
    // status.
    EXPECT_EQ(errors.codes.back(), 1);
    EXPECT_FALSE(shell.app.Main().DataCommandsEnabled());
    EXPECT_TRUE(shell.app.Main().StatusText().isEmpty());
    EXPECT_TRUE(shell.app.Main().isVisible());
}

TEST(MainWindow, AFileOnTheCommandLineOpensInsteadOfTheSample)
{
    RecordingReporter errors;
    ProgramFolder elsewhere("main_cmdline_file");
    // A copy under a name with a space, passed as the only command-line argument.
    fs::copy_file(elsewhere.Folder / "Przyklad.krd", elsewhere.Folder / "nasz plan.krd");
    const std::string file = (elsewhere.Folder / "nasz plan.krd").string();
    Shell shell("main_cmdline", {file});
    shell.app.Main().show();
    EXPECT_TRUE(errors.codes.empty());
    EXPECT_EQ(shell.app.Main().StatusText(), QString::fromStdString(file));
    EXPECT_EQ(shell.app.Main().Files().OpenDialog1FileName, QString::fromStdString(file));
}

TEST(MainWindow, TheCloseQuestionGuardsUnsavedChanges)
{
    RecordingReporter errors;
    Shell shell("main_ask");
    Tffdmain& main = shell.app.Main();
    main.show();
    TDokument& doc = shell.app.Doc();
    ScriptedDialogs dialogs;
    ScopedDialogs scope(&dialogs);

    // Not modified: no question.
    EXPECT_TRUE(main.AskToSaveChanges());
    EXPECT_TRUE(dialogs.Questions.empty());

    doc.Ogolne().Modified = 1;
    // Answers are taken in order: Cancel makes the call return false, and No returns true without
    // saving, so Modified stays 1.
    dialogs.Answers = {Answer::Cancel, Answer::No};
    EXPECT_FALSE(main.AskToSaveChanges());
    EXPECT_TRUE(main.AskToSaveChanges());
    EXPECT_EQ(dialogs.Questions.back(), QStringLiteral("Zapisać zmiany na dysku?"));
    EXPECT_EQ(doc.Ogolne().Modified, 1);

    // Yes saves; a failed save keeps the plan open and modified.
    fs::permissions(shell.folder.Folder, fs::perms::owner_read | fs::perms::owner_exec);
    // A probe write shows whether the permissions hold; where they do not, the failing-save branch
    // is skipped.
    const bool canWrite = std::ofstream(shell.folder.Folder / "probe").good(); // root ignores permissions
    if (!canWrite) {
        dialogs.Answers = {Answer::Yes};
        EXPECT_FALSE(main.AskToSaveChanges());
        // Code 3 is the save failure; Modified stays 1 and the call returns false.
        EXPECT_EQ(errors.codes.back(), 3);
        EXPECT_EQ(doc.Ogolne().Modified, 1);
    }
    fs::permissions(shell.folder.Folder, fs::perms::owner_all);
    // A file inside a subfolder that does not exist, so the save fails whatever the user's rights.
    main.Files().SaveDialog1FileName = shell.folder.File("nie-ma/plan.krd");
    dialogs.Answers = {Answer::Yes};
    EXPECT_FALSE(main.AskToSaveChanges());
    EXPECT_EQ(errors.codes.back(), 3);
    EXPECT_EQ(doc.Ogolne().Modified, 1);

    // Without a current file Yes asks for a name; cancelling keeps the plan.
    main.Files().SaveDialog1FileName.clear();
    dialogs.Answers = {Answer::Yes};
    // An empty name from the save dialog counts as cancelled, so the call returns false.
    dialogs.SaveFiles = {QString()};
    EXPECT_FALSE(main.AskToSaveChanges());
    dialogs.Answers = {Answer::Yes};
    dialogs.SaveFiles = {shell.folder.File("nowy.krd")};
    // A name given makes Yes save there: Modified drops to 0, the status shows the new file and
    // the file exists.
    EXPECT_TRUE(main.AskToSaveChanges());
    EXPECT_EQ(doc.Ogolne().Modified, 0);
    EXPECT_EQ(main.StatusText(), shell.folder.File("nowy.krd"));
    EXPECT_TRUE(fs::exists(shell.folder.Folder / "nowy.krd"));
}

TEST(MainWindow, OpenCancelledOrAnsweredCancelAsTheLifecycleSays)
{
    RecordingReporter errors;
    Shell shell("main_open");
    Tffdmain& main = shell.app.Main();
    // Builds the context for an extra window from the app's document, help and hub.
    AppContext context{shell.app.Doc(), shell.app.Help(), shell.app.Hub()};
    PlainWindow moments(context);
    main.show();
    ScriptedDialogs dialogs;
    ScopedDialogs scope(&dialogs);

    // Cancel to the question: nothing happens, no dialog.
    shell.app.Doc().Ogolne().Modified = 1;
    moments.Open();
    // Cancel to the question stops the command before any file dialog; the editor stays open.
    dialogs.Answers = {Answer::Cancel};
    main.Odczytaj1Click();
    EXPECT_TRUE(dialogs.FileRequests.empty());
    EXPECT_TRUE(moments.isVisible());

    // No: the dialog opens without saving; cancelling it enables the data
    // commands and closes the editor windows.
    main.EnableDataCommands(false);
    moments.Open();
    dialogs.Answers = {Answer::No};
    // An empty name is a cancelled open dialog.
    dialogs.OpenFiles = {QString()};
    main.Odczytaj1Click();
    ASSERT_EQ(dialogs.FileRequests.size(), 1u);
    // Exactly one open dialog was requested, with the plan-file title.
    EXPECT_EQ(dialogs.FileRequests[0].Title, QStringLiteral("Otwieranie pliku z planem dyżurów"));
    EXPECT_TRUE(main.DataCommandsEnabled());
    EXPECT_FALSE(moments.isVisible());
    // No opened the dialog without saving, so the plan stays modified.
    EXPECT_EQ(shell.app.Doc().Ogolne().Modified, 1);

    // A file that fails to load: the data commands go off, the names stay.
    const QString before = main.StatusText();
    // A file whose content is not a plan, so loading it fails.
    std::ofstream(shell.folder.Folder / "zly.krd") << "zly";
    dialogs.Answers = {Answer::No};
    dialogs.OpenFiles = {shell.folder.File("zly.krd")};
    main.Odczytaj1Click();
    EXPECT_EQ(errors.codes.back(), 1);
    EXPECT_FALSE(main.DataCommandsEnabled());
    // The failed load switches data commands off but leaves the status name as before.
    EXPECT_EQ(main.StatusText(), before);
}

TEST(MainWindow, WindowsTakeTheirStoredPlacesAndSaveTheirCurrentOnes)
{
    RecordingReporter errors;
    Shell shell("main_states");
    AppContext context{shell.app.Doc(), shell.app.Help(), shell.app.Hub()};
    PlainWindow moments(context);
    shell.app.Main().show();

    // A record at Left -500 comes back at Left 0 with its width.
    TDokument& doc = shell.app.Doc();
    // A record placed off the left edge; loading should bring it back to Left 0 and keep the other
    // values.
    doc.Okna[WindowId::Moments].Left = -500;
    doc.Okna[WindowId::Moments].Top = 40;
    doc.Okna[WindowId::Moments].Width = 333;
    doc.Okna[WindowId::Moments].Height = 222;
    // Written as a plan file so LoadPlanFile applies the record to the open window.
    const std::vector<std::uint8_t> bytes = doc.SaveBytes();
    {
        std::ofstream out(shell.folder.Folder / "stan.krd", std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    ASSERT_TRUE(shell.app.Main().Files().LoadPlanFile(shell.folder.File("stan.krd"), DutyPlanFile));
    EXPECT_EQ(moments.x(), 0);
    EXPECT_EQ(moments.y(), 40);
    EXPECT_EQ(moments.width(), 333);
    EXPECT_EQ(moments.height(), 222);

    // What the user does to the window is what the file keeps.
    moments.move(25, 35);
    moments.resize(410, 320);
    ASSERT_TRUE(shell.app.Main().Files().SavePlanFile(shell.folder.File("stan.krd")));
    TDokument reread;
    // Read back into a fresh document, so the values come from the file alone.
    ASSERT_TRUE(reread.Load((shell.folder.Folder / "stan.krd").string(), DutyPlanFile, UnboundedDesktop()));
    const TStanOkna& kept = reread.Okna[WindowId::Moments];
    EXPECT_EQ((std::vector<int>{kept.Left, kept.Top, kept.Width, kept.Height}), (std::vector<int>{25, 35, 410, 320}));
}

TEST(MainWindow, TheInformationTextAtActivationAndOnInfo)
{
    RecordingReporter errors;
    Shell shell("main_info");
    std::vector<bool> calls;
    // Replaces the hub's info window with a recorder of the flag each call passes.
    shell.app.Hub().ShowInfoWindow = [&calls](bool always) { calls.push_back(always); };
    Tffdmain& main = shell.app.Main();
    main.show();
    main.activateWindow();
    // Two event passes let the activation reach the window before the calls are checked.
    QApplication::processEvents();
    QApplication::processEvents();
    ASSERT_FALSE(calls.empty());
    // Activation asks with false; the Info command then asks with true.
    EXPECT_FALSE(calls.front());
    main.Info1Click();
    EXPECT_TRUE(calls.back());
}

// Nowy, "Wskaż" with the file dialog cancelled, Zamknij: the plan, its file
// name and the data commands stay as they were.
TEST(MainWindow, NowyClosedWithoutATimetableKeepsThePlanItsFileAndItsCommands)
{
    RecordingReporter errors;
    Shell shell("main_nowy_cancelled");
    Tffdmain& main = shell.app.Main();
    main.show();
    ASSERT_TRUE(main.DataCommandsEnabled());
    ScriptedDialogs dialogs;
    ScopedDialogs scope(&dialogs);
    const QString file = main.StatusText();
    const TDyzurowanie before = shell.app.Doc().Dyzurowanie;
    // An empty name makes the wizard's "Wskaż" file dialog come back cancelled.
    dialogs.OpenFiles = {QString()};
    bool ran = false;
    // Fires once the wizard's modal loop runs; Button1 is "Wskaż", Button3 is "Zamknij".
    QTimer::singleShot(0, [&ran] {
        auto* wizard = dynamic_cast<Tffdnowy*>(QApplication::activeModalWidget());
        ASSERT_NE(wizard, nullptr);
        QTest::mouseClick(wizard->Button1, Qt::LeftButton);
        QTest::mouseClick(wizard->Button3, Qt::LeftButton);
        ran = true;
    });
    main.Nowy1Click();
    // Shows the timer actually ran while the wizard was open.
    EXPECT_TRUE(ran);
    EXPECT_EQ(dialogs.FileRequests.size(), 1u);
    EXPECT_EQ(shell.app.Doc().Dyzurowanie, before);
    EXPECT_EQ(shell.app.Doc().Ogolne().Modified, 0);
    EXPECT_EQ(main.StatusText(), file);
    EXPECT_EQ(main.Files().SaveDialog1FileName, file);
    EXPECT_TRUE(main.DataCommandsEnabled());
    EXPECT_TRUE(errors.codes.empty());
}
