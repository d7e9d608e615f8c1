#include "app/ui/limits_window.h"

#include "app/dokument.h"
#include "app/ui/editor_toolbar.h"
#include "app/ui/window_hub.h"
#include "grid/ui/cell_edi_widget.h"
#include "platform/qt/qt_text.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QToolButton>

namespace {

// The micro plans the limits window opens, by mode: 0 the teacher's lessons
// ("Mikroplan"), 1 his duties and bans ("Gdzie dyżuruje?").
WindowId MicroPlanOfMode(int mode) { return mode == 0 ? WindowId::TeacherMicroPlan : WindowId::WhereOnDuty; }

} // namespace

Tffdnaucz::Tffdnaucz(AppContext& app, QWidget* parent)
    : TableWindow(app, HelpContextId, WindowId::Limits, table_, parent), table_(app.Doc, app.Hub.Typing())
{
    setWindowTitle(ToQString(table_.Title()));
}

void Tffdnaucz::Build()
{
    QHBoxLayout& tools = AddToolbar(40);
    WindowHub& hub = app_.Hub;
    if (hub.ShowPreview)
        SpeedButton1 = AddToolButton(tools, StandardGlyph(QStyle::SP_FileDialogContentsView), "Drukuj",
                                     [this, &hub] { hub.ShowPreview(Grid(), "Merin"); });
    SpeedButton2 = AddToolButton(tools, CloseGlyph(), "Koniec", [this] { close(); });
    tools.addStretch();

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
    CellEdi1 = AddGrid(false, false);
}

void Tffdnaucz::closeEvent(QCloseEvent* event)
{
    app_.Hub.CloseWindow(WindowId::TeacherMicroPlan);
    TableWindow::closeEvent(event);
}
