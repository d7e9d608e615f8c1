/*
 * Connects the document's undo history to the windows. UndoStep and RedoStep move the history and,
 * only when a step was taken, ask the hub to refresh every window. AddUndoKeys binds the two steps
 * to shortcuts that work anywhere in the window, and UndoText and RedoText name the next step for
 * menus.
 */
#include "app/ui/undo_keys.h"

#include "app/dokument.h"
#include "app/ui/app_context.h"
#include "app/ui/window_hub.h"
#include "platform/qt/qt_text.h"

#include <QAction>
#include <QWidget>

namespace {

QString WithStep(const char* command, const std::string& step)
{
    const QString text = QString::fromUtf8(command);
    // An empty step name gives the plain command, just "Cofnij"; otherwise the result is "Cofnij:
    // " followed by the step name.
    return step.empty() ? text : text + QStringLiteral(": ") + ToQString(step);
}

} // namespace

bool UndoStep(AppContext& app)
{
    if (!app.Doc.Undo())
        return false;
    app.Hub.DataChanged();
    return true;
}

bool RedoStep(AppContext& app)
{
    if (!app.Doc.Redo())
        return false;
    app.Hub.DataChanged();
    return true;
}

void AddUndoKeys(QWidget& window, AppContext& app)
{
    auto* undo = new QAction(QStringLiteral("Cofnij"), &window);
    undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    undo->setShortcutContext(Qt::WindowShortcut);
    // The lambda holds app by reference, so the context must outlive the window's actions.
    QObject::connect(undo, &QAction::triggered, &window, [&app] { UndoStep(app); });
    auto* redo = new QAction(QStringLiteral("Ponów"), &window);
    redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    redo->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(redo, &QAction::triggered, &window, [&app] { RedoStep(app); });
    window.addAction(undo);
    window.addAction(redo);
}

QString UndoText(const AppContext& app) { return WithStep("Cofnij", app.Doc.History().UndoName()); }

QString RedoText(const AppContext& app) { return WithStep("Ponów", app.Doc.History().RedoName()); }
