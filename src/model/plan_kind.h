#pragma once

// The two kinds of plan file. Every section reader receives the kind.
constexpr int TimetableFile = 1;
constexpr int DutyPlanFile = 5;

// The version byte written by Save: the newest layout of every section.
constexpr signed char CurrentPlanVersion = 102;
constexpr signed char OldestPlanVersion = 60;
