#include "platform/qt/dialogs.h"
#include "platform/qt/font_dialog.h"
#include "platform/qt/help_topics.h"
#include "platform/qt/qt_busy_cursor.h"
#include "platform/qt/qt_clipboard.h"
#include "platform/qt/qt_dialogs.h"
#include "platform/qt/qt_font.h"
#include "platform/qt/qt_printer.h"
#include "platform/qt/qt_screen_cursor.h"
#include "platform/qt/translations.h"

#include "support/scripted_dialogs.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QPushButton>
#include <QMessageBox>
#include <QPrinter>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <QTimer>

#include <fstream>

// Topic pages are looked up as help/<number>.html under the given folder. A number with no file,
// or a negative number, yields an empty path. The page is written as UTF-8 bytes and must read
// back as the expected Polish text.
TEST(HelpTopics, FindsAndShowsATopicPageFromTheProgramFolder)
{
    const auto folder = TempFolder("help-topics");
    std::filesystem::create_directories(folder / "help");
    std::ofstream(folder / "help" / "30.html") << "<html><body><h1>Drukowanie</h1><p>Podgl\xC4\x85" "d wydruku.</p></body></html>";

    HelpTopics help(folder);
    EXPECT_EQ(help.TopicFile(30), folder / "help" / "30.html");
    EXPECT_TRUE(help.TopicFile(31).empty());
    EXPECT_TRUE(help.TopicFile(-1).empty());

    // Show must open the viewer window with its fixed title and load the page into the browser.
    ASSERT_TRUE(help.Show(30));
    ASSERT_NE(help.Viewer(), nullptr);
    EXPECT_TRUE(help.Viewer()->isVisible());
    EXPECT_EQ(help.Viewer()->windowTitle(), QStringLiteral("Kordat - pomoc"));
    EXPECT_TRUE(help.Browser()->toPlainText().contains(QStringLiteral("Podgląd wydruku.")));

    // A topic without a page says so in the same viewer.
    EXPECT_FALSE(help.Show(1080));
    // A topic with no page still uses the same viewer and shows a message that contains the topic
    // number.
    EXPECT_TRUE(help.Browser()->toPlainText().contains(QStringLiteral("1080")));
}

TEST(Translations, QtStandardTextsSpeakPolish)
{
    // Loading must succeed before translate is called, because translate returns the source text
    // when no translator matches.
    ASSERT_TRUE(LoadPolishTranslations(*QCoreApplication::instance()));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Anuluj"));
}

