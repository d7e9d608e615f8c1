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
// The micro-plan modes of an area's duties and of a room's lessons.
constexpr int AreaMode = 3;
constexpr int RoomMode = 2;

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
    if (hub.SavePlanFile)
        SpeedButton1 = AddToolButton(tools, SaveGlyph(), "Zapisz", [&hub] { hub.SavePlanFile(); });
    SpeedButton2 = AddToolButton(tools, StandardGlyph(QStyle::SP_FileDialogNewFolder), "Dodaj rejon", [this] {
        table_.AddArea(Grid());
        CellEdi1->setFocus();
    });
    SpeedButton3 = AddToolButton(tools, StandardGlyph(QStyle::SP_TrashIcon), "Usuń rejon", [this] {
        table_.RemoveArea(Grid());
        CellEdi1->setFocus();
    });
    if (hub.ShowPreview)
        SpeedButton4 = AddToolButton(tools, StandardGlyph(QStyle::SP_FileDialogContentsView), "Drukuj",
                                     [this, &hub] { hub.ShowPreview(Grid(), "Merin"); });
    SpeedButton5 = AddToolButton(tools, CloseGlyph(), "Koniec", [this] { close(); });
    Kolor1 = new TKolor(this);
    Kolor1->setFixedSize(95, 28);
    Kolor1->OnAkcja = [this](TKolor&, TColor colour) { table_.SetColour(Grid(), colour); };
    tools.addWidget(Kolor1);
    tools.addStretch();

    table_.PickRooms = [this](TUCharWektor& rooms) { return picker_.PickRooms(rooms); };
    if (hub.ShowMicroPlan) {
        table_.ShowAreaMicroPlan = [&hub](int area) { hub.ShowMicroPlan(WindowId::AreaMicroPlan, AreaMode, area, NoMoment); };
        table_.ShowRoomMicroPlan = [&hub](int room) { hub.ShowMicroPlan(WindowId::RoomMicroPlan, RoomMode, room, NoMoment); };
    }
    table_.ShowStatus = [this](const std::string& rooms) { StatusBar1->showMessage(ToQString(rooms)); };
    CellEdi1 = AddGrid(true, true);
    StatusBar1 = statusBar_;
}

void Tffdrejon::changeEvent(QEvent* event)
{
    // Leaving the window after changes: the duty plan window is closed so
    // that it is rebuilt with the current areas when next opened.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow() && app_.Doc.Ogolne().Modified)
        app_.Hub.CloseWindow(WindowId::DutyPlan);
    TableWindow::changeEvent(event);
}

void Tffdrejon::closeEvent(QCloseEvent* event)
{
    app_.Hub.CloseWindow(WindowId::AreaMicroPlan);
    app_.Hub.CloseWindow(WindowId::RoomMicroPlan);
    TableWindow::closeEvent(event);
}
