#pragma once
// Calendar dates without a time zone: day numbers, weekdays, the n-th weekday
// of a month, and the YYYY-MM-DD form the tools read and write.

#include <optional>
#include <string>
#include <string_view>

namespace qv {

struct QVDate {
    int year = 2000;
    int month = 1; // 1..12
    int day = 1;   // 1..31
    bool operator==(const QVDate& o) const { return year == o.year && month == o.month && day == o.day; }
    bool operator!=(const QVDate& o) const { return !(*this == o); }
    bool operator<(const QVDate& o) const;
    bool operator<=(const QVDate& o) const { return !(o < *this); }
};

// Calendar years the plan accepts; the panel stores years as 2000 + 0..99,
// the margin covers a week that reaches into the neighbouring years.
constexpr int kFirstYear = 1900;
constexpr int kLastYear = 2199;

int DaysInMonth(int year, int month); // 0 for a month outside 1..12
bool IsValidDate(const QVDate& d);    // a real date within kFirstYear..kLastYear
// Days since 1970-01-01 (negative before) and back.
long DayNumber(const QVDate& d);
QVDate DateOfDay(long dayNumber);
QVDate AddDays(const QVDate& d, long days);
int WeekDay(const QVDate& d); // 0 = Sunday .. 6 = Saturday, as the days bits count
QVDate MondayOnOrBefore(const QVDate& d);
// The n-th (1..5) given weekday of a month; n = -1 is the last one.
QVDate NthWeekDay(int year, int month, int weekDay, int n);

// "YYYY-MM-DD" with exactly that shape and a real date; anything else is none.
std::optional<QVDate> ParseIsoDate(std::string_view text);
std::string FormatIsoDate(const QVDate& d);
// "Monday" .. "Sunday" for a weekday 0 = Sunday .. 6.
const char* WeekDayName(int weekDay);

} // namespace qv
