/*
 * Converts between calendar dates and OLE Automation day numbers by way of a day count from
 * 1970-01-01. EncodeDate checks the date and subtracts the OLE epoch's count; DecodeDate floors
 * the value and adds that count back before splitting it into year, month and day. DayOfWeek works
 * on the same day numbers, and TodayOleDate produces one from the local clock. A fraction of a day
 * is dropped wherever a value is read here.
 */
#include "model/dates.h"

#include <cmath>
#include <ctime>

namespace {

// Days from 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
long long DaysFromCivil(long long y, unsigned m, unsigned d)
{
    // Counting years from March puts 29 February at the end of a year. For example, (1970, 1, 1)
    // becomes day 306 of year 1969, and the whole sum comes to 0.
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

void CivilFromDays(long long z, int& year, int& month, int& day)
{
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long y = static_cast<long long>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(y + (month <= 2));
}

// OLE day 0 is 1899-12-30.
const long long OleEpoch = DaysFromCivil(1899, 12, 30);

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

} // namespace

double TodayOleDate()
{
    const std::time_t now = std::time(nullptr);
    std::tm local {};
    localtime_r(&now, &local);
    return static_cast<double>(DaysFromCivil(local.tm_year + 1900, static_cast<unsigned>(local.tm_mon + 1),
                                   static_cast<unsigned>(local.tm_mday))
        - OleEpoch);
}

double EncodeDate(int year, int month, int day)
{
    static const int monthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1)
        throw DateConversionError("invalid date");
    // Only February gains a day. 1900 is not a leap year, so EncodeDate(1900, 2, 29) throws, while
    // 2000-02-29 is accepted.
    const int last = monthDays[month - 1] + (month == 2 && IsLeap(year) ? 1 : 0);
    if (day > last)
        throw DateConversionError("invalid date");
    return static_cast<double>(DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) - OleEpoch);
}

void DecodeDate(double date, int& year, int& month, int& day)
{
    // Flooring keeps the day of a value that carries a time. For example, -0.5 gives day -1, which
    // is 1899-12-29, not day 0.
    CivilFromDays(static_cast<long long>(std::floor(date)) + OleEpoch, year, month, day);
}

int DayOfWeek(double date)
{
    // Day 0 was a Saturday.
    const long long d = static_cast<long long>(std::floor(date));
    // Shifted so that day 0 gives 7: d = 0 gives ((0 + 6) % 7) + 1 = 7, and d = -1 gives ((6 + 6)
    // % 7) + 1 = 6, a Friday. The first % 7 + 7 keeps negative days positive.
    return static_cast<int>(((d % 7 + 7) % 7 + 6) % 7) + 1;
}

