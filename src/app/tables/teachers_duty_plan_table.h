#pragma once

#include "app/tables/micro_plan_table.h"
#include "app/tables/table_content.h"

#include <optional>

class TCellEdi;
class TDokument;
struct TTekstOczka;

// The teachers' duty plan ("Plan dyżurów nauczycieli"): teachers across,
// moments down; a cell names the area where the teacher is on duty, on the
// area's colour. Computed at every paint.
class TeachersDutyPlanTable final : public TableContent {
public:
    explicit TeachersDutyPlanTable(TDokument& doc) : doc_(doc) {}

    void Bind(TCellEdi& grid) override;
    void Refresh(TCellEdi& grid) override;
    std::string Title() const override;

    // Sizes the grid and puts its cursor on the teacher and the moment, each
    // where it exists.
    void Show(TCellEdi& grid, int teacher, int moment);
    // A left click on the cursor cell: the duty it shows.
    std::optional<DutyPlanTarget> Action(int x, int y, std::uint16_t key, int button) const;

    void CellContent(int x, int y, TTekstOczka& cell) const;
    void LeftHeader(int y, TTekstOczka& cell) const;
    void TopHeader(int x, TTekstOczka& cell) const;

private:
    TDokument& doc_;
};
