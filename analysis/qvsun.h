#pragma once
// Sunrise and sunset at the site, in the site's local clock time: the time
// zone of the Date/Time page and, when daylight saving time is observed, the
// North American rule in force since 2007.

#include <optional>
#include <string>

#include "qvcalendar.h"
#include "qvrecord.h"

namespace qv {

// The site's offset from GMT in minutes, from a stored TIME_ZONE as the
// Date/Time page reads it; none for a value that page cannot show.
std::optional<int> ZoneOffsetMinutes(int timeZone);

// Daylight saving time on `d` by the North American rule since 2007: from
// the second Sunday of March to the day before the first Sunday of November.
// The switches happen at 2 AM, so sunrise and sunset of the first Sunday are
// in daylight time and those of the last one in standard time.
bool IsDaylightSaving(const QVDate& d);

// The site's local clock on one day: minutes east of GMT, and whether
// daylight saving time is in force. Invalid when the time zone is.
struct QVLocalClock {
    bool valid = false;
    int utcOffset = 0;
    bool dst = false;
};
QVLocalClock LocalClock(const QVPrefs& prefs, const QVDate& d);

// Sunrise and sunset of one local day in minutes after its midnight. A day
// on which the sun stays up (or down) has neither; near those seasons a day
// may have only one of them.
struct QVSunDay {
    enum Polar { Normal, AlwaysUp, AlwaysDown };
    std::optional<int> sunrise;
    std::optional<int> sunset;
    Polar polar = Normal;
};

// The sun's rise and set (upper limb on the horizon, refraction included:
// altitude -0.833 degrees) at latitude/longitude in degrees (north and east
// positive) on local date `d` whose clock is `utcOffset` minutes east of GMT.
// Coordinates outside the globe give no times.
QVSunDay SunTimes(double latitude, double longitude, const QVDate& d, int utcOffset);

// The same for the site of a configuration on one day; no times without a
// valid time zone or with coordinates out of range.
QVSunDay SiteSunTimes(const QVPrefs& prefs, const QVDate& d);

} // namespace qv
