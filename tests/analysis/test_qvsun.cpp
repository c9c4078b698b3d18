// Sun times and the local clock: against the published solar-position
// equations worked out here without the library, and against known values.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "qvsun.h"

using qv::QVDate;
using qv::QVSunDay;

namespace {

double Rad(double deg) { return deg * M_PI / 180.0; }
double Deg(double rad) { return rad * 180.0 / M_PI; }

// Sunrise or sunset in minutes after local midnight by the solar-position
// equations of the astronomical almanac's low-precision form (mean longitude,
// anomaly, equation of centre, apparent longitude, obliquity, equation of
// time), evaluated again at the time found until it settles. None when the
// sun does not reach the horizon that day.
std::optional<double> ReferenceEvent(double lat, double lon, const QVDate& d, int utcOffset, bool rise)
{
    const long dayNumber = qv::DayNumber(d);
    double t = rise ? 0.25 : 0.75; // fraction of the local day
    for (int i = 0; i < 6; ++i) {
        const double jd = 2440587.5 + dayNumber + t - utcOffset / 1440.0;
        const double T = (jd - 2451545.0) / 36525.0;
        const double L0 = std::fmod(280.46646 + T * (36000.76983 + T * 0.0003032), 360.0);
        const double M = 357.52911 + T * (35999.05029 - 0.0001537 * T);
        const double e = 0.016708634 - T * (0.000042037 + 0.0000001267 * T);
        const double C = std::sin(Rad(M)) * (1.914602 - T * (0.004817 + 0.000014 * T)) +
                         std::sin(Rad(2 * M)) * (0.019993 - 0.000101 * T) + std::sin(Rad(3 * M)) * 0.000289;
        const double omega = 125.04 - 1934.136 * T;
        const double lambda = L0 + C - 0.00569 - 0.00478 * std::sin(Rad(omega));
        const double eps0 = 23.0 + (26.0 + (21.448 - T * (46.815 + T * (0.00059 - T * 0.001813))) / 60.0) / 60.0;
        const double eps = eps0 + 0.00256 * std::cos(Rad(omega));
        const double decl = Deg(std::asin(std::sin(Rad(eps)) * std::sin(Rad(lambda))));
        const double y = std::pow(std::tan(Rad(eps / 2)), 2);
        const double eqTime =
            4 * Deg(y * std::sin(2 * Rad(L0)) - 2 * e * std::sin(Rad(M)) +
                    4 * e * y * std::sin(Rad(M)) * std::cos(2 * Rad(L0)) - 0.5 * y * y * std::sin(4 * Rad(L0)) -
                    1.25 * e * e * std::sin(2 * Rad(M)));
        const double cosH = std::cos(Rad(90.833)) / (std::cos(Rad(lat)) * std::cos(Rad(decl))) -
                            std::tan(Rad(lat)) * std::tan(Rad(decl));
        if (cosH < -1 || cosH > 1)
            return std::nullopt;
        const double ha = Deg(std::acos(cosH));
        const double noon = (720 - 4 * lon - eqTime + utcOffset) / 1440.0;
        t = rise ? noon - ha * 4 / 1440.0 : noon + ha * 4 / 1440.0;
    }
    return t * 1440.0;
}

struct Site {
    const char* name;
    double lat, lon;
    int utcOffset; // minutes, as the site keeps its clock on that day
    QVDate date;
};

} // namespace

TEST(SunTimes, AgreeWithTheSolarPositionEquations)
{
    const Site sites[] = {
        {"Austin, summer", 30.3, -97.7, -300, {2027, 6, 21}},
        {"Austin, winter", 30.3, -97.7, -360, {2027, 12, 21}},
        {"Anchorage, spring", 61.2, -149.9, -480, {2027, 3, 20}},
        {"Honolulu", 21.3, -157.8, -600, {2026, 2, 14}},
        {"Quito, equator", -0.2, -78.5, -300, {2027, 9, 23}},
        {"Sydney, southern summer", -33.9, 151.2, 660, {2027, 1, 5}},
        {"London, autumn", 51.5, -0.1, 0, {2026, 10, 31}},
        {"Wellington, near the date line", -41.3, 174.8, 720, {2028, 7, 1}},
        {"Reykjavik, near midsummer", 64.1, -21.9, 0, {2027, 6, 1}},
        {"Tokyo, leap day", 35.7, 139.7, 540, {2028, 2, 29}},
    };
    for (const Site& s : sites) {
        SCOPED_TRACE(s.name);
        const QVSunDay sun = qv::SunTimes(s.lat, s.lon, s.date, s.utcOffset);
        const std::optional<double> rise = ReferenceEvent(s.lat, s.lon, s.date, s.utcOffset, true);
        const std::optional<double> set = ReferenceEvent(s.lat, s.lon, s.date, s.utcOffset, false);
        ASSERT_TRUE(rise && set);
        ASSERT_TRUE(sun.sunrise && sun.sunset);
        EXPECT_NEAR(*sun.sunrise, *rise, 2.0);
        EXPECT_NEAR(*sun.sunset, *set, 2.0);
        EXPECT_EQ(sun.polar, QVSunDay::Normal);
    }
}