TEST(BusyCursor, ShowsTheHourglassWhileTheGuardLives)
{
    // The Qt busy cursor is installed for this test only. SetBusyCursor hands back the previous
    // one, which is restored at the end.
    QtBusyCursor busy;
    BusyCursor* previous = SetBusyCursor(&busy);
    {
        // Guards nest: destroying the inner guard must not remove the hourglass while the outer
        // guard lives. After the outer guard ends, no override cursor remains.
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
    // ScopedDialogs makes the scripted dialogs current only for its scope. The scripted answers
    // are used in order, each question is recorded, and the Qt dialogs come back on exit.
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

TEST(Printer, PdfPrinterDescribesItsResolutionAndPrintableArea)
{
    // A4 with 10 mm margins on each side leaves 190 × 277 mm. At 600 dpi that is about 4488 × 6543
    // pixels, and the tolerance of 12 pixels is about 0.5 mm.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setResolution(600);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    const PrinterInfo info = DescribePrinter(printer);
    EXPECT_TRUE(info.Valid());
    EXPECT_EQ(info.DpiX, 600);
    EXPECT_EQ(info.DpiY, 600);
    // Qt keeps page sizes and margins in whole points: within half a millimetre.
    EXPECT_NEAR(info.PageWidth, (210 - 20) * 600 / 25.4, 12);
    EXPECT_NEAR(info.PageHeight, (297 - 20) * 600 / 25.4, 12);
    EXPECT_TRUE(MakeDefaultPrinter()->isValid());
}

TEST(ClipboardAndCursor, ClipboardCarriesUnicodeTextAndDragCursorIsTakenBack)
{
    // The clipboard takes and returns wide strings, with the tab and the CR LF kept unchanged, and
    // the system clipboard sees the same text.
    QtClipboard clipboard;
    clipboard.SetText(L"Żółw\tb\r\n");
    EXPECT_TRUE(clipboard.HasText());
    EXPECT_EQ(clipboard.Text(), L"Żółw\tb\r\n");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Żółw\tb\r\n"));

    QtScreenCursor cursor;
    // Setting Drag pushes a DragMoveCursor override. Setting Default takes it off again, leaving
    // no override.
    cursor.Set(ScreenCursor::Drag);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::DragMoveCursor);
    EXPECT_EQ(cursor.Get(), ScreenCursor::Drag);
    cursor.Set(ScreenCursor::Default);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(FontDialog, KeepsTheStoredFaceAndColourAndLimitsTheSize)
{
    // The stored face is drawn with a substitute, yet ChosenFont must report the stored name,
    // size, weight and colour unchanged.
    InstallFontSubstitutions();
    TFont initial; // "MS Sans Serif", drawn with a substitute
    initial.Size = 8;
    initial.Bold = true;
    initial.Color = clRed;
    FontDialog dialog(initial);
    TFont chosen = dialog.ChosenFont();
    EXPECT_EQ(chosen.Name, "MS Sans Serif");
    EXPECT_EQ(chosen.Size, 8);
    EXPECT_TRUE(chosen.Bold);
    EXPECT_EQ(chosen.Color, clRed);

    // The colour is set on the dialog rather than through the picker. Choosing 36 points in the
    // picker is cut down to MaxSize.
    dialog.SetColor(clBlue);
    QFont big = dialog.Picker()->currentFont();
    big.setPointSize(36);
    dialog.Picker()->setCurrentFont(big);
    chosen = dialog.ChosenFont();
    EXPECT_EQ(chosen.Color, clBlue);
    EXPECT_EQ(chosen.Size, FontDialog::MaxSize);

    // Clicking Apply must call OnApply exactly once, and the button must carry its Polish label.
    int applied = 0;
    dialog.OnApply = [&applied] { ++applied; };
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    buttons->button(QDialogButtonBox::Apply)->click();
    EXPECT_EQ(applied, 1);
    EXPECT_EQ(buttons->button(QDialogButtonBox::Apply)->text(), QStringLiteral("&Zastosuj"));
}

// On a face whose styles include "Oblique" (DejaVu Sans) the dialog opens on
// the record's own weight and slant, so OK without a change changes nothing;
// its size list offers what the record holds, 6 to 20.
TEST(FontDialog, OpensOnTheRecordsWeightAndSlantAndOffersSixToTwenty)
{
    // The expected size list is every whole number from MinSize to MaxSize, written as text.
    QStringList sizes;
    for (int size = FontDialog::MinSize; size <= FontDialog::MaxSize; ++size)
        sizes << QString::number(size);
    // Faces that are not installed on the machine are skipped, so on such a machine this test
    // checks nothing.
    for (const char* face : {"DejaVu Sans", "DejaVu Serif"}) {
        if (!QFontDatabase::families().contains(QString::fromLatin1(face)))
            continue;
        // All four weight and slant combinations must open and read back unchanged, together with
        // the size and the name.
        for (const bool bold : {false, true}) {
            for (const bool italic : {false, true}) {
                TFont initial;
                initial.Name = face;
                initial.Size = 11;
                initial.Bold = bold;
                initial.Italic = italic;
                FontDialog dialog(initial);
                const TFont chosen = dialog.ChosenFont();
                const std::string what = std::string(face) + (bold ? " bold" : "") + (italic ? " italic" : "");
                EXPECT_EQ(chosen.Bold, bold) << what;
                EXPECT_EQ(chosen.Italic, italic) << what;
                EXPECT_EQ(chosen.Size, 11) << what;
                EXPECT_EQ(chosen.Name, face) << what;
                EXPECT_EQ(dialog.OfferedSizes(), sizes) << what;
            }
        }
    }
}

// "Ustawienia drukarki" prints nothing: its button says that it keeps the settings.
TEST(QtDialogs, PrinterSetUpsButtonSaysWhatItDoes)
{
    QtDialogs dialogs;
    QPrinter printer;
    QString okText;
    // The OK text is read while the setup dialog is open, and then the dialog is rejected, so
    // SetupPrinter must return false.
    QTimer::singleShot(0, [&okText] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        for (QDialogButtonBox* box : modal->findChildren<QDialogButtonBox*>())
            if (QPushButton* ok = box->button(QDialogButtonBox::Ok))
                okText = ok->text();
        static_cast<QDialog*>(modal)->reject();
    });
    EXPECT_FALSE(dialogs.SetupPrinter(nullptr, printer));
    EXPECT_EQ(okText, SetupPrinterAcceptText());
    EXPECT_FALSE(okText.contains(QStringLiteral("Wydrukuj")));
}

// Error topics are 1000 + 10 × code; for example, code 3 has topic 1030. Each page must exist,
// show, hold more than 200 characters, have a title starting with the program name, and resolve
// the shared stylesheet.
TEST(HelpTopics, TheProgramHasAPageForEveryWindowAndErrorCode)
{
    // The windows' context numbers and the error codes' topics (1000 + 10 × code).
    const int contexts[] = {1, 30, 40, 50, 110, 120, 130, 200, 210, 220, 230, 240,
                            1000, 1010, 1020, 1030, 1040, 1050, 1060, 1080};
    HelpTopics help(KORDAT_DATA_DIR);
    for (int context : contexts) {
        ASSERT_FALSE(help.TopicFile(context).empty()) << context;
        ASSERT_TRUE(help.Show(context)) << context;
        EXPECT_GT(help.Browser()->toPlainText().size(), 200) << context;
        EXPECT_TRUE(help.Browser()->documentTitle().startsWith(QStringLiteral("Kordat"))) << context;
        // The pages share one stylesheet beside them.
        EXPECT_TRUE(help.Browser()->document()->resource(QTextDocument::StyleSheetResource, QUrl(QStringLiteral("kordat.css"))).isValid())
            << context;
    }
    // The viewer is closed so that it does not stay open after the test.
    help.Viewer()->close();
}
