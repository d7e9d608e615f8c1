#pragma once

#include "app/tables/table_content.h"
#include "model/indices.h"
#include "duty/teacher_load.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class TDokument;
class TMiniEdi;

// The limits editor's table: every teacher with his weekly lessons, his two
// duty limits beside the load he holds, and his number of banned moments.
// The rows can be sorted by a column; limits cannot be lowered below the
// load, and an edit of one row is copied to every selected row.
class LimitsTable final : public TableContent {
public:
    static constexpr int MaxCount = 100;
    static constexpr int MaxMinutes = 200;

    LimitsTable(TDokument& doc, TMiniEdi& typing) : doc_(doc), typing_(typing) {}

    void Bind(TCellEdi& grid) override;
    // The window is shown again: the load is recounted, and the row order is
    // kept unless the number of teachers changed (then teacher order, key 0).
    void Refresh(TCellEdi& grid) override;
    std::string Title() const override;

    // What the window opens from a row; unset hooks open nothing. Mode 0 is
    // the teacher micro plan, 1 "Gdzie dyżuruje?".
    std::function<void(int mode, int teacher)> ShowMicroPlan;
    // The cursor moved: the teacher of its row, for views that follow it.
    std::function<void(int teacher)> CursorTeacher;

    // A keystroke or click on the cursor cell (x, y).
    void Edit(TCellEdi& grid, int x, int y, std::uint16_t& key, int button);
    // A click on a column title: the rows sorted by that column.
    void Sort(TCellEdi& grid, int key);
    int SortKey() const { return sortKey_; }
    // The teacher shown in a row, or -1 past the last teacher.
    int TeacherOfRow(int y) const;
    const TeacherLoad& Load() const { return load_; }

    std::string CellText(int x, int y);
    void Paste(int x, int y, const std::string& text);

private:
    int Count() const;

    TDokument& doc_;
    TMiniEdi& typing_;
    std::vector<int> order_;
    int sortKey_ = 0;
    TeacherLoad load_;
};
