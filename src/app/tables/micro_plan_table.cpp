/*
 * Fills one micro plan, a week grid of days by hours, for a teacher, room or area. Show or Update
 * sets the subject and calls Take, which fills marks_ with one byte per week slot: a room, area or
 * teacher index, or NoIndex. The cell, header and ban-sign callbacks then only read marks_ and the
 * document, so the view keeps the state of its last Take. ToggleDutyBans and Action handle keys on
 * the grid. The ban toggle writes a teacher's availability and records one step.
 */
#include "app/tables/micro_plan_table.h"

#include "app/dokument.h"
#include "app/tables/view_cells.h"
#include "duty/duty_queries.h"
#include "grid/cell_edi.h"
#include "model/cp1250.h"
#include "model/indices.h"
#include "platform/input.h"

#include <algorithm>


// Teacher duties for "Gdzie dyżuruje?"; both area-based kinds fall through to AreaDuties.
int NormalMode(MicroPlanKind kind)
{
    switch (kind) {
    case MicroPlanKind::TeacherLessons: return MicroPlanMode::TeacherLessons;
    case MicroPlanKind::RoomLessons: return MicroPlanMode::RoomLessons;
    case MicroPlanKind::WhereOnDuty: return MicroPlanMode::TeacherDuties;
    case MicroPlanKind::AreaDuties:
    case MicroPlanKind::WhoIsOnDuty: break;
    }
    return MicroPlanMode::AreaDuties;
}

WindowId MicroPlanWindowId(MicroPlanKind kind)
{
    // Window ids are the kind's position added to TeacherMicroPlan, so the enum's order must match
    // the window ids that follow it.
    return static_cast<WindowId>(static_cast<int>(WindowId::TeacherMicroPlan) + static_cast<int>(kind));
}

// The subject starts unset, so the first view shows no heading or marks until Show.
MicroPlanTable::MicroPlanTable(TDokument& doc, MicroPlanKind kind) : doc_(doc), kind_(kind), mode_(NormalMode(kind)) {}

std::string MicroPlanTable::Title() const
{
    switch (kind_) {
    case MicroPlanKind::TeacherLessons: return "Mikroplan";
    case MicroPlanKind::AreaDuties: return "Mikroplan rejonu";
    case MicroPlanKind::RoomLessons: return "Mikroplan sali";
    case MicroPlanKind::WhoIsOnDuty: return Utf8ToCp1250("Kto dyżuruje?");
    case MicroPlanKind::WhereOnDuty: break;
    }
    return Utf8ToCp1250("Gdzie dyżuruje?");
}

void MicroPlanTable::Bind(TCellEdi& grid)
{
    grid.OnOczko = [this](TCellEdi&, int x, int y, TTekstOczka& cell) { CellContent(x, y, cell); };
    grid.OnLeftInfo = [this](TCellEdi&, int y, TTekstOczka& cell) { LeftHeader(y, cell); };
    grid.OnTopInfo = [this](TCellEdi&, int x, TTekstOczka& cell) { TopHeader(x, cell); };
    // The ban sign is drawn on screen and in print by the same ShowsBan test.
    grid.OnGrafOczko = [this](TCellEdi& sender, int x, int y, int x0, int y0) {
        if (ShowsBan(SlotAt(x, y)))
            DrawBanSign(sender, x, y, x0, y0);
    };
    grid.OnDrukGrafOczko = [this](TCellEdi& sender, int x, int y, Canvas& canvas, const TRect& rect, int mode) {
        if (ShowsBan(SlotAt(x, y)))
            PrintBanSign(sender, y, canvas, rect, mode);
    };
    CopyShownTexts(grid);
    Refresh(grid);
}

void MicroPlanTable::Refresh(TCellEdi& grid)
{
    const TDni& week = doc_.Szkola.Dni;
    grid.SetIlx(week.DayCount());
    // Rows follow the longest day; a week without days still gets one row.
    grid.SetIly(week.DayCount() > 0 ? week.HourCount(week.LongestDay()) : 1);
    // New slots start at 0; Take overwrites every entry with NoIndex before filling.
    marks_.resize(static_cast<std::size_t>(week.SlotCount()), 0);
}

void MicroPlanTable::Show(TCellEdi& grid, int mode, int index, int moment, const TeacherLoad* dutyPlanLoad)
{
    mode_ = mode;
    index_ = index;
    moment_ = moment;
    // Moments above 9999 put the cursor on the first day and hour.
    const auto [day, hour] = moment <= 9999 ? doc_.Szkola.Dni.DayHourOf(moment) : std::pair<int, int>{0, 0};
    // The grid is sized before the cursor is placed, so the target cell exists.
    Refresh(grid);
    grid.UstawKursor(day, hour);
    Take(dutyPlanLoad);
}

