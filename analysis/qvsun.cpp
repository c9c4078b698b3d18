#include "qvsun.h"

#include <cmath>
#include <libnova/precession.h>
#include <libnova/rise_set.h>
#include <libnova/solar.h>

#include "qvtimerules.h"

namespace qv {

namespace {

constexpr double kJulianDayOf1970 = 2440587.5; // 1970-01-01 00:00 GMT
constexpr double kJulianDayJ2000 = 2451545.0;

// The sun's apparent place referred to the equinox of the date. The
// library's solar position is referred to the J2000 equinox while its rise
// and set search uses the sidereal time of the date; the precession between
// them (about 0.4 degree by 2027) would make every rise and set some two
// minutes early, so the position is carried to the date first. This is the
// solar rise/set computation with that one correction.
void SunOfDate(double jd, ln_equ_posn* position)
{
    ln_equ_posn j2000{};
    ln_get_solar_equ_coords(jd, &j2000);
    ln_get_equ_prec2(&j2000, kJulianDayJ2000, jd, position);
}
constexpr int kSundayWd = 0;

// Rounds a fraction of a day after `base` to whole minutes.
int MinutesAfter(double jd, double base) { return static_cast<int>(std::lround((jd - base) * 1440.0)); }

} // namespace

std::optional<int> ZoneOffsetMinutes(int timeZone)
{
    const int index = TimeZoneIndex(timeZone);
    if (index < 0)
        return std::nullopt;
    return (index - kTimeZoneIndexGmt) * 60;
}

bool IsDaylightSaving(const QVDate& d)
{
    const QVDate start = NthWeekDay(d.year, 3, kSundayWd, 2);
    const QVDate end = NthWeekDay(d.year, 11, kSundayWd, 1);
    return start <= d && d < end;
}

QVLocalClock LocalClock(const QVPrefs& prefs, const QVDate& d)
{
    QVLocalClock c;
    const std::optional<int> zone = ZoneOffsetMinutes(prefs.TIME_ZONE);
    if (!zone)
        return c;
    c.valid = true;
    c.dst = prefs.USE_DST != 0 && IsDaylightSaving(d);
    c.utcOffset = *zone + (c.dst ? 60 : 0);
    return c;
}

QVSunDay SunTimes(double latitude, double longitude, const QVDate& d, int utcOffset)
{
    QVSunDay day;
    if (!(std::fabs(latitude) <= 90.0) || !(std::fabs(longitude) <= 180.0) || !IsValidDate(d))
        return day;
    ln_lnlat_posn observer{longitude, latitude};
    // Local midnight as a Julian day. The library answers for the day around
    // the time it is given, which for a site far from Greenwich need not be
    // the local day: ask for the day before, the day itself and the day
    // after, and keep the events that fall within the local day.
    const double midnight = kJulianDayOf1970 + static_cast<double>(DayNumber(d)) - utcOffset / 1440.0;
    int middleStatus = 0;
    for (int shift = -1; shift <= 1; ++shift) {
        ln_rst_time rst{};
        const int status =
            ln_get_body_rst_horizon(midnight + 0.5 + shift, &observer, SunOfDate, LN_SOLAR_STANDART_HORIZON, &rst);
        if (shift == 0)
            middleStatus = status;
        if (status != 0)
            continue;
        if (!day.sunrise && rst.rise >= midnight && rst.rise < midnight + 1.0)
            day.sunrise = MinutesAfter(rst.rise, midnight);
        if (!day.sunset && rst.set >= midnight && rst.set < midnight + 1.0)
            day.sunset = MinutesAfter(rst.set, midnight);
    }
    if (!day.sunrise && !day.sunset && middleStatus != 0)
        day.polar = middleStatus > 0 ? QVSunDay::AlwaysUp : QVSunDay::AlwaysDown;
    return day;
}

QVSunDay SiteSunTimes(const QVPrefs& prefs, const QVDate& d)
{
    const QVLocalClock clock = LocalClock(prefs, d);
    if (!clock.valid)
        return QVSunDay();
    return SunTimes(prefs.ASTRO_LAT / 10.0, prefs.ASTRO_LONG / 10.0, d, clock.utcOffset);
}

} // namespace qv
