#include "grid/ui/table_dialogs.h"

#include "grid/ui/print_preview.h"
#include "platform/qt/dialogs.h"
#include "platform/qt/qt_printer.h"

#include <QPrinter>

#include <stdexcept>

namespace {

TableDialogs* current = nullptr;

} // namespace

TableDialogs::TableDialogs()
    : printer_(MakeDefaultPrinter()),
      preview_(std::make_unique<Tffdruk>(*printer_)),
      appearance_(std::make_unique<Tffopcje>()),
      previous_(current)
{
    current = this;
}

TableDialogs::~TableDialogs()
{
    current = previous_;
    // The preview goes first: it abandons a job still open on the printer.
    preview_.reset();
}

bool TableDialogs::SetupPrinter(QWidget* parent)
{
    preview_->PrinterChanging();
    return CurrentDialogs().SetupPrinter(parent, *printer_);
}

TableDialogs& CurrentTableDialogs()
{
    if (!current)
        throw std::logic_error("no TableDialogs installed");
    return *current;
}

std::string ShowPrintPreview(TCellEdi& grid, const std::string& title)
{
    return CurrentTableDialogs().Preview().ShowPreview(grid, title);
}

bool ShowTableAppearance(TCellEdi& grid, const AppearanceScope& scope)
{
    return CurrentTableDialogs().Appearance().ShowForGrid(grid, scope);
}
