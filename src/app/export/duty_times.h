#pragma once

#include <optional>
#include <string>
#include <string_view>

class TDyzurowanie;
class TSzkola;

// A clock time range within a day, minutes after midnight.
struct ClockRange {
    int Start = 0;
    int End = 0;
    bool operator==(const ClockRange&) const = default;
};

// The first time range a text reads as: "7:50-8:00", "9:40 - 9:50",
// "10.35-10.55" (a hyphen or a dash between); none when it holds none or the
// times are impossible.
std::optional<ClockRange> ReadClockRange(std::string_view text);

// "7:50".
std::string ClockText(int minutes);

// The clock time of a moment (the break before its lesson slot): from the
// moment's name when it reads as a time range; otherwise from the lesson
// hour labels around it when they read as time ranges: the end of the
// previous lesson to the start of the slot's own, or, before the first
// lesson of a day, the moment's minutes before that lesson's start. None
// when neither tells.
std::optional<ClockRange> MomentClockTime(const TSzkola& school, const TDyzurowanie& duty, int moment);
