#pragma once

#include "app/tables/table_content.h"
#include "platform/color.h"

#include <cstdint>
#include <string>

class TDokument;
class TMiniEdi;

// The moments editor's table: one row per duty moment with its name, length
// in minutes and long-break mark, the left header naming the lesson hour the
// moment comes before. Edits of one row are copied to every selected row.
class MomentsTable final : public TableContent {
public:
    static constexpr int NameLimit = 40;

    MomentsTable(TDokument& doc, TMiniEdi& typing) : doc_(doc), typing_(typing) {}

    void Bind(TCellEdi& grid) override;
    void Refresh(TCellEdi& grid) override;
    std::string Title() const override;

    // A keystroke or click on the cursor cell (x, y).
    void Edit(TCellEdi& grid, int x, int y, std::uint16_t& key, int button);
    // "Jak w planie lekcji": every selected moment named "przed " and the
    // label of its lesson hour.
    void NameAsInTimetable(TCellEdi& grid);
    // The colour picker: every selected moment takes the colour.
    void SetColour(TCellEdi& grid, TColor colour);

    // What a cell shows, as copied to the clipboard.
    std::string CellText(int x, int y) const;
    void Paste(int x, int y, const std::string& text);

private:
    int Count() const;
    // Records the change as one step of the plan's history (name in UTF-8);
    // keys typed into one cell share a group and make one step.
    void Commit(const char* name, const std::string& group = {});

    TDokument& doc_;
    TMiniEdi& typing_;
};
