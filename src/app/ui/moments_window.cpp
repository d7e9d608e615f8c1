/*
 * Tffdmomenty shows the moments table inside a TableWindow. Build lays out a 42-pixel toolbar with
 * buttons for save, "Jak w planie lekcji", print preview and close, followed by a colour box that
 * colours the selected moments. changeEvent asks the duty plan to repaint when this window loses
 * activation while the document is modified.
 */
#include "app/ui/moments_window.h"

#include "app/dokument.h"
#include "app/ui/table_pane.h"
#include "app/ui/tool_buttons.h"
#include "app/ui/window_hub.h"
#include "platform/qt/qt_text.h"
#include "widgets/tkolor.h"

#include <QEvent>
#include <QHBoxLayout>

Tffdmomenty::Tffdmomenty(AppContext& app, QWidget* parent)
    : TableWindow(app, HelpContextId, WindowId::Moments, parent), table_(app.Doc, app.Hub.Typing())
{
    setWindowTitle(ToQString(table_.Title()));
}

void Tffdmomenty::Build()
{
    QHBoxLayout& tools = BuildPane(42, true);
    WindowHub& hub = app_.Hub;
    // The save button is added only when the hub offers a SavePlan slot. Without that slot, the
    // toolbar starts at "Jak w planie lekcji".
    if (hub.SavePlan)
        AddToolButton(tools, SaveGlyph(), "Zapisz", [&hub] { hub.SavePlan(); });
    AddToolButton(tools, StandardGlyph(QStyle::SP_FileDialogListView), "Jak w planie lekcji",
                  [this] { table_.NameAsInTimetable(Grid()); });
    AddToolButton(tools, StandardGlyph(QStyle::SP_FileDialogContentsView), "Drukuj", [this] { pane_->ShowPreview(); });
    AddToolButton(tools, CloseGlyph(), "Koniec", [this] { close(); });
    colours_ = new TKolor(this);
    colours_->setFixedSize(95, 28);
    colours_->OnAkcja = [this](TKolor&, TColor colour) { table_.SetColour(Grid(), colour); };
    tools.addWidget(colours_);
    tools.addStretch();
    AddStatusBar();
}

void Tffdmomenty::changeEvent(QEvent* event)
{
    // Leaving the window after changes: the duty plan shows the new names,
    // lengths and colours.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow() && app_.Doc.Ogolne().Modified)
        CallSlot(app_.Hub.Duty.RepaintDutyPlan);
    TableWindow::changeEvent(event);
}
