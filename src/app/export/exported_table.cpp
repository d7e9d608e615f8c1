/*
 * Lists the exportable tables with the parameters each takes, and builds one for export.
 * ExportedTable copies the window's grid, creates the table object for the window, binds it to the
 * copy, shows it with the given parameters and keeps its title. It owns the table, the helper
 * editor the editable tables need and any duty plan used for loads, so they live as long as the
 * export.
 */
#include "app/export/exported_table.h"

#include "app/dokument.h"
#include "app/tables/areas_table.h"
#include "app/tables/duty_plan_table.h"
#include "app/tables/limits_table.h"
#include "app/tables/micro_plan_table.h"
#include "app/tables/mini_edi.h"
#include "app/tables/moments_table.h"
#include "app/tables/statistics_table.h"
#include "app/tables/teachers_duty_plan_table.h"

using P = ExportParam;

const std::vector<ExportTableKind>& ExportTables()
{
    // Each entry gives the table's name, the window whose grid and table code it uses, and the
    // parameters that select what it shows.
    static const std::vector<ExportTableKind> tables = {
        {"duty-plan", WindowId::DutyPlan, {}},
        {"moments", WindowId::Moments, {}},
        {"areas", WindowId::Areas, {}},
        {"limits", WindowId::Limits, {}},
        {"teacher-micro", WindowId::TeacherMicroPlan, {P::Teacher}},
        {"area-micro", WindowId::AreaMicroPlan, {P::Area}},
        {"room-micro", WindowId::RoomMicroPlan, {P::Room}},
        {"who", WindowId::WhoIsOnDuty, {P::Area, P::Moment}},
        {"where", WindowId::WhereOnDuty, {P::Teacher, P::Moment}},
        {"teachers-plan", WindowId::TeachersDutyPlan, {}},
        {"statistics", WindowId::Statistics, {}},
    };
    return tables;
}

const ExportTableKind* FindExportTable(std::string_view name)
{
    for (const ExportTableKind& kind : ExportTables())
        if (name == kind.Name)
            return &kind;
    return nullptr;
}

std::optional<int> ExportTableParams::Get(ExportParam param) const
{
    // Moment leaves the switch and is returned after it; a parameter that was not given stays
    // empty.
    switch (param) {
    case P::Teacher: return Teacher;
    case P::Area: return Area;
    case P::Room: return Room;
    case P::Moment: break;
    }
    return Moment;
}

namespace {

MicroPlanKind MicroKindOf(WindowId window)
{
    // The window ids from TeacherMicroPlan on are taken in order as MicroPlanKind values, so
    // TeacherMicroPlan maps to kind 0.
    return static_cast<MicroPlanKind>(static_cast<int>(window) - static_cast<int>(WindowId::TeacherMicroPlan));
}

} // namespace

ExportedTable::ExportedTable(TDokument& doc, const ExportTableKind& kind, const ExportTableParams& params)
    : grid_(doc.Okna[kind.Window].Grid), typing_(std::make_unique<TMiniEdi>())
{
    // A copy, so an export leaves the plan's own grid as it was; it shows on
    // no widget.
    grid_.SetHost(nullptr);
    // The first four tables are bound and titled after the switch. The others need their
    // parameters to show, so they return early with their own title.
    switch (kind.Window) {
    case WindowId::DutyPlan:
        table_ = std::make_unique<DutyPlanTable>(doc);
        break;
    case WindowId::Moments:
        table_ = std::make_unique<MomentsTable>(doc, *typing_);
        break;
    case WindowId::Areas:
        table_ = std::make_unique<AreasTable>(doc, *typing_);
        break;
    case WindowId::Limits:
        table_ = std::make_unique<LimitsTable>(doc, *typing_);
        break;
    case WindowId::TeachersDutyPlan: {
        auto table = std::make_unique<TeachersDutyPlanTable>(doc);
        table->Bind(grid_);
        table->Show(grid_, params.Teacher.value_or(0), params.Moment.value_or(0));
        title_ = table->Title();
        table_ = std::move(table);
        return;
    }
    case WindowId::Statistics: {
        auto table = std::make_unique<StatisticsTable>(doc);
        table->Bind(grid_);
        table->Show(grid_, params.Teacher.value_or(0));
        title_ = table->Title();
        table_ = std::move(table);
        return;
    }
    default: {
        const MicroPlanKind microKind = MicroKindOf(kind.Window);
        auto table = std::make_unique<MicroPlanTable>(doc, microKind);
        // The room micro plan takes the room, the area-duty and who-is-on-duty plans take the
        // area, and the rest take the teacher. A parameter that was not given selects index 0.
        const int index = microKind == MicroPlanKind::RoomLessons ? params.Room.value_or(0)
                          : microKind == MicroPlanKind::AreaDuties || microKind == MicroPlanKind::WhoIsOnDuty
                              ? params.Area.value_or(0)
                              : params.Teacher.value_or(0);
        const TeacherLoad* load = nullptr;
        if (microKind == MicroPlanKind::WhereOnDuty) {
            // Where-on-duty needs the teachers' duty load. A DutyPlanTable kept in dutyPlan_
            // computes it, so the pointer stays valid while the table shows.
            dutyPlan_ = std::make_unique<DutyPlanTable>(doc);
            dutyPlan_->RecomputeLoad();
            load = &dutyPlan_->Load();
        }
        table->Bind(grid_);
        table->Show(grid_, NormalMode(microKind), index, params.Moment.value_or(0), load);
        // As the window prints it: titled with what it shows.
        title_ = table->Heading().empty() ? table->Title() : table->Heading();
        table_ = std::move(table);
        return;
    }
    }
    table_->Bind(grid_);
    title_ = table_->Title();
}

ExportedTable::~ExportedTable() = default;