TEST(SunTimes, NewDocumentSiteInAustin)
{
    // The new document's site: 30.3 N, 97.7 W, GMT-6 with daylight saving time.
    qv::QVPrefs prefs{};
    prefs.TIME_ZONE = -600;
    prefs.USE_DST = 1;
    prefs.ASTRO_LAT = 303;
    prefs.ASTRO_LONG = -977;
    struct Case {
        QVDate date;
        int rise, set; // minutes after midnight, local clock
        bool dst;
    } cases[] = {
        {{2027, 6, 21}, 6 * 60 + 29, 20 * 60 + 36, true},   // CDT
        {{2027, 12, 21}, 7 * 60 + 23, 17 * 60 + 35, false}, // CST
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(qv::FormatIsoDate(c.date));
        EXPECT_EQ(qv::LocalClock(prefs, c.date).dst, c.dst);
        const QVSunDay sun = qv::SiteSunTimes(prefs, c.date);
        ASSERT_TRUE(sun.sunrise && sun.sunset);
        EXPECT_NEAR(*sun.sunrise, c.rise, 2);
        EXPECT_NEAR(*sun.sunset, c.set, 2);
    }
}

TEST(SunTimes, DaylightSavingMovesThemOnTheRightSundays)
{
    struct Case {
        QVDate saturday; // the day before a switch
        int shift;       // minutes the clock moves on the Sunday
    } cases[] = {
        {{2027, 3, 13}, 60}, {{2027, 11, 6}, -60}, {{2028, 3, 11}, 60},
        {{2028, 11, 4}, -60}, {{2026, 3, 7}, 60},  {{2026, 10, 31}, -60},
    };
    qv::QVPrefs prefs{};
    prefs.TIME_ZONE = -600;
    prefs.ASTRO_LAT = 303;
    prefs.ASTRO_LONG = -977;
    for (const Case& c : cases) {
        SCOPED_TRACE(qv::FormatIsoDate(c.saturday));
        const QVDate sunday = qv::AddDays(c.saturday, 1);
        EXPECT_EQ(qv::WeekDay(sunday), 0);
        EXPECT_NE(qv::IsDaylightSaving(c.saturday), qv::IsDaylightSaving(sunday));
        prefs.USE_DST = 1;
        const QVSunDay sat = qv::SiteSunTimes(prefs, c.saturday), sun = qv::SiteSunTimes(prefs, sunday);
        ASSERT_TRUE(sat.sunrise && sun.sunrise && sat.sunset && sun.sunset);
        // The sun itself moves a minute or two a day; the clock moves an hour.
        EXPECT_NEAR(*sun.sunrise - *sat.sunrise, c.shift, 3);
        EXPECT_NEAR(*sun.sunset - *sat.sunset, c.shift, 3);
        // Without daylight saving time the clock never jumps.
        prefs.USE_DST = 0;
        EXPECT_NEAR(*qv::SiteSunTimes(prefs, sunday).sunrise - *qv::SiteSunTimes(prefs, c.saturday).sunrise, 0, 3);
    }
}

TEST(SunTimes, PolarDaysAndBadSitesGiveNoTimes)
{
    struct Case {
        const char* name;
        double lat, lon;
        QVDate date;
        QVSunDay::Polar polar;
    } cases[] = {
        {"Arctic midsummer", 78.2, 15.6, {2027, 6, 21}, QVSunDay::AlwaysUp},
        {"Arctic midwinter", 78.2, 15.6, {2027, 12, 21}, QVSunDay::AlwaysDown},
        {"North pole in June", 90.0, 0.0, {2027, 6, 21}, QVSunDay::AlwaysUp},
        {"South pole in June", -90.0, 0.0, {2027, 6, 21}, QVSunDay::AlwaysDown},
        {"Antarctic midsummer", -75.0, 120.0, {2027, 12, 21}, QVSunDay::AlwaysUp},
        {"latitude off the globe", 95.0, 0.0, {2027, 6, 21}, QVSunDay::Normal},
        {"longitude off the globe", 30.0, 200.0, {2027, 6, 21}, QVSunDay::Normal},
        {"not a number", std::nan(""), 0.0, {2027, 6, 21}, QVSunDay::Normal},
        {"not a date", 30.0, 0.0, {2027, 2, 30}, QVSunDay::Normal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QVSunDay sun = qv::SunTimes(c.lat, c.lon, c.date, 0);
        EXPECT_FALSE(sun.sunrise);
        EXPECT_FALSE(sun.sunset);
        EXPECT_EQ(sun.polar, c.polar);
    }
}

TEST(LocalClock, TimeZoneAsTheDateTimePageReadsIt)
{
    struct Case {
        int stored;
        std::optional<int> minutes;
    } cases[] = {
        {-600, -360}, {-500, -300}, {0, 0}, {1200, 720}, {-1200, -720}, {530, 300}, {-330, -180},
        {6, -360},    {12, 0},      {24, 720}, {1300, std::nullopt}, {-1300, std::nullopt}, {32767, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(qv::ZoneOffsetMinutes(c.stored), c.minutes);
    }
    qv::QVPrefs prefs{};
    prefs.TIME_ZONE = 5000; // no list entry: no local clock, no sun times
    prefs.ASTRO_LAT = 303;
    prefs.ASTRO_LONG = -977;
    EXPECT_FALSE(qv::LocalClock(prefs, {2027, 6, 21}).valid);
    EXPECT_FALSE(qv::SiteSunTimes(prefs, {2027, 6, 21}).sunrise);
}
