/*
 * Tests the error window through the global reporting calls. A window is installed as the
 * reporter, and a report shows it modally; the calling code waits until the window closes.
 * ReportAndRun queues the checks and actions on zero-delay timers, and these fire inside that wait
 * while the window is up. A second guard timer closes a window that is left open, so a broken
 * close fails the test instead of hanging it. DetailRecorder takes the window's place to capture
 * code and detail pairs from real loads and saves. Those pairs must name the file and the cause.
 */
#include "app/ui/error_window.h"

#include "app/dokument.h"
#include "app/ui/plan_files.h"
#include "model/plan_kind.h"
#include "model/safe_file.h"

#include "platform/qt/help_topics.h"
#include "platform/qt/qt_font.h"
#include "support/test_paths.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include <sys/resource.h>

namespace {

// Turns the code's message text from UTF-8 into a QString, for comparing with what the window
// shows.
QString Message(int code) { return QString::fromUtf8(ErrorMessage(code).data()); }

// Counts the error windows now shown among all top-level widgets, so a nested report that opened a
// second window would be caught.
int VisibleErrorWindows()
{
    int count = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (dynamic_cast<ErrorWindow*>(w) && w->isVisible())
            ++count;
    return count;
}

// Reports `code` while `whileShown` runs in the open
// window. Returns whether the window was closed by what `whileShown` did; a
// window still open a second later is closed so the test can fail instead
// of hanging.
bool ReportAndRun(ErrorWindow& window, int code, const std::function<void()>& whileShown)
{
    bool leftOpen = false;
    // A zero-delay timer fires only once the event loop runs. Here that is inside ReportError's
    // wait, so whileShown always sees the window open.
    QTimer::singleShot(0, &window, whileShown);
    // The references to leftOpen and window stay valid because ReportError does not return until
    // the window is hidden.
    QTimer::singleShot(1000, &window, [&] {
        if (window.isVisible()) {
            leftOpen = true;
            window.reject();
        }
    });
    ReportError(code);
    // The result is true only if the guard did not have to close the window and the window is
    // hidden.
    return !leftOpen && !window.isVisible();
}

} // namespace

TEST(ErrorWindow, AnErrorReportedWhileOpenTakesOverTheOpenWindow)
{
    InstallFontSubstitutions();
    HelpTopics help(KORDAT_DATA_DIR);
    ErrorWindow window(help);
    ScopedErrorReporter reporter(&window);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Błąd w programie"));
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // 48 px is the height with only the message line; the detail test below relies on this figure.
    EXPECT_EQ(window.size(), QSize(567, 48));

    bool nestedReturned = false;
    const bool closed = ReportAndRun(window, ErrorCode::ReadFailed, [&] {
        EXPECT_TRUE(window.isVisible());
        EXPECT_TRUE(window.isModal());
        // ReadFailed shows message 1 with help topic 1010.
        EXPECT_EQ(window.Message(), Message(1));
        EXPECT_EQ(window.HelpTopic(), 1010);

        // A second failure while the first is shown: the same window takes
        // its text and topic, and the reporting code does not wait.
        ReportError(ErrorCode::Unknown);
        // Reached only if the nested ReportError returned without waiting on the window that is
        // already open.
        nestedReturned = true;
        EXPECT_EQ(window.Message(), QStringLiteral(" Nieznany błąd (F1 - komentarz)"));
        EXPECT_EQ(window.HelpTopic(), 1080);
        // Exactly one visible error window proves the nested report reused the open one rather
        // than stacking a second.
        EXPECT_EQ(VisibleErrorWindows(), 1);
        std::filesystem::create_directories(ArtifactsFolder() / "windows");
        window.grab().save(QString::fromStdString((ArtifactsFolder() / "windows" / "error_window.png").string()));

        // F1 opens the topic of the code now shown.
        QTest::keyClick(&window, Qt::Key_F1);
        ASSERT_NE(help.Viewer(), nullptr);
        EXPECT_TRUE(help.Viewer()->isVisible());
        EXPECT_TRUE(help.Browser()->source().path().endsWith(QStringLiteral("/1080.html")));
        EXPECT_TRUE(window.isVisible());
        help.Viewer()->close();
        // A character key closes the window, which ends the outer ReportError and so ReportAndRun.
        QTest::keyClick(&window, Qt::Key_A);
    });
    EXPECT_TRUE(nestedReturned);
    EXPECT_TRUE(closed);
}

