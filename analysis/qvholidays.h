#pragma once
// Which days are holidays: the standard holidays enabled in AUTO_HOL, each
// turned into dates by the rule its description states, and the holiday
// dates (HOLIDAY items) in use.

#include <string>
#include <vector>

#include "qvcalendar.h"
#include "qvrecord.h"
#include "qvsettingsrules.h" // the standard holiday table

namespace qv {

// The days a standard holiday selects in `year` by its rule: one day, or
// three for the weekend holidays. A weekday variant falling on a Saturday
// is kept on the Friday before, so it may fall on December 31 of the year
// before. An unknown bit selects nothing.
std::vector<QVDate> StdHolidayDates(int bit, int year);

// A holiday found on a day: its name and the holiday schedule (0..3) that
// runs on it, -1 for none. Standard holidays always run holiday schedule 1.
struct QVHolidayHit {
    std::string name; // "Thanksgiving Day", or "H03 \"Plant shutdown\""
    int holSch;
};

// Every holiday on `date`: the enabled standard holidays in list order, then
// the holiday dates in use in item order. A holiday date whose start is not a
// real date is left out; an end before the start runs into the next year.
std::vector<QVHolidayHit> HolidaysOn(const QVRecord& rec, const QVDate& date);

} // namespace qv
