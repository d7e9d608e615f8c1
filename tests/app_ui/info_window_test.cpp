#include "app/ui/info_window.h"
#include "app/ui/rtf_reader.h"

#include "platform/qt/qt_font.h"
#include "support/test_paths.h"
#include "widgets/tprzycisk.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include <gtest/gtest.h>

#include <fstream>

namespace {

const std::filesystem::path ShippedText = std::filesystem::path(KORDAT_DATA_DIR) / "krd2022.rtf";

} // namespace

TEST(InfoWindow, ShowsTheShippedTextReadOnlyOverNearlyTheWholeScreen)
{
    InstallFontSubstitutions();
    InfoWindow window(ShippedText);
    EXPECT_EQ(window.windowTitle(), QStringLiteral(" Info"));
    EXPECT_TRUE(window.isModal());
    EXPECT_TRUE(window.Text()->isReadOnly());
    EXPECT_EQ(window.CloseButton()->text(), QStringLiteral("Zamknij"));
    const QString text = window.Text()->toPlainText();
    EXPECT_TRUE(text.startsWith(QStringLiteral("Kordat 2022 – plan dyżurów nauczycieli")));
    EXPECT_TRUE(text.contains(QStringLiteral("Typowa droga")));

    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(window.size(), screen.size() - QSize(80, 80));

    window.show();
    std::filesystem::create_directories(ArtifactsFolder() / "windows");
    window.grab().save(QString::fromStdString((ArtifactsFolder() / "windows" / "info_window.png").string()));
    window.close();
}

TEST(InfoWindow, AMissingFileIsSaidInTheWindow)
{
    InfoWindow window(TempFolder("info-missing") / "krd2022.rtf");
    EXPECT_TRUE(window.Text()->toPlainText().startsWith(QStringLiteral("Nie można odczytać pliku z informacją o programie")));
}

// At the main window's activation the text shows the first time only; "&Info"
// shows it every time, in the same window.
TEST(InfoWindow, ShownOnTheFirstActivationAndOnEveryInfo)
{
    int shown = 0;
    QWidget main;
    InfoWindowLauncher launcher(ShippedText, &main, [&](QDialog&) { ++shown; });
    EXPECT_FALSE(launcher.ShownBefore());
    EXPECT_TRUE(launcher.ShowInfoWindow(false));
    EXPECT_FALSE(launcher.ShowInfoWindow(false));
    EXPECT_EQ(shown, 1);
    InfoWindow* first = launcher.Window();
    EXPECT_TRUE(launcher.ShowInfoWindow(true));
    EXPECT_TRUE(launcher.ShowInfoWindow(true));
    EXPECT_FALSE(launcher.ShowInfoWindow(false));
    EXPECT_EQ(shown, 3);
    EXPECT_EQ(launcher.Window(), first);
    EXPECT_EQ(first->parentWidget(), &main);
}

// The real window is modal and Esc or "Zamknij", clicked or reached with Tab
// and pressed with Space, ends it.
TEST(InfoWindow, EscOrZamknijCloseTheModalWindow)
{
    enum class Way { Esc, Click, TabAndSpace };
    InfoWindowLauncher launcher(ShippedText, nullptr);
    for (const Way way : {Way::Esc, Way::Click, Way::TabAndSpace}) {
        bool wasModal = false;
        QTimer::singleShot(0, [&] {
            auto* window = dynamic_cast<InfoWindow*>(QApplication::activeModalWidget());
            ASSERT_NE(window, nullptr);
            wasModal = true;
            switch (way) {
            case Way::Esc: QTest::keyClick(window->Text(), Qt::Key_Escape); break;
            case Way::Click: QTest::mouseClick(window->CloseButton(), Qt::LeftButton); break;
            case Way::TabAndSpace:
                window->Text()->setFocus();
                QTest::keyClick(window->Text(), Qt::Key_Tab);
                EXPECT_TRUE(window->CloseButton()->hasFocus());
                QTest::keyClick(window->CloseButton(), Qt::Key_Space);
                break;
            }
        });
        // Should the key not close it, the test fails instead of waiting.
        QTimer::singleShot(2000, [&] {
            if (QWidget* w = QApplication::activeModalWidget()) {
                ADD_FAILURE() << "still open";
                w->close();
            }
        });
        EXPECT_TRUE(launcher.ShowInfoWindow(true));
        EXPECT_TRUE(wasModal);
        EXPECT_FALSE(launcher.Window()->isVisible());
    }
}

// Information files that froze the program before what reaches Qt's layout
// was bounded: each now shows, laid out and painted, well within the bound
// (which is no measure of speed: today's figures are in bench_rtf), cut with
// the note where it holds more than the window lays out, and Esc closes it.
TEST(InfoWindow, HostileInformationFilesCannotFreezeTheWindow)
{
    const auto sized = [](QByteArray out, const QByteArray& unit, qsizetype size) {
        while (out.size() < size)
            out += unit;
        return out + "\\par}";
    };
    struct Case {
        const char* What;
        QByteArray Rtf;
        bool Cut;
    };
    const Case cases[] = {
        {"hanging indent with tabs", sized("{\\rtf1\\ansi\\pard\\li1440\\fi-1440 ", "Pozycja\\tab Opis\\tab ", 100 * 1024),
         false},
        {"the largest letters", sized("{\\rtf1 ", "\\fs400 W\\par ", 160 * 1024), true},
        {"two megabytes of dashes", sized("{\\rtf1 ", QByteArray(4096, '-'), 2 * 1024 * 1024), true},
    };
    const std::filesystem::path folder = TempFolder("info-hostile");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        const std::filesystem::path file = folder / "krd2022.rtf";
        std::ofstream(file, std::ios::binary).write(c.Rtf.constData(), c.Rtf.size());
        QElapsedTimer clock;
        clock.start();
        InfoWindowLauncher launcher(file, nullptr);
        bool answered = false;
        QTimer::singleShot(0, [&] {
            auto* window = dynamic_cast<InfoWindow*>(QApplication::activeModalWidget());
            ASSERT_NE(window, nullptr);
            // The whole document laid out and the window painted, as the user sees it.
            (void)window->Text()->document()->documentLayout()->documentSize();
            (void)window->grab();
            answered = true;
            QTest::keyClick(window->Text(), Qt::Key_Escape);
        });
        QTimer::singleShot(60000, [&] {
            if (QWidget* w = QApplication::activeModalWidget()) {
                ADD_FAILURE() << "Esc did not close it";
                w->close();
            }
        });
        launcher.ShowInfoWindow(true);
        EXPECT_TRUE(answered);
        EXPECT_FALSE(launcher.Window()->isVisible());
        EXPECT_LT(clock.elapsed(), 15000);
        const QString text = launcher.Window()->Text()->toPlainText();
        EXPECT_EQ(text.endsWith(QString::fromUtf8(RtfCutNote)), c.Cut);
    }
}
