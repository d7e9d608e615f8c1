#pragma once

#include <string>

class TDokument;

// What must hold of a document after any sequence of user actions or any
// input read into it: the duty data fits the week and the areas, every duty
// cell holds a teacher of the school, NoIndex or EntryBan, and the plan saves
// to a file that loads back and saves to the same bytes. Returns the first
// violation in words, or an empty text when everything holds.
std::string PlanInvariantViolation(const TDokument& doc);
