#include "app/ui/areas_window.h"

#include "app/dokument.h"
#include "app/ui/editor_toolbar.h"
#include "app/ui/room_picker_dialog.h"
#include "app/ui/window_hub.h"
#include "grid/ui/cell_edi_widget.h"
#include "platform/qt/qt_text.h"
#include "widgets/tkolor.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QStatusBar>
#include <QToolButton>

namespace {

constexpr int NoMoment = 10000;

} // namespace

Tffdrejon::Tffdrejon(AppContext& app, Tffdodaj& picker, QWidget* parent)
    : TableWindow(app, HelpContextId, WindowId::Areas, table_, parent), picker_(picker),
      table_(app.Doc, app.Hub.Typing())
{
    setWindowTitle(ToQString(table_.Title()));
}

void Tffdrejon::Build()
{
    QHBoxLayout& tools = AddToolbar(40);
    WindowHub& hub = app_.Hub;
    if (hub.SavePlan)
        SpeedButton1 = AddToolButton(tools, SaveGlyph(), "Zapisz", [&hub] { hub.SavePlan(); });
    SpeedButton2 = AddToolButton(tools, StandardGlyph(QStyle::SP_FileDialogNewFolder), "Dodaj rejon", [this] {
        table_.AddArea(Grid());
        CellEdi1->setFocus();
    });
    SpeedButton3 = AddToolButton(tools, StandardGlyph(QStyle::SP_TrashIcon), "Usuń rejon", [this] {
        table_.RemoveArea(Grid());
        CellEdi1->setFocus();
    });
    if (hub.Grids.ShowPreview)
        SpeedButton4 = AddToolButton(tools, StandardGlyph(QStyle::SP_FileDialogContentsView), "Drukuj",
                                     [this, &hub] { hub.Grids.ShowPreview(Grid(), FromQString(windowTitle()), this); });
    SpeedButton5 = AddToolButton(tools, CloseGlyph(), "Koniec", [this] { close(); });
    Kolor1 = new TKolor(this);
    Kolor1->setFixedSize(95, 28);
    Kolor1->OnAkcja = [this](TKolor&, TColor colour) { table_.SetColour(Grid(), colour); };
    tools.addWidget(Kolor1);
    tools.addStretch();

    table_.PickRooms = [this](TUCharWektor& rooms) { return picker_.PickRooms(rooms); };
    auto& microPlans = hub.Duty.ShowMicroPlan;
    table_.ShowAreaMicroPlan = [&microPlans](int area) {
        CallSlot(microPlans[static_cast<std::size_t>(MicroPlanKind::AreaDuties)], MicroPlanMode::AreaDuties, area, NoMoment);
    };
    table_.ShowRoomMicroPlan = [&microPlans](int room) {
        CallSlot(microPlans[static_cast<std::size_t>(MicroPlanKind::RoomLessons)], MicroPlanMode::RoomLessons, room, NoMoment);
    };
    table_.ShowStatus = [this](const std::string& rooms) { StatusBar1->showMessage(ToQString(rooms)); };
    CellEdi1 = AddGrid(true, true);
    StatusBar1 = statusBar_;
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
    for (const WindowId view : {WindowId::AreaMicroPlan, WindowId::RoomMicroPlan})
        if (app_.Hub.IsShowing(view))
            app_.Hub.CloseWindow(view);
    TableWindow::closeEvent(event);
}
