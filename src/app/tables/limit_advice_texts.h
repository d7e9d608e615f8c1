#pragma once

#include <array>
#include <string>
#include <vector>

struct AdvisorProgress;
struct CellDiagnosis;
struct LimitAdvice;
struct UncoverableCell;
class TDokument;
class TSzkola;

// The limits advisor's texts, shared by the duty plan window and kordat-cli;
// Windows-1250 like every text of the tables.

// The progress window's text for one report: the stage and the time.
std::string LimitAdviceProgressText(const AdvisorProgress& progress);

// What the advice is about: "Puste komórki w zaznaczeniu: 246; do objęcia
// przy wyższych limitach: 67 (tylko pełni kandydaci)".
std::string LimitAdviceScope(const LimitAdvice& advice);

// The one-line total: "Podnieś limity 9 nauczycielom o łącznie 6 dyżurów i
// 310 minut, a pokrycie wzrośnie z 46 do 151 komórek", or why nothing needs
// to change, with whether the proposal is proven optimal or, when not, the
// gap of the first objective left unproven.
std::string LimitAdviceSummary(const LimitAdvice& advice);

// The line after the proposal was accepted: "Podniesiono limity 9
// nauczycielom o łącznie 6 dyżurów i 310 minut i wypełniono 105 komórek."
std::string LimitAdviceAppliedText(const LimitAdvice& advice);

// The proposal as a table: a header row, then per teacher his name, the
// count limit now, proposed and his duties after, the minutes limit now,
// proposed and his minutes after.
using LimitAdviceRow = std::array<std::string, 7>;
std::vector<LimitAdviceRow> LimitAdviceTable(const TSzkola& school, const LimitAdvice& advice);

// The rules that exclude every teacher from a cell nobody can take, or, when
// no single rule does, each rule with how many it excludes.
std::string UncoverableCellRules(const CellDiagnosis& diagnosis);

// The heading of the cells nobody can take, and one line per cell: the
// area, the moment and UncoverableCellRules.
std::string UncoverableHeading();
std::string UncoverableCellLine(const TDokument& doc, const UncoverableCell& cell);
