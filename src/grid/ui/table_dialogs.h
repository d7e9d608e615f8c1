#pragma once

#include "grid/ui/appearance_dialog.h"

#include <memory>
#include <string>

class QPrinter;
class QWidget;
class TCellEdi;
class Tffdruk;

// The run's printer and the one print preview and one appearance dialog that
// every table window shares. The application makes one TableDialogs after
// its QApplication and keeps it for the run (it must go before the
// application object does); making it installs it as the current one.
//
// A table window's "Drukuj" calls
//     title_ = ShowPrintPreview(grid, title_);
// and its corner cell (OnLeftTopAkcja)
//     if (ShowTableAppearance(grid, {perColumn, fixedCols, fixedRows, false})) ...
// The main window's "&Ustawienia drukarki" calls
//     CurrentTableDialogs().SetupPrinter(this);
// so the printer chosen there is the one every preview prints on.
class TableDialogs {
public:
    TableDialogs();
    ~TableDialogs();
    TableDialogs(const TableDialogs&) = delete;
    TableDialogs& operator=(const TableDialogs&) = delete;

    // The system's default printer, or a PDF printer when there is none.
    QPrinter& Printer() { return *printer_; }
    Tffdruk& Preview() { return *preview_; }
    Tffopcje& Appearance() { return *appearance_; }
    // The printer set-up dialog on the shared printer; an open print job of
    // the preview is abandoned first. False when cancelled.
    bool SetupPrinter(QWidget* parent);

private:
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<Tffdruk> preview_;
    std::unique_ptr<Tffopcje> appearance_;
    TableDialogs* previous_;
};

// The installed TableDialogs; throws std::logic_error when none is.
TableDialogs& CurrentTableDialogs();

// The preview of `grid` under `title` (Windows-1250); returns the title as
// the user left it.
std::string ShowPrintPreview(TCellEdi& grid, const std::string& title);
// "Wygląd tabeli" for `grid`; true when something was changed.
bool ShowTableAppearance(TCellEdi& grid, const AppearanceScope& scope);
