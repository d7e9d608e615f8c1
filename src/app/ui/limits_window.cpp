/*
 * The "Limity dyżurów" window. Build adds the print and close buttons to the pane and wires
 * LimitsTable's two callbacks to the hub. Choosing a teacher in the table shows the micro plan
 * that matches the mode. Moving the cursor refreshes any of those micro plans that are already
 * showing, and closing the window also closes the teacher's micro plan.
 */
#include "app/ui/limits_window.h"

#include "app/dokument.h"
#include "app/ui/table_pane.h"
#include "app/ui/tool_buttons.h"
#include "app/ui/window_hub.h"
#include "grid/ui/cell_edi_widget.h"
#include "model/indices.h"
#include "platform/qt/qt_text.h"

#include <QCloseEvent>
#include <QHBoxLayout>

namespace {

// The micro plans the limits window opens, by mode: the teacher's lessons
// ("Mikroplan"), his duties and bans ("Gdzie dyżuruje?").
MicroPlanKind MicroPlanOfMode(int mode)
{
    // Only TeacherLessons maps to the lessons view; every other mode, TeacherDuties included, maps
    // to WhereOnDuty.
    return mode == MicroPlanMode::TeacherLessons ? MicroPlanKind::TeacherLessons : MicroPlanKind::WhereOnDuty;
}

} // namespace

Tffdnaucz::Tffdnaucz(AppContext& app, QWidget* parent)
    : TableWindow(app, HelpContextId, WindowId::Limits, parent), table_(app.Doc, app.Hub.Typing())
{
    setWindowTitle(ToQString(table_.Title()));
}

void Tffdnaucz::Build()
{
    QHBoxLayout& tools = BuildPane(40, false);
    WindowHub& hub = app_.Hub;
    AddToolButton(tools, StandardGlyph(QStyle::SP_FileDialogContentsView), "Drukuj", [this] { pane_->ShowPreview(); });
    AddToolButton(tools, CloseGlyph(), "Koniec", [this] { close(); });
    tools.addStretch();

    // Calls the hub's micro-plan slot for the mode's kind with the teacher and no moment. It
    // captures the hub by reference, and the hub outlives every window.
    const auto show = [&hub](int mode, int teacher) {
        CallSlot(hub.Duty.ShowMicroPlan[static_cast<std::size_t>(MicroPlanOfMode(mode))], mode, teacher,
                 NoMoment);
    };
    table_.ShowMicroPlan = show;
    // Open views follow the cursor's teacher; the grid keeps the focus.
    table_.CursorTeacher = [this, &hub, show](int teacher) {
        // The two modes are checked separately, so both views can follow the cursor at once. The
        // grid takes the focus back after each one.
        for (const int mode : {MicroPlanMode::TeacherLessons, MicroPlanMode::TeacherDuties})
            if (hub.IsShowing(MicroPlanWindowId(MicroPlanOfMode(mode)))) {
                show(mode, teacher);
                GridWidget()->setFocus();
            }
    };
}

void Tffdnaucz::closeEvent(QCloseEvent* event)
{
    // Only the teacher's micro plan is closed here; the WhereOnDuty view stays open.
    if (app_.Hub.IsShowing(WindowId::TeacherMicroPlan))
        app_.Hub.CloseWindow(WindowId::TeacherMicroPlan);
    TableWindow::closeEvent(event);
}
