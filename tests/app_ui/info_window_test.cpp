#include "app/ui/info_window.h"

#include "platform/qt/qt_font.h"
#include "support/test_paths.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPushButton>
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

// The real window is modal and Esc or "Zamknij" ends it.
TEST(InfoWindow, EscOrZamknijCloseTheModalWindow)
{
    InfoWindowLauncher launcher(ShippedText, nullptr);
    for (const bool viaButton : {false, true}) {
        bool wasModal = false;
        QTimer::singleShot(0, [&] {
            auto* window = dynamic_cast<InfoWindow*>(QApplication::activeModalWidget());
            ASSERT_NE(window, nullptr);
            wasModal = true;
            if (viaButton)
                QTest::mouseClick(window->CloseButton(), Qt::LeftButton);
            else
                QTest::keyClick(window->Text(), Qt::Key_Escape);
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
