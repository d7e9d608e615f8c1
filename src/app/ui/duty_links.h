#pragma once

#include "app/tables/micro_plan_table.h"

#include <array>
#include <functional>
#include <vector>

class ChoiceWindow;
class VariantChooser;
class WindowHub;
struct TeacherLoad;

// How the duty plan window, its two list dialogs and the views that follow
// its cursor reach each other, without any of them knowing another's class.
// Each window fills its own slots when it is created; a slot left empty (its
// window not created) makes the call do nothing.
struct DutyLinks {
    // Filled by the duty plan window.
    std::function<void()> ShowDutyPlan;
    std::function<void()> RefreshLinkedViews;
    // Repaints every cell of the duty plan (names, lengths or colours changed).
    std::function<void()> RepaintDutyPlan;
    // Puts the duty plan's cursor on (area, moment); area -1 keeps its column.
    std::function<void(int area, int moment)> MoveDutyPlanCursor;
    // The teacher load the duty plan window last computed.
    std::function<const TeacherLoad*()> DutyPlanLoad;

    // Filled by the views, each with its own.
    std::array<std::function<void(int mode, int index, int moment)>, MicroPlanKindCount> ShowMicroPlan;
    std::function<void(int teacher, int moment)> ShowTeachersDutyPlan;
    std::function<void(int teacher)> ShowLoadStatistics;

    // Filled by the views: the duty data changed, so each open view takes
    // what it shows anew from the plan.
    std::vector<std::function<void()>> DutyDataChanged;

    // The list dialogs, which the duty plan's assignment shows modally.
    VariantChooser* Variants = nullptr;
    ChoiceWindow* Choices = nullptr;
};

// Calls a slot when it is filled.
template <class Slot, class... Args>
void CallSlot(const Slot& slot, Args&&... args)
{
    if (slot)
        slot(std::forward<Args>(args)...);
}

// A list's cursor moved to `teacher`: every teacher view that is open shows
// him. The teacher micro plan and "Gdzie dyżuruje?" take `viewMoment`, the
// teachers' duty plan `listMoment`.
void ShowTeacherInOpenViews(WindowHub& hub, int teacher, int viewMoment, int listMoment);
