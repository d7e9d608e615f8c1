#include "app/ui/limits_window.h"

#include "app/dokument.h"
#include "app/ui/editor_toolbar.h"
#include "app/ui/window_hub.h"
#include "grid/ui/cell_edi_widget.h"
#include "platform/qt/qt_text.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The micro plans the limits window opens, by mode: 0 the teacher's lessons
// ("Mikroplan"), 1 his duties and bans ("Gdzie dyżuruje?").
WindowId MicroPlanOfMode(int mode) { return mode == 0 ? WindowId::TeacherMicroPlan : WindowId::WhereOnDuty; }

} // namespace

Tffdnaucz::Tffdnaucz(AppContext& app, QWidget* parent)
    : KordatWindow(app, HelpContextId, parent), table_(app.Doc, app.Hub.Typing())
{
    setWindowTitle(ToQString(table_.Title()));
    resize(427, 273);
}

TCellEdi& Tffdnaucz::Grid() { return app_.Doc.Okna[WindowId::Limits].Grid; }

void Tffdnaucz::Build()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    QHBoxLayout* tools = nullptr;
    layout->addWidget(MakeToolPanel(this, 40, tools));
    WindowHub& hub = app_.Hub;
    if (hub.ShowPreview)
        SpeedButton1 = AddToolButton(*tools, QStyle::SP_FileDialogContentsView, "Drukuj",
                                     [this, &hub] { hub.ShowPreview(Grid(), "Merin"); });
    SpeedButton2 = AddToolButton(*tools, QStyle::SP_DialogCloseButton, "Koniec", [this] { close(); });
    tools->addStretch();

    if (hub.ShowMicroPlan) {
        table_.ShowMicroPlan = [&hub](int mode, int teacher) {
            hub.ShowMicroPlan(MicroPlanOfMode(mode), mode, teacher, LimitsTable::NoMoment);
        };
        // Open views follow the cursor's teacher; the grid keeps the focus.
        table_.CursorTeacher = [this, &hub](int teacher) {
            for (const int mode : {0, 1})
                if (hub.IsShowing(MicroPlanOfMode(mode))) {
                    hub.ShowMicroPlan(MicroPlanOfMode(mode), mode, teacher, LimitsTable::NoMoment);
                    CellEdi1->setFocus();
                }
        };
    }

    TCellEdi& grid = Grid();
    table_.Bind(grid);
    TGridOptions options = grid.Options();
    options << goFixedVertLine << goFixedHorzLine << goRangeSelect << goRowSizing << goColSizing;
    grid.SetOptions(options);
    if (hub.ShowForGrid)
        grid.OnLeftTopAkcja = [&hub](TCellEdi& g, int, TShiftState) { hub.ShowForGrid(g, false, false, false, false); };
    CellEdi1 = new TCellEdiWidget(grid, this);
    layout->addWidget(CellEdi1, 1);

    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
}

void Tffdnaucz::Reload()
{
    table_.Bind(Grid());
    CellEdi1->GridReplaced();
}

void Tffdnaucz::ShowLimits()
{
    Open();
    table_.Refresh(Grid());
    CellEdi1->setFocus();
}

void Tffdnaucz::closeEvent(QCloseEvent* event)
{
    app_.Hub.CloseWindow(WindowId::TeacherMicroPlan);
    KordatWindow::closeEvent(event);
}
