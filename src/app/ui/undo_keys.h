#pragma once

#include <QString>

class QWidget;
struct AppContext;

// Undo and redo in the windows. The history is the document's (TDokument::
// Undo and Redo); a window only calls it, and the hub then shows the
// restored data in every window (WindowHub::DataChanged).

// Steps the plan back (forward) one step and refreshes every window; false
// when there is no step to take.
bool UndoStep(AppContext& app);
bool RedoStep(AppContext& app);

// Ctrl+Z (undo), Ctrl+Y and Ctrl+Shift+Z (redo) in `window` and its children,
// as window shortcuts: they are taken before a grid sees the key, so the
// plain letters keep their own meaning in the tables (Z alone bans).
void AddUndoKeys(QWidget& window, AppContext& app);

// "Cofnij: Zakaz wpisu" / "Ponów: Zakaz wpisu" for the step an undo (a redo)
// would take, plain "Cofnij" / "Ponów" when there is none.
QString UndoText(const AppContext& app);
QString RedoText(const AppContext& app);
