#pragma once

#include "app/dokument.h"

#include <filesystem>
#include <string>

// A duty plan of a small school: a week of two days of three hours (slots
// 0-5), four teachers, two classes, three rooms, two areas ("Parter" with
// rooms 0 and 1, "Boisko" with room 2), six moments (the second of each day
// long), limits for everybody, a few duties, one entry ban, non-default
// options and window states.
TDokument SmallDutyPlan();

// Writes bytes to a file; returns its path as a string.
std::string WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);
std::vector<std::uint8_t> ReadFile(const std::filesystem::path& path);
