#include "app/ui/moments_window.h"

#include "app/dokument.h"
#include "app/ui/tool_buttons.h"
#include "app/ui/window_hub.h"
#include "platform/qt/qt_text.h"

#include <QEvent>
#include <QHBoxLayout>

MomentsWindow::MomentsWindow(AppContext& app, QWidget* parent)
    : TableWindow(app, HelpContextId, WindowId::Moments, parent), table_(app.Doc, app.Hub.Typing())
{
    setWindowTitle(ToQString(table_.Title()));
}

void MomentsWindow::Build()
{
    QHBoxLayout& tools = BuildPane(42, true);
    AddSaveButton(tools);
    AddToolButton(tools, StandardGlyph(QStyle::SP_FileDialogListView), "Jak w planie lekcji",
                  [this] { table_.NameAsInTimetable(Grid()); });
    AddPrintAndClose(tools);
    colours_ = AddColourPicker(tools, [this](TColor colour) { table_.SetColour(Grid(), colour); });
    tools.addStretch();
    AddStatusBar();
}

void MomentsWindow::changeEvent(QEvent* event)
{
    // Leaving the window after changes: the duty plan shows the new names,
    // lengths and colours.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow() && app_.Doc.Ogolne().Modified)
        CallSlot(app_.Hub.Duty.RepaintDutyPlan);
    TableWindow::changeEvent(event);
}
