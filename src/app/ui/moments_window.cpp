#include "app/ui/moments_window.h"

#include "app/dokument.h"
#include "app/ui/editor_toolbar.h"
#include "app/ui/window_hub.h"
#include "platform/qt/qt_text.h"
#include "widgets/tkolor.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QToolButton>

Tffdmomenty::Tffdmomenty(AppContext& app, QWidget* parent)
    : TableWindow(app, HelpContextId, WindowId::Moments, table_, parent), table_(app.Doc, app.Hub.Typing())
{
    setWindowTitle(ToQString(table_.Title()));
}

void Tffdmomenty::Build()
{
    QHBoxLayout& tools = AddToolbar(42);
    WindowHub& hub = app_.Hub;
    if (hub.SavePlan)
        SpeedButton1 = AddToolButton(tools, SaveGlyph(), "Zapisz", [&hub] { hub.SavePlan(); });
    SpeedButton2 = AddToolButton(tools, StandardGlyph(QStyle::SP_FileDialogListView), "Jak w planie lekcji",
                                 [this] { table_.NameAsInTimetable(Grid()); });
    if (hub.Grids.ShowPreview)
        SpeedButton3 = AddToolButton(tools, StandardGlyph(QStyle::SP_FileDialogContentsView), "Drukuj",
                                     [this, &hub] { hub.Grids.ShowPreview(Grid(), FromQString(windowTitle()), this); });
    SpeedButton4 = AddToolButton(tools, CloseGlyph(), "Koniec", [this] { close(); });
    Kolor1 = new TKolor(this);
    Kolor1->setFixedSize(95, 28);
    Kolor1->OnAkcja = [this](TKolor&, TColor colour) { table_.SetColour(Grid(), colour); };
    tools.addWidget(Kolor1);
    tools.addStretch();
    CellEdi1 = AddGrid(true, true);
}

void Tffdmomenty::changeEvent(QEvent* event)
{
    // Leaving the window after changes: the duty plan shows the new names,
    // lengths and colours.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow() && app_.Doc.Ogolne().Modified)
        app_.Doc.Okna[WindowId::DutyPlan].Grid.OdswiezAll();
    TableWindow::changeEvent(event);
}
