#pragma once

#include <array>
#include <string>
#include <vector>

struct CellDiagnosis;
struct LimitAdvice;
class TSzkola;

// The limits advisor's texts, shared by the duty plan window and kordat-cli;
// Windows-1250 like every text of the tables.

// The one-line total: "Podnieś limity 9 nauczycielom o łącznie 6 dyżurów i
// 310 minut, a pokrycie wzrośnie z 46 do 151 komórek", or why nothing needs
// to change, with whether the proposal is proven optimal.
std::string LimitAdviceSummary(const LimitAdvice& advice);

// The proposal as a table: a header row, then per teacher his name, the
// count limit now, proposed and his duties after, the minutes limit now,
// proposed and his minutes after.
using LimitAdviceRow = std::array<std::string, 7>;
std::vector<LimitAdviceRow> LimitAdviceTable(const TSzkola& school, const LimitAdvice& advice);

// The rules that exclude every teacher from a cell nobody can take, or, when
// no single rule does, each rule with how many it excludes.
std::string UncoverableCellRules(const CellDiagnosis& diagnosis);
