#pragma once

class TMerinOdczyt;

// Blocks of timetable-program data inside the records of a timetable file;
// the duty planner reads and drops them.
void SkipBlockB1(TMerinOdczyt& r);
// Present from version 74 on.
void SkipBlockB2(TMerinOdczyt& r);
// Throws EMerinError(8) when a timetable index could not be converted.
void RequireIndex(bool converted);
