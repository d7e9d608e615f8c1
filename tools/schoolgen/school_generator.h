#pragma once

#include "schoolgen/school_size.h"

#include "model/szkola.h"

#include <cstdint>

// A consistent Polish primary school, as a timetable program would export
// it: the week with numbered lesson hours, teachers with Polish names
// (full-timers, part-timers and staff without lessons as the size asks, in
// no particular order), classes 1a, 1b, 2a, ..., rooms, subjects with their
// weekly hours and teachers, and a lesson timetable in which the teachers', classes' and
// rooms' per-slot lists agree with each other and with the teaching rows.
// No teacher, class or room is in two places at once; pupils have no gaps
// in their day. Physical education (grades 4 to 8) and German are taught
// to the two classes of a grade together (class groups); ethics runs
// alongside a religion lesson, splitting the class between two rooms.
// Every text is Windows-1250.
//
// The same seed and size give the same school on every platform.
// Throws std::invalid_argument for a size SchoolSize::Validate refuses, and
// std::runtime_error when no timetable could be laid out for the size.
TSzkola GenerateSchool(std::uint64_t seed, const SchoolSize& size = SchoolSize::Standard());
