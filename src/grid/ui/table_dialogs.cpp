/*
 * Builds the preview and appearance dialogs that all table windows share, and routes printer
 * set-up through the preview.
 */
#include "grid/ui/table_dialogs.h"

#include "grid/ui/print_preview.h"
#include "platform/qt/dialogs.h"

#include <QPrinter>

TableDialogs::TableDialogs(QPrinter& printer)
    : printer_(printer), preview_(std::make_unique<Tffdruk>(printer)), appearance_(std::make_unique<Tffopcje>())
{
}

TableDialogs::~TableDialogs() = default;

bool TableDialogs::SetupPrinter(QWidget* parent)
{
    // This must come before the set-up dialog, so a job opened on the old settings is abandoned
    // and the box is refitted at the next preview.
    preview_->PrinterChanging();
    return CurrentDialogs().SetupPrinter(parent, printer_);
}
