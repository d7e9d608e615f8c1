#include "platform/qt/dialogs.h"
#include "platform/qt/help_topics.h"
#include "platform/qt/qt_busy_cursor.h"
#include "platform/qt/qt_dialogs.h"
#include "platform/qt/translations.h"

#include "support/scripted_dialogs.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QMessageBox>
#include <QTextBrowser>
#include <QTimer>

#include <fstream>

TEST(HelpTopics, FindsAndShowsATopicPageFromTheProgramFolder)
{
    const auto folder = TempFolder("help-topics");
    std::filesystem::create_directories(folder / "help");
    std::ofstream(folder / "help" / "30.html") << "<html><body><h1>Drukowanie</h1><p>Podgl\xC4\x85" "d wydruku.</p></body></html>";

    HelpTopics help(folder);
    EXPECT_EQ(help.TopicFile(30), folder / "help" / "30.html");
    EXPECT_TRUE(help.TopicFile(31).empty());
    EXPECT_TRUE(help.TopicFile(-1).empty());

    ASSERT_TRUE(help.Show(30));
    ASSERT_NE(help.Viewer(), nullptr);
    EXPECT_TRUE(help.Viewer()->isVisible());
    EXPECT_EQ(help.Viewer()->windowTitle(), QStringLiteral("Kordat - pomoc"));
    EXPECT_TRUE(help.Browser()->toPlainText().contains(QStringLiteral("Podgląd wydruku.")));

    // A topic without a page says so in the same viewer.
    EXPECT_FALSE(help.Show(1080));
    EXPECT_TRUE(help.Browser()->toPlainText().contains(QStringLiteral("1080")));
}

TEST(Translations, QtStandardTextsSpeakPolish)
{
    ASSERT_TRUE(LoadPolishTranslations(*QCoreApplication::instance()));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Anuluj"));
}

TEST(BusyCursor, ShowsTheHourglassWhileTheGuardLives)
{
    QtBusyCursor busy;
    BusyCursor* previous = SetBusyCursor(&busy);
    {
        KlepsydrKursor outer;
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        {
            KlepsydrKursor inner;
        }
        EXPECT_NE(QGuiApplication::overrideCursor(), nullptr);
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    SetBusyCursor(previous);
}

TEST(Dialogs, ScriptedDialogsReplaceTheQtOnesForAScope)
{
    Dialogs* qtDialogs = &CurrentDialogs();
    {
        ScriptedDialogs scripted;
        scripted.Answers = {Answer::No};
        ScopedDialogs scope(&scripted);
        EXPECT_EQ(CurrentDialogs().AskYesNoCancel(nullptr, QStringLiteral("Kordat"), QStringLiteral("Zapisać?")),
                  Answer::No);
        EXPECT_EQ(scripted.Questions.size(), 1u);
    }
    EXPECT_EQ(&CurrentDialogs(), qtDialogs);
}

TEST(Dialogs, QtQuestionHasPolishButtonsAndMapsTheAnswer)
{
    QStringList buttons;
    // The box is modal: answer it from the event loop it runs.
    QTimer::singleShot(0, [&buttons] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        for (QAbstractButton* b : box->buttons())
            buttons << b->text();
        box->button(QMessageBox::No)->click();
    });
    QtDialogs dialogs;
    EXPECT_EQ(dialogs.AskYesNoCancel(nullptr, QStringLiteral("Kordat"), QStringLiteral("Zapisać zmiany na dysku?")),
              Answer::No);
    EXPECT_TRUE(buttons.contains(QStringLiteral("&Tak")));
    EXPECT_TRUE(buttons.contains(QStringLiteral("&Nie")));
    EXPECT_TRUE(buttons.contains(QStringLiteral("Anuluj")));
}
