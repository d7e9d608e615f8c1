#pragma once

#include "app/tables/table_content.h"
#include "duty/teacher_load.h"
#include "platform/color.h"

class TCellEdi;
class TDokument;
struct TTekstOczka;

// The load statistics ("Statystyka obciążeń nauczycieli"): one column per
// teacher; row 0 his duty count and minutes, row 1 two bar columns, blue for
// the duties and green for the minutes by five, 20 bars at most. The figures
// are the table's own copy of the load, taken when it is shown.
class StatisticsTable final : public TableContent {
public:
    static constexpr TColor CountBarColour = 0xFF0000;
    static constexpr TColor MinutesBarColour = 0x008000;

    explicit StatisticsTable(TDokument& doc) : doc_(doc) {}

    void Bind(TCellEdi& grid) override;
    void Refresh(TCellEdi& grid) override;
    std::string Title() const override;

    // Sizes the grid, puts its cursor on the teacher (where he exists) and
    // takes the load anew.
    void Show(TCellEdi& grid, int teacher);
    const TeacherLoad& Load() const { return load_; }

    void CellContent(int x, int y, TTekstOczka& cell) const;
    void LeftHeader(int y, TTekstOczka& cell) const;
    void TopHeader(int x, TTekstOczka& cell) const;
    // The bars of data cell (x, 1) painted at (x0, y0).
    void DrawBars(TCellEdi& grid, int x, int y, int x0, int y0) const;

private:
    bool HasTeacher(int x) const;

    TDokument& doc_;
    TeacherLoad load_;
};
