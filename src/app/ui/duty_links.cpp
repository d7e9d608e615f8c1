/*
 * Passes a list cursor move on to the teacher views that are open. A view counts only when its
 * window is registered and visible, and then only its slot is called. A negative teacher does
 * nothing.
 */
#include "app/ui/duty_links.h"

#include "app/ui/window_hub.h"

namespace {

bool IsOpen(const WindowHub& hub, WindowId id)
{
    // A window the hub does not hold counts as closed.
    const QWidget* window = hub.Window(id);
    return window && window->isVisible();
}

} // namespace

void ShowTeacherInOpenViews(WindowHub& hub, int teacher, int viewMoment, int listMoment)
{
    if (teacher < 0)
        return;
    DutyLinks& links = hub.Duty;
    if (IsOpen(hub, WindowId::TeacherMicroPlan))
        CallSlot(links.ShowMicroPlan[static_cast<std::size_t>(MicroPlanKind::TeacherLessons)], MicroPlanMode::TeacherLessons, teacher, viewMoment);
    if (IsOpen(hub, WindowId::WhereOnDuty))
        CallSlot(links.ShowMicroPlan[static_cast<std::size_t>(MicroPlanKind::WhereOnDuty)], MicroPlanMode::TeacherDuties, teacher, viewMoment);
    if (IsOpen(hub, WindowId::TeachersDutyPlan))
        CallSlot(links.ShowTeachersDutyPlan, teacher, listMoment);
    if (IsOpen(hub, WindowId::Statistics))
        CallSlot(links.ShowLoadStatistics, teacher);
}
