#pragma once

#include "grid/ui/appearance_dialog.h"

#include <memory>

class QPrinter;
class QWidget;
class Tffdruk;

// The one print preview and the one appearance dialog that every table
// window shares, on the run's printer. The desktop program's window hub owns
// one (made on first use, after the application object) and shows the
// dialogs for the windows:
//     Hub.ShowPreview(grid, title, this)      -> Preview().ShowPreview(grid, title)
//     Hub.ShowAppearance(grid, scope, this)   -> Appearance().ShowForGrid(grid, scope)
// and the main window's "&Ustawienia drukarki" calls SetupPrinter, so the
// printer chosen there is the one every preview prints on.
class TableDialogs {
public:
    // `printer` is the run's printer; it must outlive the dialogs.
    explicit TableDialogs(QPrinter& printer);
    ~TableDialogs();
    TableDialogs(const TableDialogs&) = delete;
    TableDialogs& operator=(const TableDialogs&) = delete;

    QPrinter& Printer() { return printer_; }
    Tffdruk& Preview() { return *preview_; }
    Tffopcje& Appearance() { return *appearance_; }
    // The printer set-up dialog on the shared printer; an open print job of
    // the preview is abandoned first. False when cancelled.
    bool SetupPrinter(QWidget* parent);

private:
    QPrinter& printer_;
    std::unique_ptr<Tffdruk> preview_;
    std::unique_ptr<Tffopcje> appearance_;
};