TEST(ErrorWindow, ClosesOnAClickOrACharacterKeyAndCommentsOnTheCodesTopic)
{
    HelpTopics help(KORDAT_DATA_DIR);
    ErrorWindow window(help);
    ScopedErrorReporter reporter(&window);
    // The first QLabel found is taken to be the message label.
    QLabel* label = window.findChild<QLabel*>();
    ASSERT_NE(label, nullptr);

    struct Case {
        const char* name;
        std::function<void()> act;
    };
    const Case closing[] = {
        {"click on the message", [&] { QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(10, 10)); }},
        {"click on the window", [&] { QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(window.width() - 90, 40)); }},
        {"character key", [&] { QTest::keyClick(&window, Qt::Key_5); }},
        {"space", [&] { QTest::keyClick(&window, Qt::Key_Space); }},
        {"Esc", [&] { QTest::keyClick(&window, Qt::Key_Escape); }},
        {"Zamknij", [&] { window.CloseButton()->click(); }},
    };
    // Each case reports WriteFailed again into the same window. This also checks that a window
    // closed one way can be shown and closed again.
    for (const Case& c : closing)
        EXPECT_TRUE(ReportAndRun(window, ErrorCode::WriteFailed, c.act)) << c.name;

    // Keys that type nothing leave the message up; "Skomentuj" opens the
    // code's topic and leaves it up too.
    const bool closed = ReportAndRun(window, ErrorCode::WriteFailed, [&] {
        // Down and Shift type no character, so the window must stay up after them.
        QTest::keyClick(&window, Qt::Key_Down);
        QTest::keyClick(&window, Qt::Key_Shift);
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(window.CommentButton()->toolTip(), QStringLiteral("Skomentuj"));
        EXPECT_EQ(window.CloseButton()->toolTip(), QStringLiteral("Zamknij"));
        QTest::mouseClick(window.CommentButton(), Qt::LeftButton);
        ASSERT_NE(help.Browser(), nullptr);
        // WriteFailed's topic is page 1030.
        EXPECT_TRUE(help.Browser()->source().path().endsWith(QStringLiteral("/1030.html")));
        EXPECT_TRUE(window.isVisible());
        help.Viewer()->close();
        window.CloseButton()->click();
    });
    EXPECT_TRUE(closed);
}

namespace {

// Records each report with its detail line ("" for none).
struct DetailRecorder final : ErrorReporter {
    // Each pair is a code and its detail line, kept in report order.
    std::vector<std::pair<int, std::string>> Reports;
    void ShowError(int code) override { Reports.emplace_back(code, ""); }
    void ShowErrorDetail(int code, const std::string& detail) override { Reports.emplace_back(code, detail); }
};

} // namespace

// A missing file, a file cut short, a timetable opened as a duty plan and a
// text file all fail with code 1 and its message; the second line names the
// file and tells the causes apart.
TEST(ErrorWindow, AFailedReadNamesTheFileAndTheCause)
{
    const auto folder = TempFolder("error_window_causes");
    const std::string sample = (SampleDataFolder() / "Przyklad.krd").string();
    std::ifstream in(sample, std::ios::binary);
    // The whole sample file as bytes, used to make a copy cut short.
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto write = [&](const char* name, const std::string& content) {
        std::ofstream(folder / name, std::ios::binary) << content;
        return (folder / name).string();
    };
    struct Case {
        std::string Path;
        const char* Cause;
    };
    const Case cases[] = {
        {(folder / "nie-ma.krd").string(), "nie ma takiego pliku"},
        {write("urwany.krd", bytes.substr(0, bytes.size() / 2)), "plik jest urwany"},
        {(SampleDataFolder() / "Przyklad.lkt").string(), "to plik planu lekcji, nie planu dyżurów"},
        {write("tekst.krd", std::string(400, 'x')), "to nie jest plik planu dyżurów ani planu lekcji"},
        {write("pusty.krd", ""), "plik jest pusty"},
    };
    TDokument doc;
    PlanFiles files(doc, nullptr);
    for (const Case& c : cases) {
        DetailRecorder reports;
        ScopedErrorReporter scope(&reports);
        EXPECT_FALSE(files.LoadPlanFile(QString::fromStdString(c.Path), DutyPlanFile)) << c.Path;
        // Every code the load reported, as before; the last, code 1, with the line.
        ASSERT_FALSE(reports.Reports.empty()) << c.Path;
        EXPECT_EQ(reports.Reports.back().first, ErrorCode::ReadFailed) << c.Path;
        const std::string& detail = reports.Reports.back().second;
        // The path must appear inside Polish quotes „…”, as the window shows it.
        EXPECT_NE(detail.find("„" + c.Path + "”"), std::string::npos) << detail;
        EXPECT_NE(detail.find(c.Cause), std::string::npos) << detail;
    }

    // The window shows the message and, under it, the detail.
    HelpTopics help(KORDAT_DATA_DIR);
    ErrorWindow window(help);
    ScopedErrorReporter reporter(&window);
    QTimer::singleShot(0, &window, [&] {
        EXPECT_EQ(window.Message(), Message(1));
        EXPECT_EQ(window.Detail(), QString::fromUtf8("Plik „a.krd”: nie ma takiego pliku"));
        // The second line makes the window taller than its one-line height of 48.
        EXPECT_GT(window.height(), 48);
        std::filesystem::create_directories(ArtifactsFolder() / "windows");
        window.grab().save(QString::fromStdString((ArtifactsFolder() / "windows" / "error_window_detail.png").string()));
        window.CloseButton()->click();
    });
    // This returns only after the queued lambda clicks Zamknij.
    ReportErrorDetail(ErrorCode::ReadFailed, "Plik „a.krd”: nie ma takiego pliku");
    EXPECT_FALSE(window.isVisible());
    QTimer::singleShot(0, &window, [&] {
        EXPECT_TRUE(window.Detail().isEmpty()) << "a plain report has no second line";
        // After a report with a detail, a plain report must bring the window back to one line,
        // both in text and in height.
        EXPECT_EQ(window.height(), 48);
        window.CloseButton()->click();
    });
    ReportError(ErrorCode::WriteFailed);
}

