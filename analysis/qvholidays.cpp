#include "qvholidays.h"

#include <cstdio>

namespace qv {


namespace {

constexpr int kMondayWd = 1, kThursdayWd = 4, kFridayWd = 5, kSaturdayWd = 6, kSundayWd = 0;

// The nearest weekday: a Saturday moves to the Friday before, a Sunday to
// the Monday after; a weekday stays.
QVDate Observed(const QVDate& d)
{
    switch (WeekDay(d)) {
    case kSaturdayWd: return AddDays(d, -1);
    case kSundayWd: return AddDays(d, 1);
    default: return d;
    }
}

// The weekday kept for an eve whose holiday follows the next day: the eve
// itself from Monday to Thursday; on a Friday the holiday (a Saturday) is kept
// on that Friday, so the eve moves to Thursday; a Saturday eve moves to the
// Friday before, and a Sunday eve too, since the Monday is the holiday itself.
QVDate ComboEve(const QVDate& eve)
{
    switch (WeekDay(eve)) {
    case kFridayWd: return AddDays(eve, -1);
    case kSaturdayWd: return AddDays(eve, -1);
    case kSundayWd: return AddDays(eve, -2);
    default: return eve;
    }
}

std::vector<QVDate> WeekendBefore(const QVDate& monday) { return {AddDays(monday, -2), AddDays(monday, -1), monday}; }

bool InRange(const QVDate& d, const QVDate& from, const QVDate& to) { return from <= d && d <= to; }

} // namespace

std::vector<QVDate> StdHolidayDates(int bit, int year)
{
    switch (bit) {
    case 0: return {{year, 12, 31}};
    case 1: return {ComboEve({year, 12, 31})};
    case 2: return {{year, 1, 1}};
    case 3: return {Observed({year, 1, 1})};
    case 4: return {NthWeekDay(year, 1, kMondayWd, 3)};
    case 5: return {NthWeekDay(year, 2, kMondayWd, 3)};
    case 6: return {NthWeekDay(year, 5, kMondayWd, -1)};
    case 7: return {{year, 7, 4}};
    case 8: return {Observed({year, 7, 4})};
    case 9: return {NthWeekDay(year, 9, kMondayWd, 1)};
    case 10: return {NthWeekDay(year, 10, kMondayWd, 2)};
    case 11: return {{year, 11, 11}};
    case 12: return {Observed({year, 11, 11})};
    case 13: return {NthWeekDay(year, 11, kThursdayWd, 4)};
    case 14: return {AddDays(NthWeekDay(year, 11, kThursdayWd, 4), 1)};
    case 15: return {{year, 12, 24}};
    case 16: return {ComboEve({year, 12, 24})};
    case 17: return {{year, 12, 25}};
    case 18: return {Observed({year, 12, 25})};
    case 19: return WeekendBefore(NthWeekDay(year, 5, kMondayWd, -1));
    case 20: return WeekendBefore(NthWeekDay(year, 9, kMondayWd, 1));
    default: return {};
    }
}

std::vector<QVHolidayHit> HolidaysOn(const QVRecord& rec, const QVDate& date)
{
    std::vector<QVHolidayHit> hits;
    for (const StdHoliday& h : kStdHolidays) {
        if (!((rec.AUTO_HOL.ENABLE >> h.bit) & 1u))
            continue;
        // A rule of the year before or after may land on this date (New
        // Year's Day kept on December 31).
        bool found = false;
        for (int y = date.year - 1; y <= date.year + 1 && !found; ++y)
            for (const QVDate& d : StdHolidayDates(h.bit, y))
                found = found || d == date;
        if (found)
            hits.push_back({h.name, 0});
    }
    for (int i = 0; i < kHolidayCount; ++i) {
        const QVHolidayItem& h = rec.HOLIDAY[i];
        if (h.VALID != 1)
            continue;
        const QVDate start{2000 + h.YEAR, h.DATE_RANGE[0], h.DATE_RANGE[1]};
        if (!IsValidDate(start))
            continue;
        QVDate end{start.year, h.DATE_RANGE[2], h.DATE_RANGE[3]};
        if (!IsValidDate(end))
            end = start; // no usable end: the start date alone
        else if (end < start)
            end.year += 1;
        if (!IsValidDate(end)) // 29 February of a year that has none
            end = {end.year, 2, 28};
        if (!InRange(date, start, end))
            continue;
        char label[8];
        std::snprintf(label, sizeof label, "H%02d", i + 1);
        const int holSch = h.SCHEDULE >= 1 && h.SCHEDULE <= kHolSchCount ? h.SCHEDULE - 1 : -1;
        hits.push_back({std::string(label) + " \"" + h.NAME + "\"", holSch});
    }
    return hits;
}

} // namespace qv
