#pragma once

#include "model/colours.h"
#include "model/indices.h"
#include "model/record_list.h"
#include "model/wektor.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>

class TMerinOdczyt;
class TMerinZapis;

// One lesson hour, labelled as the timetable file names it.
struct TGodz {
    std::string Label;
    bool operator==(const TGodz&) const = default;
};

struct TDzien {
    TRecordList<TGodz> Hours;
    TColor Colour = DefaultColour;
    bool operator==(const TDzien&) const = default;
};

// The week: days with their lesson hours, and the slot numbering every other
// part of the plan uses (slots run from 0 day after day, hours in order).
class TDni {
public:
    static constexpr int MaxDays = 390;
    static constexpr int MaxSlots = 9750;

    // Five days without hours (Monday to Friday), starting today.
    TDni();

    std::array<std::int32_t, MaxDays> DayStart{};
    std::array<std::int16_t, MaxSlots> SlotDay{};
    std::array<std::int16_t, MaxSlots> SlotHour{};
    TIntWektor ActiveDays;
    double StartDate = 0; // OLE Automation date, a Monday after Recompute
    std::uint8_t ByteA = 0; // kept from the timetable file
    std::uint8_t ByteB = 0;
    std::int32_t FirstDay = -1;
    std::int32_t LastDay = -1;
    std::int32_t ActiveDayCount = 0;
    TRecordList<TDzien> Days;

    // The slot of a day's hour, or NoSlot when the day has no such hour.
    int SlotOf(int day, int hour) const;
    // (day, hour) of a slot; (0, 0) for a slot above the table.
    std::pair<int, int> DayHourOf(int slot) const;
    int ActiveDay(int i) const { return ActiveDays[static_cast<std::size_t>(i)]; }
    int SlotCount() const { return slotCount_; }
    int LongestDay() const { return longestDay_; }
    int DayCount() const { return static_cast<int>(Days.Size()); }
    int HourCount(int day) const { return static_cast<int>(Days[static_cast<std::size_t>(day)].Hours.Size()); }

    // Section 0 (both kinds), then Recompute.
    void Read(TMerinOdczyt& r, int kind);
    void Write(TMerinZapis& w) const;
    // Rebuilds the slot tables and the day range, and moves StartDate to a Monday.
    void Recompute();

    bool operator==(const TDni& other) const;

private:
    std::int32_t slotCount_ = 0;
    std::int32_t longestDay_ = 0;
};

// Polish day name of a day (modulo 7, Monday first); only the first n
// characters when n > 0. Windows-1250 text.
std::string DayName(int day, int n = 0);
