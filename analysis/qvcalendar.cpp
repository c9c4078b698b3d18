/*
 * Converts dates to and from a day count since 1970-01-01, and derives weekdays, day offsets and
 * the n-th weekday of a month from that count. Parsing and formatting handle the fixed YYYY-MM-DD
 * form, and the year limits are applied only by IsValidDate, which ParseIsoDate calls.
 */
#include "qvcalendar.h"

#include <cstdio>

namespace qv {

bool QVDate::operator<(const QVDate& o) const
{
    if (year != o.year)
        return year < o.year;
    if (month != o.month)
        return month < o.month;
    return day < o.day;
}

int DaysInMonth(int year, int month)
{
    static const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 0;
    // Gregorian leap rule: 2000 is a leap year, 1900 and 2100 are not.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}

bool IsValidDate(const QVDate& d)
{
    // An out-of-range month makes DaysInMonth return 0, so the day test fails without a separate
    // month check.
    return d.year >= kFirstYear && d.year <= kLastYear && d.day >= 1 && d.day <= DaysInMonth(d.year, d.month);
}

// The civil-from-days and days-from-civil algorithms on the proleptic
// Gregorian calendar, with years counted from March so that the leap day
// comes last.
long DayNumber(const QVDate& d)
{
    const long y = d.year - (d.month <= 2 ? 1 : 0);
    const long era = (y >= 0 ? y : y - 399) / 400;
    const long yoe = y - era * 400;
    const long mp = (d.month + 9) % 12;
    const long doy = (153 * mp + 2) / 5 + d.day - 1;
    const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // Worked example: 1970-01-01 gives y = 1969, era 4, yoe 369, mp 10, doy 306, doe 135080, and 4
    // * 146097 + 135080 - 719468 = 0.
    return era * 146097 + doe - 719468;
}

QVDate DateOfDay(long z)
{
    z += 719468;
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const long doe = z - era * 146097;
    const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long mp = (5 * doy + 2) / 153;
    QVDate d;
    d.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    d.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    d.year = static_cast<int>(yoe + era * 400 + (d.month <= 2 ? 1 : 0));
    return d;
}

QVDate AddDays(const QVDate& d, long days) { return DateOfDay(DayNumber(d) + days); }

int WeekDay(const QVDate& d)
{
    const long n = DayNumber(d); // 1970-01-01 was a Thursday
    // The extra + 7 keeps the result non-negative for days before 1970: n = -1 gives (-1 + 11) % 7
    // = 3, Wednesday.
    return static_cast<int>(((n % 7) + 7 + 4) % 7);
}

QVDate MondayOnOrBefore(const QVDate& d) { return AddDays(d, -((WeekDay(d) + 6) % 7)); }

QVDate NthWeekDay(int year, int month, int weekDay, int n)
{
    // Any negative n is taken as the last weekday, counted back from the month's final day.
    if (n < 0) {
        const QVDate last{year, month, DaysInMonth(year, month)};
        return AddDays(last, -((WeekDay(last) - weekDay + 7) % 7));
    }
    const QVDate first{year, month, 1};
    // Example: the second Monday (1) of a month that starts on a Thursday (4) is day 1 + (1 - 4 +
    // 7) % 7 + 7 = 12.
    return AddDays(first, (weekDay - WeekDay(first) + 7) % 7 + 7L * (n - 1));
}

std::optional<QVDate> ParseIsoDate(std::string_view text)
{
    // The shape is checked first, so every index the digit reader touches lies within the ten
    // characters.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    auto number = [&](std::size_t from, std::size_t count, int& out) {
        out = 0;
        for (std::size_t i = from; i < from + count; ++i) {
            if (text[i] < '0' || text[i] > '9')
                return false;
            out = out * 10 + (text[i] - '0');
        }
        return true;
    };
    QVDate d;
    if (!number(0, 4, d.year) || !number(5, 2, d.month) || !number(8, 2, d.day) || !IsValidDate(d))
        return std::nullopt;
    return d;
}

std::string FormatIsoDate(const QVDate& d)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", d.year, d.month, d.day);
    return buf;
}

const char* WeekDayName(int weekDay)
{
    static const char* const names[7] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    return weekDay >= 0 && weekDay < 7 ? names[weekDay] : "";
}

} // namespace qv
