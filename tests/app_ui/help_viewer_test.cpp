/*
 * Tests the help viewer, which HelpTopics creates once and then reuses. Show(topic) opens the page
 * "<topic>.html" and adds it to one shared history, whichever window asks. ClickLink finds a link
 * in the shown page's text blocks and clicks it with a real mouse event. Other tests cover link
 * following, back and forward, the table of contents, and F1 from a window whose topic is given
 * when it is built. They also check every link in the shipped pages and where the viewer is
 * placed.
 */
#include "app/dokument.h"
#include "app/ui/kordat_window.h"
#include "app/ui/window_hub.h"
#include "platform/qt/help_topics.h"
#include "platform/qt/window_placement.h"

#include "support/test_paths.h"

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// Only the file name of the shown source, such as "240.html", is compared.
QString PageOf(const HelpTopics& help) { return help.Browser()->source().fileName(); }

// Clicks the first link to `target` on the page shown, as the user would.
bool ClickLink(QTextBrowser& browser, const QString& target)
{
    for (QTextBlock block = browser.document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().anchorHref() != target)
                continue;
            QTextCursor cursor(browser.document());
            // The +1 puts the cursor inside the link fragment, not on its leading edge, where a
            // neighbouring fragment could own it.
            cursor.setPosition(it.fragment().position() + 1);
            browser.setTextCursor(cursor);
            browser.ensureCursorVisible();
            // Moving 2 px left of the cursor's centre puts the click on the link's first
            // character, not past it.
            const QPoint at = browser.cursorRect(cursor).center() - QPoint(2, 0);
            QTest::mouseClick(browser.viewport(), Qt::LeftButton, {}, at);
            return true;
        }
    }
    return false;
}

} // namespace

TEST(HelpViewer, FollowsLinksAndGoesBackAndForward)
{
    HelpTopics help(KORDAT_DATA_DIR);
    // Opens 200.html as the first page, so Back starts out disabled.
    ASSERT_TRUE(help.Show(200));
    QDialog* viewer = help.Viewer();
    viewer->resize(720, 560);
    auto* back = viewer->findChild<QToolButton*>(QStringLiteral("back"));
    auto* forward = viewer->findChild<QToolButton*>(QStringLiteral("forward"));
    auto* contents = viewer->findChild<QToolButton*>(QStringLiteral("contents"));
    ASSERT_TRUE(back && forward && contents);
    EXPECT_EQ(viewer->windowTitle(), QStringLiteral("Kordat - pomoc"));
    EXPECT_FALSE(back->isEnabled());

    ASSERT_TRUE(ClickLink(*help.Browser(), QStringLiteral("240.html")));
    EXPECT_EQ(PageOf(help), QStringLiteral("240.html"));
    EXPECT_TRUE(back->isEnabled());
    EXPECT_FALSE(forward->isEnabled());

    back->click();
    EXPECT_EQ(PageOf(help), QStringLiteral("200.html"));
    EXPECT_TRUE(forward->isEnabled());
    forward->click();
    EXPECT_EQ(PageOf(help), QStringLiteral("240.html"));

    contents->click();
    EXPECT_EQ(PageOf(help), QStringLiteral("1.html"));
    // F1 from another window adds to the same history.
    help.Show(1080);
    back->click();
    EXPECT_EQ(PageOf(help), QStringLiteral("1.html"));
    // The shared stylesheet came with the page.
    EXPECT_TRUE(help.Browser()->document()->resource(QTextDocument::StyleSheetResource, QUrl(QStringLiteral("kordat.css"))).isValid());

    std::filesystem::create_directories(ArtifactsFolder() / "windows");
    viewer->grab().save(QString::fromStdString((ArtifactsFolder() / "windows" / "help_window.png").string()));
    viewer->close();
}

// Every link between the help pages leads to a page that ships.
TEST(HelpViewer, EveryLinkBetweenPagesHasItsPage)
{
    const std::filesystem::path folder = std::filesystem::path(KORDAT_DATA_DIR) / "help";
    // Captures a link target without its #fragment. Targets with ':' (URL schemes) and pure '#'
    // anchors never match, so only links between pages are checked.
    const QRegularExpression href(QStringLiteral(R"(href="([^"#:]+)(#[^"]*)?")"));
    int links = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".html")
            continue;
        std::ifstream in(entry.path());
        std::stringstream page;
        page << in.rdbuf();
        for (const auto& match : href.globalMatch(QString::fromStdString(page.str()))) {
            ++links;
            EXPECT_TRUE(std::filesystem::is_regular_file(folder / match.captured(1).toStdString()))
                << entry.path().filename() << " -> " << match.captured(1).toStdString();
        }
    }
    // Guards against a pattern that silently matches nothing and so passes.
    EXPECT_GT(links, 50);
}

// F1 in a window, whatever has the focus there, opens the window's own page.
TEST(HelpViewer, F1InAWindowOpensItsPage)
{
    TDokument doc;
    HelpTopics help(KORDAT_DATA_DIR);
    WindowHub hub;
    AppContext app{doc, help, hub};
    KordatWindow window(app, 110, WindowId::Moments);
    // The line edit takes the focus, which checks that F1 reaches the window's topic, 110, from a
    // child widget.
    auto* field = new QLineEdit(&window);
    window.Open();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    field->setFocus();
    QTest::keyClick(field, Qt::Key_F1);
    ASSERT_NE(help.Viewer(), nullptr);
    EXPECT_TRUE(help.Viewer()->isVisible());
    EXPECT_EQ(PageOf(help), QStringLiteral("110.html"));

    // From another window the same viewer comes, its history kept.
    KordatWindow other(app, 120, WindowId::Areas);
    other.Open();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    QTest::keyClick(&other, Qt::Key_F1);
    EXPECT_EQ(PageOf(help), QStringLiteral("120.html"));
    // Going back on the browser proves the second window's F1 reused the viewer and kept the
    // earlier page in history.
    help.Browser()->backward();
    EXPECT_EQ(PageOf(help), QStringLiteral("110.html"));
    help.Viewer()->close();
}

// The help viewer opens beside the window it helps with, not over it; the
// options dialog and the wizard open centred on the screen (CentreOnScreen).
TEST(HelpViewer, OpensBesideTheWindowItHelpsWith)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget helped;
    helped.setGeometry(screen.left() + 10, screen.top() + 10, 200, 150);
    helped.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&helped));
    HelpTopics help(KORDAT_DATA_DIR);
    help.Show(1, &helped);
    QDialog* viewer = help.Viewer();
    // A viewer that fits beside the window on this screen.
    viewer->close();
    viewer->resize(std::min(300, screen.width() - 260), 200);
    help.Show(1, &helped);
    EXPECT_FALSE(viewer->frameGeometry().intersects(helped.frameGeometry()))
        << viewer->frameGeometry().x() << "," << viewer->frameGeometry().y();
    viewer->close();

    QDialog dialog;
    dialog.resize(300, 200);
    CentreOnScreen(dialog);
    // A 2-px Manhattan tolerance allows for integer rounding of the centre.
    EXPECT_LE((dialog.frameGeometry().center() - screen.center()).manhattanLength(), 2);
}
