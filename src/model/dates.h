#pragma once

#include <stdexcept>

// Dates as OLE Automation dates: days since 30 December 1899, as plan files
// store them.

class DateConversionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws DateConversionError for a date that is not a valid calendar date
// (years 1 to 9999).
double EncodeDate(int year, int month, int day);
void DecodeDate(double date, int& year, int& month, int& day);
// 1 = Sunday ... 7 = Saturday.
int DayOfWeek(double date);

// Today's date by the system clock, local time.
double TodayOleDate();