void MicroPlanTable::Update(TCellEdi& grid, const TeacherLoad* dutyPlanLoad, bool clear)
{
    if (clear) {
        // Forgetting the subject makes Take leave the heading empty and every mark NoIndex.
        mode_ = NormalMode(kind_);
        index_ = NoIndex;
        moment_ = NoMoment;
    }
    Refresh(grid);
    Take(dutyPlanLoad);
    grid.OdswiezAll();
}

void MicroPlanTable::Take(const TeacherLoad* dutyPlanLoad)
{
    const TSzkola& school = doc_.Szkola;
    const TDyzurowanie& duty = doc_.Dyzurowanie;
    // Nothing of an earlier subject stays: an invalid one shows no heading and no marks.
    heading_.clear();
    std::fill(marks_.begin(), marks_.end(), NoIndex);
    if (!IndexValid())
        return;
    const int slots = school.Dni.SlotCount();
    switch (mode_) {
    case MicroPlanMode::TeacherLessons:
        heading_ = TeacherLabel(school.Nauczle[static_cast<std::size_t>(index_)]);
        for (int s = 0; s < slots; ++s)
            marks_[static_cast<std::size_t>(s)] = school.TeacherRoomAt(index_, s);
        break;
    case MicroPlanMode::TeacherDuties: {
        heading_ = TeacherLabel(school.Nauczle[static_cast<std::size_t>(index_)]);
        const auto t = static_cast<std::size_t>(index_);
        // The load is used only when both of its lists cover this teacher, giving, e.g., "Jan
        // Nowak (3 razy, 90 minut) ".
        if (dutyPlanLoad && t < dutyPlanLoad->DutyCount.size() && t < dutyPlanLoad->DutyMinutes.size())
            heading_ += "(" + std::to_string(dutyPlanLoad->DutyCount[t]) + " razy, "
                + std::to_string(dutyPlanLoad->DutyMinutes[t]) + " minut) ";
        for (int s = 0; s < slots; ++s)
            marks_[static_cast<std::size_t>(s)] = static_cast<std::uint8_t>(AreaOfTeacherAt(duty, index_, s));
        break;
    }
    case MicroPlanMode::RoomLessons:
        heading_ = school.Sale[static_cast<std::size_t>(index_)].Name + " ";
        for (int s = 0; s < slots; ++s)
            marks_[static_cast<std::size_t>(s)] = school.RoomTeacherAt(index_, s);
        break;
    default:
        // Areas use the default branch, which covers the AreaDuties mode.
        heading_ = duty.Rejony[static_cast<std::size_t>(index_)].Name + " ";
        for (int s = 0; s < slots; ++s)
            marks_[static_cast<std::size_t>(s)] = TeacherAt(school, duty, index_, s);
        break;
    }
}

bool MicroPlanTable::IndexValid() const
{
    // Also rejects NoIndex when it is negative, before any list is indexed.
    if (index_ < 0)
        return false;
    switch (mode_) {
    case MicroPlanMode::TeacherLessons:
    case MicroPlanMode::TeacherDuties: return index_ < doc_.Szkola.TeacherCount();
    case MicroPlanMode::RoomLessons: return index_ < doc_.Szkola.RoomCount();
    default: return index_ < doc_.Dyzurowanie.AreaCount();
    }
}

bool MicroPlanTable::MarkValid(std::uint8_t mark) const
{
    // Any byte at or above NoIndex means "nothing here", so it is never looked up.
    if (mark >= NoIndex)
        return false;
    switch (mode_) {
    case MicroPlanMode::TeacherLessons: return mark < doc_.Szkola.RoomCount();
    case MicroPlanMode::TeacherDuties: return mark < doc_.Dyzurowanie.AreaCount();
    default: return mark < doc_.Szkola.TeacherCount();
    }
}

int MicroPlanTable::SlotAt(int x, int y) const
{
    const TDni& week = doc_.Szkola.Dni;
    // Columns past the last day have no slot.
    if (x < 0 || y < 0 || x >= week.DayCount())
        return NoMoment;
    return week.SlotOf(x, y);
}

std::uint8_t MicroPlanTable::MarkAt(int slot) const
{
    // Slots outside marks_ read as empty, so a grid larger than the last Take shows dots.
    return slot >= 0 && static_cast<std::size_t>(slot) < marks_.size() ? marks_[static_cast<std::size_t>(slot)] : NoIndex;
}

