#pragma once
// Ranges and text limits of the record's typed-in numbers: the values a
// field takes and how many characters its entry takes. The pages, the
// scenario dialog and the configuration check all read them here, so that
// a field accepts the same values wherever it is edited or checked.

namespace qv {

struct QVFieldLimits {
    int low;
    int high;
    int maxChars; // characters an entry of the field takes

    constexpr bool Holds(int value) const { return value >= low && value <= high; }
};

// INPUTS.INFO1 of the two timed types: the timed-ON minutes. The panel takes
// 0, and the check message says "0-999".
constexpr QVFieldLimits kInputTimedOn{0, 999, 3};
// INPUTS.INFO3 of a photocell: the OFF delay in minutes.
constexpr QVFieldLimits kInputOffDelay{0, 99, 2};
// DIMINPS.INFO of the two timed switch types: the ON time in minutes.
constexpr QVFieldLimits kDimInpOnTime{0, 999, 3};
// A stored photocell level (INPUTS.INFO1 and INFO2 of a photocell,
// SENSORLVL, DESIGNLVL, DIMMERS.TASKLVL): percent of its range's span. Its
// entry is in the range's own units (PhotocellEntryLimits).
constexpr QVFieldLimits kPhotocellLevel{0, 100, 3};
// PREFS.ASTRO_LAT and ASTRO_LONG: the site's latitude and longitude in
// tenths of a degree, north and east positive; entered in degrees with one
// place ("-90.0", "-180.0").
constexpr QVFieldLimits kAstroLatitude{-900, 900, 5};
constexpr QVFieldLimits kAstroLongitude{-1800, 1800, 6};
// PREFS.INFO_TEXT: the site text takes at most 200 characters as stored
// (a line break takes two, CR LF), one fewer than the field keeps.
constexpr int kSiteTextMaxChars = 200;
// A dimming level in percent: GROUPS.DIMON and DIMOFF, PRESETS.LEVEL of a
// dim step, DIMMERS.DTOFFLVL, DIMPARMS.DEMANDPCT.
constexpr QVFieldLimits kDimLevel{0, 100, 3};
// DIMMERS.DTOFFTM: the Dim-to-Off time in minutes.
constexpr QVFieldLimits kDimToOffTime{0, 240, 3};
// DIMMERS.FADEDNTM and FADEUPTM: fade and ramp rates in tenths of a minute,
// entered in minutes with one place ("10.0").
constexpr QVFieldLimits kDimRate{0, 100, 4};
// PREFS.BL_ON_LEVEL and BL_DIM_LEVEL: the keypad backlight in percent;
// BL_ON_TIME and BL_DIM_TIME: its times in minutes.
constexpr QVFieldLimits kBacklightLevel{0, 100, 3};
constexpr QVFieldLimits kBacklightTime{0, 100, 3};
// PREFS.UI_TIMEOUT: the keypad's idle timeout in minutes.
constexpr QVFieldLimits kIdleTimeout{0, 120, 3};
// BLINK.WARN_TIME: the warning before an OFF, and EXT_TIME: the override,
// both in minutes.
constexpr QVFieldLimits kBlinkWarnTime{0, 15, 2};
constexpr QVFieldLimits kBlinkOverrideTime{0, 120, 3};
// SWEEP.SWEEP_INT: minutes between sweeps, at least one apart.
constexpr QVFieldLimits kSweepInterval{1, 120, 3};
// HOLDATES.YEAR: the year of a holiday's first date, as its last two
// digits after 2000.
constexpr QVFieldLimits kHolidayYear{0, 99, 2};
// USERS.PASSWORD: the keypad's four digits.
constexpr QVFieldLimits kUserPassword{0, 9999, 4};

} // namespace qv
