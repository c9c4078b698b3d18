#include "qvstrings.h"

#include <QCoreApplication>
#include <algorithm>
#include <iterator>

namespace {

struct StringEntry {
    int id;
    const char* text;
};

// Ids are unique. Each area adds its control hints as one block of its own
// at the end, so that additions from different areas merge cleanly.
constexpr StringEntry kStrings[] = {
    {402, QT_TRANSLATE_NOOP("StringTable", "Item name (0-19 characters)")},
    {1101, QT_TRANSLATE_NOOP("StringTable", "Master panel has 4 relays")},
    {1102, QT_TRANSLATE_NOOP("StringTable", "Master panel has 8 relays")},
    {1103, QT_TRANSLATE_NOOP("StringTable", "Master panel has 16 relays")},
    {1104, QT_TRANSLATE_NOOP("StringTable", "Master panel has 24 relays")},
    {1105, QT_TRANSLATE_NOOP("StringTable", "Secondary panel not present")},
    {1106, QT_TRANSLATE_NOOP("StringTable", "Secondary panel has 8 relays")},
    {1107, QT_TRANSLATE_NOOP("StringTable", "Secondary panel has 16 relays")},
    {1108, QT_TRANSLATE_NOOP("StringTable", "Secondary panel has 24 relays")},
    {1601, QT_TRANSLATE_NOOP("StringTable", "Name of master panel (0-19 characters)")},
    {1603, QT_TRANSLATE_NOOP("StringTable", "Name of secondary panel (0-19 characters)")},
    {30000, QT_TRANSLATE_NOOP("StringTable", "Delete the current item")},
    {30001, QT_TRANSLATE_NOOP("StringTable", "Save a text report of the configuration")},
    {30100, QT_TRANSLATE_NOOP("StringTable", "Hour must be 0 to 23")},
    {30101, QT_TRANSLATE_NOOP("StringTable", "Hour must be 1 to 12")},
    {30102, QT_TRANSLATE_NOOP("StringTable", "Time must be AM or PM")},
    {30103, QT_TRANSLATE_NOOP("StringTable", "Minute must be 0 to 59")},
    {30104, QT_TRANSLATE_NOOP("StringTable", "Offset must be -999 to +999")},
    {30105, QT_TRANSLATE_NOOP("StringTable", "Month must be 1 to 12")},
    {30106, QT_TRANSLATE_NOOP("StringTable", "Day must be 1 to 29")},
    {30107, QT_TRANSLATE_NOOP("StringTable", "Day must be 1 to 30")},
    {30108, QT_TRANSLATE_NOOP("StringTable", "Day must be 1 to 31")},
    {30109, QT_TRANSLATE_NOOP("StringTable", "Year must be 00 to 99")},
    {30110, QT_TRANSLATE_NOOP("StringTable", "Latitude must be -90.0 to +90.0")},
    {30111, QT_TRANSLATE_NOOP("StringTable", "Longitude must be -180.0 to +180.0")},
    {30112, QT_TRANSLATE_NOOP("StringTable", "Password must be 0000 to 9999")},
    {30113, QT_TRANSLATE_NOOP("StringTable", "Password already in use")},
    {30114, QT_TRANSLATE_NOOP("StringTable", "On Level must be 0% to 100%")},
    {30115, QT_TRANSLATE_NOOP("StringTable", "Dim Level must be 0% to 100%")},
    {30116, QT_TRANSLATE_NOOP("StringTable", "On Time must be 0 to 100 minutes")},
    {30117, QT_TRANSLATE_NOOP("StringTable", "Dim Time must be 0 to 100 minutes")},
    {30118, QT_TRANSLATE_NOOP("StringTable", "Blink Warning time must be 0 to 15 minutes")},
    {30119, QT_TRANSLATE_NOOP("StringTable", "Blink Override time must be 0 to 120 minutes")},
    {30120, QT_TRANSLATE_NOOP("StringTable", "Idle Time-Out must be 0 to 120 minutes")},
    {30121, QT_TRANSLATE_NOOP("StringTable", "Interval must be 1 to 120 minutes")},
    {30122, QT_TRANSLATE_NOOP("StringTable", "Threshold must be 0-100%")},
    {30123, QT_TRANSLATE_NOOP("StringTable", "Threshold must be 0.3-30fc")},
    {30124, QT_TRANSLATE_NOOP("StringTable", "Threshold must be 3-300fc")},
    {30125, QT_TRANSLATE_NOOP("StringTable", "Threshold must be 30-3000fc")},
    {30126, QT_TRANSLATE_NOOP("StringTable", "Threshold must be 60-6000fc")},
    {30127, QT_TRANSLATE_NOOP("StringTable", "OFF delay must be 0-99 mins")},
    {30128, QT_TRANSLATE_NOOP("StringTable", "OFF must be higher than ON")},
    {30129, QT_TRANSLATE_NOOP("StringTable", "Timed-ON must be 0-999 mins")},
    {30130, QT_TRANSLATE_NOOP("StringTable", "Dim-to-Off time must be 0-240 mins")},
    {30131, QT_TRANSLATE_NOOP("StringTable", "Fade-Down time must be 0.0 to 10.0 mins")},
    {30132, QT_TRANSLATE_NOOP("StringTable", "Ramp-Up time must be 0.0 to 10.0 mins")},
    {30133, QT_TRANSLATE_NOOP("StringTable", "Threshold must be 50-750fc")},
    {30134, QT_TRANSLATE_NOOP("StringTable", "Threshold must be 200-2500fc")},
    {30135, QT_TRANSLATE_NOOP("StringTable", "Threshold must be 1000-7500fc")},
    {30200, QT_TRANSLATE_NOOP("StringTable", "Must select a switch input")},
    {30201, QT_TRANSLATE_NOOP("StringTable", "Must select a motion sensor input")},
    {30202, QT_TRANSLATE_NOOP("StringTable", "Must select a photocell input")},
    {30203, QT_TRANSLATE_NOOP("StringTable", "Must select an input")},
    {30204, QT_TRANSLATE_NOOP("StringTable", "Must select a schedule")},
    {30205, QT_TRANSLATE_NOOP("StringTable", "Must select a relay or group")},
    {30206, QT_TRANSLATE_NOOP("StringTable", "Same input selected more than once")},
    {57345, QT_TRANSLATE_NOOP("StringTable", "Ready")},

    // Clock and location pages.
    {1301, QT_TRANSLATE_NOOP("StringTable", "Enable Daylight Saving Time")},
    {1401, QT_TRANSLATE_NOOP("StringTable", "Select a city from the list")},
    {1402, QT_TRANSLATE_NOOP("StringTable", "Latitude (-90.0 to +90.0 degrees)")},
    {1403, QT_TRANSLATE_NOOP("StringTable", "Longitude (-180.0 to +180.0 degrees)")},

    // System behaviour pages.
    {1801, QT_TRANSLATE_NOOP("StringTable", "Blink warning time (1-15 minutes or 0 to disable)")},
    {1802, QT_TRANSLATE_NOOP("StringTable", "Blink override time (1-120 minutes or 0 to disable)")},
    {2101, QT_TRANSLATE_NOOP("StringTable", "Idle time before user is logged out (1-120 minutes or 0 to disable)")},
    {2201, QT_TRANSLATE_NOOP("StringTable", "Screen brightness when controller in use")},
    {2202, QT_TRANSLATE_NOOP("StringTable", "Screen brightness when controller not in use")},
    {2203, QT_TRANSLATE_NOOP("StringTable", "Idle time before screen is dimmed")},
    {2204, QT_TRANSLATE_NOOP("StringTable", "Time to reach full screen dimming")},

    // Sweep and power-on pages.
    {1701, QT_TRANSLATE_NOOP("StringTable", "Number of sweeps to perform")},
    {1702, QT_TRANSLATE_NOOP("StringTable", "Interval between sweeps")},
    {1703, QT_TRANSLATE_NOOP("StringTable", "Start time of first sweep-OFF")},
    {1901, QT_TRANSLATE_NOOP("StringTable", "Select relays")},
    {1902, QT_TRANSLATE_NOOP("StringTable", "Relay is turned OFF")},
    {1903, QT_TRANSLATE_NOOP("StringTable", "Relay returns to LAST state")},
    {1904, QT_TRANSLATE_NOOP("StringTable", "Relay is turned ON")},
    // The relay box of the sweep, shared with the Groups page and the scenario dialogs.
    {2403, QT_TRANSLATE_NOOP("StringTable", "Add all relays to the group")},
    {2404, QT_TRANSLATE_NOOP("StringTable", "Remove all relays from the group")},
    {2405, QT_TRANSLATE_NOOP("StringTable", "Select which relays are in the group")},

    // Holiday pages.
    {2601, QT_TRANSLATE_NOOP("StringTable", "Check the standard holidays the facility observes")},
    {2703, QT_TRANSLATE_NOOP("StringTable", "Holiday schedule that runs on this holiday")},
    {2704, QT_TRANSLATE_NOOP("StringTable", "Year of the first date (00-99)")},
    {2802, QT_TRANSLATE_NOOP("StringTable", "Relay, group or preset switched by this holiday schedule")},
    {2803, QT_TRANSLATE_NOOP("StringTable", "Priority of the ON event")},
    {2804, QT_TRANSLATE_NOOP("StringTable", "Priority of the OFF event")},
    {2805, QT_TRANSLATE_NOOP("StringTable", "Time of the ON event: clock time, or offset from sunrise or sunset")},
    {2806, QT_TRANSLATE_NOOP("StringTable", "Time of the OFF event: clock time, or offset from sunrise or sunset")},

    // Access control page.
    {3103, QT_TRANSLATE_NOOP("StringTable", "Access level of the user (user #1 is always Master)")},
    {3104, QT_TRANSLATE_NOOP("StringTable", "Four-digit password (0000-9999), unique among the users")},

    // Inputs page.

    // Relay function, group and output pages.

    // Dimmer and preset pages.

    // Demand response and dimmer power-on pages.

    // Scenario page and dialogs.
};

constexpr bool HasUniqueIds()
{
    for (std::size_t i = 0; i < std::size(kStrings); ++i)
        for (std::size_t j = i + 1; j < std::size(kStrings); ++j)
            if (kStrings[i].id == kStrings[j].id)
                return false;
    return true;
}
static_assert(HasUniqueIds(), "every string-table id appears once");

} // namespace

QString LoadString(int id)
{
    // A few hundred entries: a plain search is quick enough.
    const auto* end = std::end(kStrings);
    const auto* it = std::find_if(std::begin(kStrings), end, [id](const StringEntry& e) { return e.id == id; });
    if (it == end)
        return QString();
    return QCoreApplication::translate("StringTable", it->text);
}

QString AppTitle() { return QCoreApplication::translate("StringTable", "RIZOdevov"); }