// A failed save says why, as the system told it, under code 3's message; the
// old file stays as it was.
TEST(ErrorWindow, AFailedSaveNamesTheFileAndTheCause)
{
    const auto folder = TempFolder("error_window_save_causes");
    const auto old = [&](const char* name) {
        std::ofstream(folder / name, std::ios::binary) << "stary";
        return (folder / name).string();
    };
    const std::string readOnly = old("tylko-odczyt.krd");
    // Only read bits are left, so the save must be refused on this file.
    std::filesystem::permissions(readOnly, std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
    // A folder named like a plan file, for the "to folder, nie plik" cause.
    std::filesystem::create_directories(folder / "folder.krd");
    const std::string limited = old("limit.krd");
    struct Case {
        std::string Path;
        const char* Cause;
        std::function<void()> Before = [] {};
        std::function<void()> After = [] {};
    };
    // The current file size limit is kept so that it can be restored after the one case that
    // lowers it.
    rlimit was{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &was), 0);
    const Case cases[] = {
        {(folder / "nie-ma" / "plan.krd").string(), "nie ma takiego pliku lub folderu"},
        {(folder / "folder.krd").string(), "to folder, nie plik"},
        {readOnly, "plik jest tylko do odczytu"},
        {limited, "przekroczony limit rozmiaru pliku",
         [&] {
             // Writing past RLIMIT_FSIZE raises SIGXFSZ, which by default ends the process. The
             // call comes before the limit is cut to 1024 bytes so that the save can fail with an
             // error instead.
             IgnoreFileSizeLimitSignal();
             rlimit small = was;
             small.rlim_cur = 1024;
             ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
         },
         [&] { ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &was), 0); }},
    };
    TDokument doc;
    ASSERT_TRUE(doc.Load((SampleDataFolder() / "Przyklad.krd").string(), DutyPlanFile, UnboundedDesktop()));
    PlanFiles files(doc, nullptr);
    for (const Case& c : cases) {
        DetailRecorder reports;
        ScopedErrorReporter scope(&reports);
        c.Before();
        const bool saved = files.SavePlanFile(QString::fromStdString(c.Path));
        // The limit is restored right after the save, before any assertion can leave the loop, so
        // later writes are not cut short.
        c.After();
        EXPECT_FALSE(saved) << c.Path;
        // A failed save must show one window with the detail, not one window for the error and a
        // second for the cause.
        ASSERT_EQ(reports.Reports.size(), 1u) << c.Path << ": one window, with the line";
        EXPECT_EQ(reports.Reports[0].first, ErrorCode::WriteFailed);
        EXPECT_EQ(reports.Reports[0].second,
                  "Plik „" + c.Path + "”: " + c.Cause + "; plik, jeśli był, pozostał bez zmian");
        // Only the read-only and limit cases have an old file; the missing path and the folder are
        // skipped here.
        if (std::filesystem::is_regular_file(c.Path)) {
            std::ifstream in(c.Path, std::ios::binary);
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "stary") << c.Path;
        }
    }
}
