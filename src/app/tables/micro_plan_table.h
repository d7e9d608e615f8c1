#pragma once

#include "app/tables/table_content.h"
#include "model/indices.h"
#include "app/window_state.h"

#include <cstdint>
#include <optional>
#include <vector>

class TCellEdi;
class TDokument;
struct TeacherLoad;
struct TTekstOczka;

// The five micro plans: a week grid (days across, lesson hours down) of one
// teacher, room or area.
enum class MicroPlanKind {
    TeacherLessons, // "Mikroplan": where a teacher teaches
    AreaDuties,     // "Mikroplan rejonu": who is on duty in an area
    RoomLessons,    // "Mikroplan sali": who teaches in a room
    WhoIsOnDuty,    // "Kto dyżuruje?": the duty plan's cursor area
    WhereOnDuty,    // "Gdzie dyżuruje?": where a teacher is on duty
};
constexpr int MicroPlanKindCount = 5;

// What a micro plan shows in every slot.
namespace MicroPlanMode {
constexpr int TeacherLessons = 0; // the room where the teacher teaches
constexpr int TeacherDuties = 1;  // the area of the teacher's duty
constexpr int RoomLessons = 2;    // the teacher teaching in the room
constexpr int AreaDuties = 3;     // the teacher on duty in the area
} // namespace MicroPlanMode

int NormalMode(MicroPlanKind kind);
WindowId MicroPlanWindowId(MicroPlanKind kind);

// Where a click in a view moves the duty plan's cursor.
struct DutyPlanTarget {
    int Area = -1; // -1: the cursor's column stays
    int Moment = 0;
};

// One micro plan. Its slot marks are taken when it is shown and stay until it
// is shown again, so it shows the state of its last opening. Cells never read
// outside the week's lists, the moments or the duty table.
class MicroPlanTable final : public TableContent {
public:
    MicroPlanTable(TDokument& doc, MicroPlanKind kind);

    void Bind(TCellEdi& grid) override;
    void Refresh(TCellEdi& grid) override;
    // The window's caption, Windows-1250.
    std::string Title() const override;

    MicroPlanKind Kind() const { return kind_; }
    int Mode() const { return mode_; }
    int Index() const { return index_; }
    // The text over the grid, Windows-1250; also a printout's title.
    const std::string& Heading() const { return heading_; }

    // Takes mode, index and moment, sizes the grid to the week and puts its
    // cursor on the moment's day and hour (the first of the week for none),
    // and with a valid index takes the heading and the slot marks. In mode 1
    // the heading carries the duty count and minutes from `dutyPlanLoad`.
    void Show(TCellEdi& grid, int mode, int index, int moment, const TeacherLoad* dutyPlanLoad);
    // The same subject taken anew from the plan after a change, the cursor
    // where it is; `clear` forgets the subject (another plan was opened), so
    // the view shows an empty week without a heading.
    void Update(TCellEdi& grid, const TeacherLoad* dutyPlanLoad, bool clear = false);

    // "Zakaz dyżurowania" is offered only for a teacher's duties.
    bool BanCommandEnabled() const { return mode_ == MicroPlanMode::TeacherDuties; }
    // "Zakaz dyżurowania": in every selected slot where the teacher has no
    // duty his duty ban is switched. Returns whether anything changed.
    bool ToggleDutyBans(TCellEdi& grid);
    // A key or a click on the cursor cell: Z switches the bans; otherwise
    // "Kto dyżuruje?" moves the duty plan to the slot's moment and "Gdzie
    // dyżuruje?" to the duty shown.
    std::optional<DutyPlanTarget> Action(TCellEdi& grid, int x, int y, std::uint16_t key);

    void CellContent(int x, int y, TTekstOczka& cell) const;
    void LeftHeader(int y, TTekstOczka& cell) const;
    void TopHeader(int x, TTekstOczka& cell) const;

private:
    // The heading and the slot marks of the subject, from the plan as it is.
    void Take(const TeacherLoad* dutyPlanLoad);
    bool IndexValid() const;
    bool MarkValid(std::uint8_t mark) const;
    int SlotAt(int x, int y) const;
    std::uint8_t MarkAt(int slot) const;
    bool ShowsBan(int slot) const;

    TDokument& doc_;
    MicroPlanKind kind_;
    int mode_;
    int index_ = NoIndex;
    int moment_ = NoMoment;
    std::string heading_;
    std::vector<std::uint8_t> marks_;
};
