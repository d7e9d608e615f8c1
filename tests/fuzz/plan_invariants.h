#pragma once

#include <string>

class TDokument;

// What must hold of a document after any sequence of user actions or any
// input read into it. Each returns the first violation in words, or an empty
// text when everything holds.

// The duty data fits the week and the areas, and every duty cell holds a
// teacher of the school, NoIndex or EntryBan.
std::string DutyDataViolation(const TDokument& doc);
// The duty data holds, and the plan saves to a file that loads back with the
// same duty data and saves to the same bytes.
std::string PlanInvariantViolation(const TDokument& doc);
