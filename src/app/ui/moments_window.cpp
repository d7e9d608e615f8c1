#include "app/ui/moments_window.h"

#include "app/dokument.h"
#include "app/ui/editor_toolbar.h"
#include "app/ui/window_hub.h"
#include "grid/ui/cell_edi_widget.h"
#include "platform/qt/qt_text.h"
#include "widgets/tkolor.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QShortcut>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

Tffdmomenty::Tffdmomenty(AppContext& app, QWidget* parent)
    : KordatWindow(app, HelpContextId, parent), table_(app.Doc, app.Hub.Typing())
{
    setWindowTitle(ToQString(table_.Title()));
    resize(294, 273);
}

TCellEdi& Tffdmomenty::Grid() { return app_.Doc.Okna[WindowId::Moments].Grid; }

void Tffdmomenty::Build()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    QHBoxLayout* tools = nullptr;
    layout->addWidget(MakeToolPanel(this, 42, tools));
    WindowHub& hub = app_.Hub;
    if (hub.SavePlanFile)
        SpeedButton1 = AddToolButton(*tools, QStyle::SP_DialogSaveButton, "Zapisz", [&hub] { hub.SavePlanFile(); });
    SpeedButton2 = AddToolButton(*tools, QStyle::SP_FileDialogListView, "Jak w planie lekcji",
                                 [this] { table_.NameAsInTimetable(Grid()); });
    if (hub.ShowPreview)
        SpeedButton3 = AddToolButton(*tools, QStyle::SP_FileDialogContentsView, "Drukuj",
                                     [this, &hub] { hub.ShowPreview(Grid(), "Merin"); });
    SpeedButton4 = AddToolButton(*tools, QStyle::SP_DialogCloseButton, "Koniec", [this] { close(); });
    Kolor1 = new TKolor(this);
    Kolor1->setFixedSize(95, 28);
    Kolor1->OnAkcja = [this](TKolor&, TColor colour) { table_.SetColour(Grid(), colour); };
    tools->addWidget(Kolor1);
    tools->addStretch();

    // Column widths and header sizes come with the grid's layout in the plan.
    TCellEdi& grid = Grid();
    table_.Bind(grid);
    TGridOptions options = grid.Options();
    options << goRangeSelect << goRowSizing << goColSizing;
    grid.SetOptions(options);
    if (hub.ShowForGrid)
        grid.OnLeftTopAkcja = [&hub](TCellEdi& g, int, TShiftState) { hub.ShowForGrid(g, true, false, false, false); };
    CellEdi1 = new TCellEdiWidget(grid, this);
    layout->addWidget(CellEdi1, 1);
    layout->addWidget(new QStatusBar(this));

    // The window sees Esc before the grid: it closes the window.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
}

void Tffdmomenty::Reload()
{
    table_.Bind(Grid());
    CellEdi1->GridReplaced();
}

void Tffdmomenty::ShowMomentsWindow()
{
    Open();
    table_.Refresh(Grid());
    Grid().OdswiezAll();
    CellEdi1->setFocus();
}

void Tffdmomenty::changeEvent(QEvent* event)
{
    // Leaving the window after changes: the duty plan shows the new names,
    // lengths and colours.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow() && app_.Doc.Ogolne().Modified)
        app_.Doc.Okna[WindowId::DutyPlan].Grid.OdswiezAll();
    KordatWindow::changeEvent(event);
}
