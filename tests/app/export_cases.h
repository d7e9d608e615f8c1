#pragma once

#include "app/export/exported_table.h"

#include <string>
#include <vector>

// Every table a window shows, with the numbers the sample shows it for, as
// command-line options and as parameters.
struct ExportCase {
    const char* Name;
    std::vector<std::string> Options;
    ExportTableParams Params;
};

inline const std::vector<ExportCase>& ExportCases()
{
    static const std::vector<ExportCase> cases = {
        {"duty-plan", {}, {}},
        {"moments", {}, {}},
        {"areas", {}, {}},
        {"limits", {}, {}},
        {"teacher-micro", {"--teacher", "3"}, {3, {}, {}, {}}},
        {"area-micro", {"--area", "0"}, {{}, 0, {}, {}}},
        {"room-micro", {"--room", "2"}, {{}, {}, 2, {}}},
        {"who", {"--area", "1", "--moment", "2"}, {{}, 1, {}, 2}},
        {"where", {"--teacher", "1", "--moment", "2"}, {1, {}, {}, 2}},
        {"teachers-plan", {}, {}},
        {"statistics", {}, {}},
    };
    return cases;
}
