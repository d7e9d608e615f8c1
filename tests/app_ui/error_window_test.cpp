#include "app/ui/error_window.h"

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

#include <functional>

namespace {

QString Message(int code) { return QString::fromUtf8(ErrorMessage(code).data()); }

int VisibleErrorWindows()
{
    int count = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (dynamic_cast<Tffdyzerr*>(w) && w->isVisible())
            ++count;
    return count;
}

// Reports `code` while `whileShown` runs in the open
// window. Returns whether the window was closed by what `whileShown` did; a
// window still open a second later is closed so the test can fail instead
// of hanging.
bool ReportAndRun(Tffdyzerr& window, int code, const std::function<void()>& whileShown)
{
    bool leftOpen = false;
    QTimer::singleShot(0, &window, whileShown);
    QTimer::singleShot(1000, &window, [&] {
        if (window.isVisible()) {
            leftOpen = true;
            window.reject();
        }
    });
    ReportError(code);
    return !leftOpen && !window.isVisible();
}

} // namespace

TEST(ErrorWindow, AnErrorReportedWhileOpenTakesOverTheOpenWindow)
{
    InstallFontSubstitutions();
    HelpTopics help(KORDAT_DATA_DIR);
    Tffdyzerr window(help);
    ScopedErrorReporter reporter(&window);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Błąd w programie"));
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(window.size(), QSize(567, 48));

    bool nestedReturned = false;
    const bool closed = ReportAndRun(window, ErrorCode::ReadFailed, [&] {
        EXPECT_TRUE(window.isVisible());
        EXPECT_TRUE(window.isModal());
        EXPECT_EQ(window.Message(), Message(1));
        EXPECT_EQ(window.HelpTopic(), 1010);

        // A second failure while the first is shown: the same window takes
        // its text and topic, and the reporting code does not wait.
        ReportError(ErrorCode::Unknown);
        nestedReturned = true;
        EXPECT_EQ(window.Message(), QStringLiteral(" Nieznany błąd (F1 - komentarz)"));
        EXPECT_EQ(window.HelpTopic(), 1080);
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
        QTest::keyClick(&window, Qt::Key_A);
    });
    EXPECT_TRUE(nestedReturned);
    EXPECT_TRUE(closed);
}

TEST(ErrorWindow, ClosesOnAClickOrACharacterKeyAndCommentsOnTheCodesTopic)
{
    HelpTopics help(KORDAT_DATA_DIR);
    Tffdyzerr window(help);
    ScopedErrorReporter reporter(&window);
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
    for (const Case& c : closing)
        EXPECT_TRUE(ReportAndRun(window, ErrorCode::WriteFailed, c.act)) << c.name;

    // Keys that type nothing leave the message up; "Skomentuj" opens the
    // code's topic and leaves it up too.
    const bool closed = ReportAndRun(window, ErrorCode::WriteFailed, [&] {
        QTest::keyClick(&window, Qt::Key_Down);
        QTest::keyClick(&window, Qt::Key_Shift);
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(window.CommentButton()->toolTip(), QStringLiteral("Skomentuj"));
        EXPECT_EQ(window.CloseButton()->toolTip(), QStringLiteral("Zamknij"));
        QTest::mouseClick(window.CommentButton(), Qt::LeftButton);
        ASSERT_NE(help.Browser(), nullptr);
        EXPECT_TRUE(help.Browser()->source().path().endsWith(QStringLiteral("/1030.html")));
        EXPECT_TRUE(window.isVisible());
        help.Viewer()->close();
        window.CloseButton()->click();
    });
    EXPECT_TRUE(closed);
}