bool MicroPlanTable::ShowsBan(int slot) const
{
    if (slot == NoMoment || !IndexValid())
        return false;
    // A teacher's own bans show in his duty view; in an area view, a ban entry in the duty table
    // does.
    if (mode_ == MicroPlanMode::TeacherDuties)
        return BannedAt(doc_.Szkola.Nauczle[static_cast<std::size_t>(index_)], slot);
    if (mode_ == MicroPlanMode::AreaDuties) {
        const std::uint8_t* cell = DutyCell(doc_.Dyzurowanie, index_, slot);
        return cell && *cell == EntryBan;
    }
    return false;
}

void MicroPlanTable::CellContent(int x, int y, TTekstOczka& cell) const
{
    const int s = SlotAt(x, y);
    // Positions outside the week show dots, while a missing subject leaves cells blank.
    if (s == NoMoment) {
        ShowDots(cell);
        return;
    }
    if (!IndexValid())
        return;
    const std::uint8_t mark = MarkAt(s);
    if (!MarkValid(mark)) {
        ShowDots(cell);
        return;
    }
    const TSzkola& school = doc_.Szkola;
    switch (mode_) {
    case MicroPlanMode::TeacherLessons: cell.SetCellText(0, school.Sale[mark].Name); break;
    case MicroPlanMode::TeacherDuties: cell.SetCellText(0, doc_.Dyzurowanie.Rejony[mark].Name); break;
    default: cell.SetCellText(0, TeacherLabel(school.Nauczle[mark])); break;
    }
}

void MicroPlanTable::LeftHeader(int y, TTekstOczka& cell) const
{
    const TDni& week = doc_.Szkola.Dni;
    // Hour labels come from the longest day, the one whose hours fill every row.
    if (week.DayCount() == 0 || y < 0 || y >= week.HourCount(week.LongestDay())) {
        ShowDots(cell);
        return;
    }
    if (mode_ == MicroPlanMode::TeacherLessons) {
        // Lesson plans label rows with hour labels; the duty modes use the duty moment of the
        // longest day's slot, with dots past the last moment.
        cell.SetCellText(0, week.Days[static_cast<std::size_t>(week.LongestDay())].Hours[static_cast<std::size_t>(y)].Label);
        return;
    }
    const int s = week.SlotOf(week.LongestDay(), y);
    if (s >= doc_.Dyzurowanie.MomentCount())
        ShowDots(cell);
    else
        cell.SetCellText(0, doc_.Dyzurowanie.Momenty[static_cast<std::size_t>(s)].Name);
}

void MicroPlanTable::TopHeader(int x, TTekstOczka& cell) const
{
    const TDni& week = doc_.Szkola.Dni;
    if (x < 0 || x >= week.DayCount())
        return;
    cell.SetCellText(0, DayName(x));
    // The header takes the day's colour.
    cell.SetAllColors(week.Days[static_cast<std::size_t>(x)].Colour);
}

bool MicroPlanTable::ToggleDutyBans(TCellEdi& grid)
{
    if (mode_ != MicroPlanMode::TeacherDuties || !IndexValid())
        return false;
    TNaucz& teacher = doc_.Szkola.Nauczle[static_cast<std::size_t>(index_)];
    bool changed = false;
    // Walks every selected cell, so one command can switch many slots.
    grid.ini_sel_iterator(0);
    int x = 0;
    int y = 0;
    while (grid.sel_iterator(x, y)) {
        const int s = SlotAt(x, y);
        // Slots where he is on duty keep their bans.
        if (s == NoMoment || MarkAt(s) != NoIndex || static_cast<std::size_t>(s) >= teacher.Availability.Size())
            continue;
        std::uint8_t& ban = teacher.Availability[static_cast<std::size_t>(s)].Mark;
        // Any nonzero mark counts as a ban; a toggle stores 0 or 1.
        ban = ban != 0 ? 0 : 1;
        grid.OdswiezCell(x, y);
        changed = true;
    }
    // One step for the whole selection, and none when nothing changed.
    if (changed)
        doc_.CommitStep(Utf8ToCp1250("Zakaz dyżuru"));
    return changed;
}

std::optional<DutyPlanTarget> MicroPlanTable::Action(TCellEdi& grid, int x, int y, std::uint16_t key)
{
    // Z is handled in every mode; ToggleDutyBans does nothing outside teacher duties.
    if (key == VirtualKey::Z) {
        ToggleDutyBans(grid);
        return std::nullopt;
    }
    const int s = SlotAt(x, y);
    if (s == NoMoment)
        return std::nullopt;
    if (kind_ == MicroPlanKind::WhoIsOnDuty)
        return DutyPlanTarget{-1, s};
    // Only a slot holding a valid area moves the duty plan to that area.
    if (kind_ == MicroPlanKind::WhereOnDuty && MarkValid(MarkAt(s)))
        return DutyPlanTarget{MarkAt(s), s};
    return std::nullopt;
}
