#pragma once

#include "grid/ui/appearance_dialog.h"

#include <functional>
#include <string>

class QWidget;
class TCellEdi;

// What the table appearance dialog may change for one grid.
using GridAppearanceFlags = AppearanceScope;

// The print preview and the table appearance dialog, as every table window
// calls them. The window hub fills the slots with its TableDialogs; while a
// slot is empty the windows offer no such command.
struct GridDialogLinks {
    // The print preview of `grid` with `title` (Windows-1250), modal over `parent`.
    std::function<void(TCellEdi& grid, const std::string& title, QWidget* parent)> ShowPreview;
    // The table appearance dialog for `grid`.
    std::function<void(TCellEdi& grid, GridAppearanceFlags flags, QWidget* parent)> ShowForGrid;
};
