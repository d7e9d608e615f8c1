#pragma once

#include <iosfwd>
#include <string>

class TDokument;

// A share as a Polish percentage with one decimal: 0.8333 → "83,3%".
std::string PercentText(double share);

// How fairly the duties follow the minutes limits: per teacher his duties and
// minutes, both limits, the share of his minutes limit in use, his part of
// all duty minutes against his limit's part of all limits; then the largest
// and smallest share and the spread between them.
void PrintFairness(const TDokument& doc, std::ostream& out);
