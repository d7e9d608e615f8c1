#pragma once

#include "app/window_state.h"
#include "grid/cell_edi.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class DutyPlanTable;
class TDokument;
class TMiniEdi;
class TableContent;

// The tables a window shows, by the names the command line knows them by,
// each with the window whose grid layout it takes and the numbers it needs.
enum class ExportParam { Teacher, Area, Room, Moment };

struct ExportTableKind {
    const char* Name;
    WindowId Window;
    std::vector<ExportParam> Needs;
};

const std::vector<ExportTableKind>& ExportTables();
// The table of that name, or null.
const ExportTableKind* FindExportTable(std::string_view name);

// The numbers a table is shown for (a teacher, an area, a room, a moment).
struct ExportTableParams {
    std::optional<int> Teacher;
    std::optional<int> Area;
    std::optional<int> Room;
    std::optional<int> Moment;

    std::optional<int> Get(ExportParam param) const;
};

// One table ready to be written: a copy of its window's grid as the plan
// keeps it (fonts, colours, widths, fixed rows and columns), with the
// window's own table content bound to it. The parameters must lie inside
// the plan; the document must outlive the table.
class ExportedTable {
public:
    ExportedTable(TDokument& doc, const ExportTableKind& kind, const ExportTableParams& params);
    ~ExportedTable();
    ExportedTable(const ExportedTable&) = delete;
    ExportedTable& operator=(const ExportedTable&) = delete;

    TCellEdi& Grid() { return grid_; }
    // The title a printout of the window carries (Windows-1250).
    const std::string& Title() const { return title_; }

private:
    TCellEdi grid_;
    std::unique_ptr<TMiniEdi> typing_;
    std::unique_ptr<DutyPlanTable> dutyPlan_; // the teacher load "Gdzie dyżuruje?" shows
    std::unique_ptr<TableContent> table_;
    std::string title_;
};
