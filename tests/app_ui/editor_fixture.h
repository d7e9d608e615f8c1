#pragma once

#include "app/dokument.h"
#include "app/ui/app_context.h"
#include "app/ui/window_hub.h"
#include "grid/ui/cell_edi_widget.h"
#include "platform/qt/help_topics.h"
#include "support/recording_reporter.h"
#include "support/scripted_dialogs.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QPoint>
#include <QString>
#include <QTest>
#include <QTextBrowser>

#include <filesystem>
#include <string>

class QWidget;
class QToolButton;

// The sample plan loaded into a document, with the hub and help pages every
// window is given. Windows under test are shown offscreen and driven with
// real key and mouse events.
class EditorWindowTest : public ::testing::Test {
protected:
    EditorWindowTest();

    static std::filesystem::path DataFolder();
    // The picture of a window for people to look at: artifacts/windows/<name>.png.
    static void SavePicture(QWidget& window, const std::string& name);
    // The toolbar button of a window with the given hint (UTF-8).
    static QToolButton* Button(QWidget& window, const char* hint);

    // A click on data cell (x, y) of a grid widget.
    static void ClickCell(TCellEdiWidget& widget, int x, int y, Qt::MouseButton button = Qt::LeftButton);
    // Data rows y1..y2 of column x selected from y2 upwards, the cursor
    // ending on (x, y1).
    static void SelectRows(TCellEdiWidget& widget, int x, int y1, int y2);

    RecordingReporter errors;
    TDokument doc;
    // Where "Zapisz" of the windows saves the plan (the main window's current file).
    std::filesystem::path planFile;
    HelpTopics help{DataFolder()};
    WindowHub hub;
    AppContext app{doc, help, hub};
};
