/*
 * Sets up the duty areas window around an AreasTable. Build connects the table's callbacks to the
 * hub: the room picker, the area and room micro plans, and the status line. It then adds tool
 * buttons that act on the table through the grid and hand focus back to it. Leaving the window
 * with the document modified closes the duty plan window. Closing this window closes the two micro
 * plan views it can open.
 */
#include "app/ui/areas_window.h"

#include "app/dokument.h"
#include "app/ui/table_pane.h"
#include "app/ui/tool_buttons.h"
#include "app/ui/window_hub.h"
#include "grid/ui/cell_edi_widget.h"
#include "model/indices.h"
#include "platform/qt/qt_text.h"
#include "widgets/tkolor.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QStatusBar>

Tffdrejon::Tffdrejon(AppContext& app, QWidget* parent)
    : TableWindow(app, HelpContextId, WindowId::Areas, parent), table_(app.Doc, app.Hub.Typing())
{
    setWindowTitle(ToQString(table_.Title()));
}

void Tffdrejon::Build()
{
    WindowHub& hub = app_.Hub;
    // When the hub has no room picker, picking reports false and the rooms stay unchanged.
    table_.PickRooms = [&hub](TUCharWektor& rooms) { return hub.PickRooms && hub.PickRooms(rooms); };
    // The lambdas capture this slot array by reference, so a view that fills its slot later is
    // still reached.
    auto& microPlans = hub.Duty.ShowMicroPlan;
    table_.ShowAreaMicroPlan = [&microPlans](int area) {
        // CallSlot does nothing while the micro plan view has not filled its slot.
        CallSlot(microPlans[static_cast<std::size_t>(MicroPlanKind::AreaDuties)], MicroPlanMode::AreaDuties, area, NoMoment);
    };
    table_.ShowRoomMicroPlan = [&microPlans](int room) {
        CallSlot(microPlans[static_cast<std::size_t>(MicroPlanKind::RoomLessons)], MicroPlanMode::RoomLessons, room, NoMoment);
    };
    table_.ShowStatus = [this](const std::string& rooms) { status_->showMessage(ToQString(rooms)); };

    QHBoxLayout& tools = BuildPane(40, true);
    // The save button appears only when the hub offers saving.
    if (hub.SavePlan)
        AddToolButton(tools, SaveGlyph(), "Zapisz", [&hub] { hub.SavePlan(); });
    AddToolButton(tools, StandardGlyph(QStyle::SP_FileDialogNewFolder), "Dodaj rejon", [this] {
        table_.AddArea(Grid());
        // Focus goes back to the grid so that keys keep acting on the table.
        GridWidget()->setFocus();
    });
    AddToolButton(tools, StandardGlyph(QStyle::SP_TrashIcon), "Usuń rejon", [this] {
        table_.RemoveArea(Grid());
        GridWidget()->setFocus();
    });
    AddToolButton(tools, StandardGlyph(QStyle::SP_FileDialogContentsView), "Drukuj", [this] { pane_->ShowPreview(); });
    AddToolButton(tools, CloseGlyph(), "Koniec", [this] { close(); });
    colours_ = new TKolor(this);
    colours_->setFixedSize(95, 28);
    // The chosen colour is applied through the table to the grid's current selection.
    colours_->OnAkcja = [this](TKolor&, TColor colour) { table_.SetColour(Grid(), colour); };
    tools.addWidget(colours_);
    tools.addStretch();
    status_ = AddStatusBar();
}

void Tffdrejon::changeEvent(QEvent* event)
{
    // Leaving the window after changes: the duty plan window is closed so
    // that it is rebuilt with the current areas when next opened.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow() && app_.Doc.Ogolne().Modified)
        if (app_.Hub.IsShowing(WindowId::DutyPlan))
            app_.Hub.CloseWindow(WindowId::DutyPlan);
    TableWindow::changeEvent(event);
}

void Tffdrejon::closeEvent(QCloseEvent* event)
{
    // These are the two views that ShowAreaMicroPlan and ShowRoomMicroPlan open.
    for (const WindowId view : {WindowId::AreaMicroPlan, WindowId::RoomMicroPlan})
        if (app_.Hub.IsShowing(view))
            app_.Hub.CloseWindow(view);
    TableWindow::closeEvent(event);
}
