/*
 * A fixed table pairs numeric ids with texts, a compile-time check rejects any id that appears
 * twice, and LoadString turns an id into its text translated in the "StringTable" context.
 * QT_TRANSLATE_NOOP only marks each text for extraction by the translation tools; the actual
 * translation happens when LoadString runs. The table is searched linearly, so the order of
 * entries and blocks has no effect on lookups. AppTitle uses the same context for a text that is
 * not in the table.
 */
#include "qvstrings.h"

#include <QCoreApplication>
#include <algorithm>
#include <iterator>

namespace {

// One table entry holds an id and the untranslated source text.
struct StringEntry {
    // This id is shared with the numeric ids of commands, messages and controls, so SetControlId
    // finds a control's tooltip under the control's own id.
    int id;
    // This points at a string literal, which lives for the whole program.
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

    // Holiday pages.

    // Access control page.

    // Inputs page.
    {2901, QT_TRANSLATE_NOOP("StringTable", "What is wired to the input")},
    {2902, QT_TRANSLATE_NOOP("StringTable", "Relay, group or preset the input controls")},
    {2903, QT_TRANSLATE_NOOP("StringTable", "Priority of the ON command")},
    {2904, QT_TRANSLATE_NOOP("StringTable", "Priority of the OFF command")},
    {2905, QT_TRANSLATE_NOOP("StringTable", "When the input is ignored: for ON, OFF or both during the masking schedule")},
    {2931, QT_TRANSLATE_NOOP("StringTable", "How the switch is wired and operated")},
    {2941, QT_TRANSLATE_NOOP("StringTable", "Timed-ON duration (1-999 minutes)")},
    {2951, QT_TRANSLATE_NOOP("StringTable", "Measuring range of the photocell")},
    {2961, QT_TRANSLATE_NOOP("StringTable", "Level below which the lights go ON")},
    {2971, QT_TRANSLATE_NOOP("StringTable", "Level above which the lights go OFF")},
    {2981, QT_TRANSLATE_NOOP("StringTable", "Delay before the lights go OFF (0-99 minutes)")},
    {2992, QT_TRANSLATE_NOOP("StringTable", "Light level measured by the sensor")},
    {2995, QT_TRANSLATE_NOOP("StringTable", "Light level the lighting is designed for")},

    // Relay function, group and output pages.
    {2003, QT_TRANSLATE_NOOP("StringTable", "Relay does not have Blink Warning")},
    {2004, QT_TRANSLATE_NOOP("StringTable", "Relay has Blink Warning")},
    {2005, QT_TRANSLATE_NOOP("StringTable", "Relay has Blink Warning but does not blink")},
    {2006, QT_TRANSLATE_NOOP("StringTable", "Relay controls a sweep switch (Tarvik switch)")},
    {2403, QT_TRANSLATE_NOOP("StringTable", "Add all relays to the group")},
    {2404, QT_TRANSLATE_NOOP("StringTable", "Remove all relays from the group")},
    {2405, QT_TRANSLATE_NOOP("StringTable", "Relays of the group")},
    {2412, QT_TRANSLATE_NOOP("StringTable", "Add all dimmers to the group")},
    {2413, QT_TRANSLATE_NOOP("StringTable", "Remove all dimmers from the group")},
    {2414, QT_TRANSLATE_NOOP("StringTable", "Dimmers of the group")},
    {2415, QT_TRANSLATE_NOOP("StringTable", "Which dim levels the group's dimmers use")},
    {2416, QT_TRANSLATE_NOOP("StringTable", "Dim level for ON (0-100%)")},
    {2417, QT_TRANSLATE_NOOP("StringTable", "Dim level for OFF (0-100%)")},
    {3003, QT_TRANSLATE_NOOP("StringTable", "Toggle or momentary contact")},
    {3004, QT_TRANSLATE_NOOP("StringTable", "Input or schedule that controls the output")},
    {3005, QT_TRANSLATE_NOOP("StringTable", "The output is turned OFF by the After-Hours sweep")},

    // Dimmer and preset pages.
    {3501, QT_TRANSLATE_NOOP("StringTable", "Dim the channel to a low level, then off, after a time")},
    {3502, QT_TRANSLATE_NOOP("StringTable", "Level the channel dims to before turning off (0-100%)")},
    {3503, QT_TRANSLATE_NOOP("StringTable", "Minutes at the dim-to-off level before turning off (0-240)")},
    {3504, QT_TRANSLATE_NOOP("StringTable", "Relay or group switched together with the channel")},
    {3505, QT_TRANSLATE_NOOP("StringTable", "Time to fade down to off (0.0-10.0 minutes)")},
    {3506, QT_TRANSLATE_NOOP("StringTable", "Time to ramp up to full level (0.0-10.0 minutes)")},
    {3507, QT_TRANSLATE_NOOP("StringTable", "Photocell input that keeps the task level")},
    {3508, QT_TRANSLATE_NOOP("StringTable", "Light level the photocell keeps, in the photocell's units")},
    {3510, QT_TRANSLATE_NOOP("StringTable", "Dimmer input whose switches raise and lower the channel")},
    {3511, QT_TRANSLATE_NOOP("StringTable", "Switch pair of the dimmer input that raises and lowers")},
    {3512, QT_TRANSLATE_NOOP("StringTable", "Speed of raising and lowering")},
    {3611, QT_TRANSLATE_NOOP("StringTable", "Type of switch A")},
    {3621, QT_TRANSLATE_NOOP("StringTable", "Relay, group or preset that switch A controls")},
    {3641, QT_TRANSLATE_NOOP("StringTable", "ON priority of switch A")},
    {3661, QT_TRANSLATE_NOOP("StringTable", "OFF priority of switch A")},
    {3671, QT_TRANSLATE_NOOP("StringTable", "Switch A overrides with a temporary priority")},
    {3691, QT_TRANSLATE_NOOP("StringTable", "ON time of switch A (0-999 minutes)")},
    {3612, QT_TRANSLATE_NOOP("StringTable", "Type of switch B")},
    {3622, QT_TRANSLATE_NOOP("StringTable", "Relay, group or preset that switch B controls")},
    {3642, QT_TRANSLATE_NOOP("StringTable", "ON priority of switch B")},
    {3662, QT_TRANSLATE_NOOP("StringTable", "OFF priority of switch B")},
    {3672, QT_TRANSLATE_NOOP("StringTable", "Switch B overrides with a temporary priority")},
    {3692, QT_TRANSLATE_NOOP("StringTable", "ON time of switch B (0-999 minutes)")},
    {3613, QT_TRANSLATE_NOOP("StringTable", "Type of switch C")},
    {3623, QT_TRANSLATE_NOOP("StringTable", "Relay, group or preset that switch C controls")},
    {3643, QT_TRANSLATE_NOOP("StringTable", "ON priority of switch C")},
    {3663, QT_TRANSLATE_NOOP("StringTable", "OFF priority of switch C")},
    {3673, QT_TRANSLATE_NOOP("StringTable", "Switch C overrides with a temporary priority")},
    {3693, QT_TRANSLATE_NOOP("StringTable", "ON time of switch C (0-999 minutes)")},
    {3614, QT_TRANSLATE_NOOP("StringTable", "Type of switch D")},
    {3624, QT_TRANSLATE_NOOP("StringTable", "Relay, group or preset that switch D controls")},
    {3644, QT_TRANSLATE_NOOP("StringTable", "ON priority of switch D")},
    {3664, QT_TRANSLATE_NOOP("StringTable", "OFF priority of switch D")},
    {3674, QT_TRANSLATE_NOOP("StringTable", "Switch D overrides with a temporary priority")},
    {3694, QT_TRANSLATE_NOOP("StringTable", "ON time of switch D (0-999 minutes)")},
    {3615, QT_TRANSLATE_NOOP("StringTable", "Type of switch E")},
    {3625, QT_TRANSLATE_NOOP("StringTable", "Relay, group or preset that switch E controls")},
    {3645, QT_TRANSLATE_NOOP("StringTable", "ON priority of switch E")},
    {3665, QT_TRANSLATE_NOOP("StringTable", "OFF priority of switch E")},
    {3675, QT_TRANSLATE_NOOP("StringTable", "Switch E overrides with a temporary priority")},
    {3695, QT_TRANSLATE_NOOP("StringTable", "ON time of switch E (0-999 minutes)")},
    {3616, QT_TRANSLATE_NOOP("StringTable", "Type of switch F")},
    {3626, QT_TRANSLATE_NOOP("StringTable", "Relay, group or preset that switch F controls")},
    {3646, QT_TRANSLATE_NOOP("StringTable", "ON priority of switch F")},
    {3666, QT_TRANSLATE_NOOP("StringTable", "OFF priority of switch F")},
    {3676, QT_TRANSLATE_NOOP("StringTable", "Switch F overrides with a temporary priority")},
    {3696, QT_TRANSLATE_NOOP("StringTable", "ON time of switch F (0-999 minutes)")},
    {3211, QT_TRANSLATE_NOOP("StringTable", "What action 1 does")},
    {3231, QT_TRANSLATE_NOOP("StringTable", "Relay or group of action 1")},
    {3251, QT_TRANSLATE_NOOP("StringTable", "Preset that action 1 runs")},
    {3271, QT_TRANSLATE_NOOP("StringTable", "Dimmer of action 1")},
    {3291, QT_TRANSLATE_NOOP("StringTable", "Priority override of action 1")},
    {3311, QT_TRANSLATE_NOOP("StringTable", "Dim level of action 1 (0-100%)")},
    {3212, QT_TRANSLATE_NOOP("StringTable", "What action 2 does")},
    {3232, QT_TRANSLATE_NOOP("StringTable", "Relay or group of action 2")},
    {3252, QT_TRANSLATE_NOOP("StringTable", "Preset that action 2 runs")},
    {3272, QT_TRANSLATE_NOOP("StringTable", "Dimmer of action 2")},
    {3292, QT_TRANSLATE_NOOP("StringTable", "Priority override of action 2")},
    {3312, QT_TRANSLATE_NOOP("StringTable", "Dim level of action 2 (0-100%)")},
    {3213, QT_TRANSLATE_NOOP("StringTable", "What action 3 does")},
    {3233, QT_TRANSLATE_NOOP("StringTable", "Relay or group of action 3")},
    {3253, QT_TRANSLATE_NOOP("StringTable", "Preset that action 3 runs")},
    {3273, QT_TRANSLATE_NOOP("StringTable", "Dimmer of action 3")},
    {3293, QT_TRANSLATE_NOOP("StringTable", "Priority override of action 3")},
    {3313, QT_TRANSLATE_NOOP("StringTable", "Dim level of action 3 (0-100%)")},
    {3214, QT_TRANSLATE_NOOP("StringTable", "What action 4 does")},
    {3234, QT_TRANSLATE_NOOP("StringTable", "Relay or group of action 4")},
    {3254, QT_TRANSLATE_NOOP("StringTable", "Preset that action 4 runs")},
    {3274, QT_TRANSLATE_NOOP("StringTable", "Dimmer of action 4")},
    {3294, QT_TRANSLATE_NOOP("StringTable", "Priority override of action 4")},
    {3314, QT_TRANSLATE_NOOP("StringTable", "Dim level of action 4 (0-100%)")},
    {3215, QT_TRANSLATE_NOOP("StringTable", "What action 5 does")},
    {3235, QT_TRANSLATE_NOOP("StringTable", "Relay or group of action 5")},
    {3255, QT_TRANSLATE_NOOP("StringTable", "Preset that action 5 runs")},
    {3275, QT_TRANSLATE_NOOP("StringTable", "Dimmer of action 5")},
    {3295, QT_TRANSLATE_NOOP("StringTable", "Priority override of action 5")},
    {3315, QT_TRANSLATE_NOOP("StringTable", "Dim level of action 5 (0-100%)")},
    {3216, QT_TRANSLATE_NOOP("StringTable", "What action 6 does")},
    {3236, QT_TRANSLATE_NOOP("StringTable", "Relay or group of action 6")},
    {3256, QT_TRANSLATE_NOOP("StringTable", "Preset that action 6 runs")},
    {3276, QT_TRANSLATE_NOOP("StringTable", "Dimmer of action 6")},
    {3296, QT_TRANSLATE_NOOP("StringTable", "Priority override of action 6")},
    {3316, QT_TRANSLATE_NOOP("StringTable", "Dim level of action 6 (0-100%)")},
    {3217, QT_TRANSLATE_NOOP("StringTable", "What action 7 does")},
    {3237, QT_TRANSLATE_NOOP("StringTable", "Relay or group of action 7")},
    {3257, QT_TRANSLATE_NOOP("StringTable", "Preset that action 7 runs")},
    {3277, QT_TRANSLATE_NOOP("StringTable", "Dimmer of action 7")},
    {3297, QT_TRANSLATE_NOOP("StringTable", "Priority override of action 7")},
    {3317, QT_TRANSLATE_NOOP("StringTable", "Dim level of action 7 (0-100%)")},
    {3218, QT_TRANSLATE_NOOP("StringTable", "What action 8 does")},
    {3238, QT_TRANSLATE_NOOP("StringTable", "Relay or group of action 8")},
    {3258, QT_TRANSLATE_NOOP("StringTable", "Preset that action 8 runs")},
    {3278, QT_TRANSLATE_NOOP("StringTable", "Dimmer of action 8")},
    {3298, QT_TRANSLATE_NOOP("StringTable", "Priority override of action 8")},
    {3318, QT_TRANSLATE_NOOP("StringTable", "Dim level of action 8 (0-100%)")},

    // Demand response and dimmer power-on pages.
    {3401, QT_TRANSLATE_NOOP("StringTable", "Input that signals demand response")},
    {3402, QT_TRANSLATE_NOOP("StringTable", "Dimming level on demand response (0-100%)")},
    {3801, QT_TRANSLATE_NOOP("StringTable", "Select dimmers")},
    {3802, QT_TRANSLATE_NOOP("StringTable", "Dimmer level is set to ZERO")},
    {3803, QT_TRANSLATE_NOOP("StringTable", "Dimmer level returns to LAST state")},
    {3804, QT_TRANSLATE_NOOP("StringTable", "Dimmer level is set to MAXimum")},

    // Scenario page and dialogs.
    {2301, QT_TRANSLATE_NOOP("StringTable", "Choose a scenario to create")},
    {2302, QT_TRANSLATE_NOOP("StringTable", "Create the scenario")},
    {10001, QT_TRANSLATE_NOOP("StringTable", "Switch input to program")},
    {10101, QT_TRANSLATE_NOOP("StringTable", "Switch input to program as a timed-ON override")},
    {10105, QT_TRANSLATE_NOOP("StringTable", "Timed-ON duration (0-999 minutes)")},
    {10201, QT_TRANSLATE_NOOP("StringTable", "Motion sensor input to program")},
    {10301, QT_TRANSLATE_NOOP("StringTable", "Photocell input to program")},
    {10401, QT_TRANSLATE_NOOP("StringTable", "External input to program")},
    {10405, QT_TRANSLATE_NOOP("StringTable", "Kind of switch wired to the input")},
    {10501, QT_TRANSLATE_NOOP("StringTable", "Schedule to program")},
    {10505, QT_TRANSLATE_NOOP("StringTable", "Days the schedule runs")},
    {10601, QT_TRANSLATE_NOOP("StringTable", "Relay or group the scenario controls")},
    {30002, QT_TRANSLATE_NOOP("StringTable", "Scenario saved")},
};

// Every pair of entries is compared once, which is quadratic in the table size. It is evaluated
// only by the compiler, through the static_assert.
constexpr bool HasUniqueIds()
{
    // Starting j after i checks each pair once and never compares an entry with itself.
    for (std::size_t i = 0; i < std::size(kStrings); ++i)
        for (std::size_t j = i + 1; j < std::size(kStrings); ++j)
            if (kStrings[i].id == kStrings[j].id)
                return false;
    // An empty table or one with all ids distinct reaches here.
    return true;
}
// A duplicate id stops the build, so a new block cannot quietly shadow an entry another area
// already added.
static_assert(HasUniqueIds(), "every string-table id appears once");

} // namespace

// Because ids are unique, the first match found is the only one.
QString LoadString(int id)
{
    // A few hundred entries: a plain search is quick enough.
    const auto* end = std::end(kStrings);
    // The search goes through the whole table when the id is absent.
    const auto* it = std::find_if(std::begin(kStrings), end, [id](const StringEntry& e) { return e.id == id; });
    // An unknown id gives an empty string, which SetControlId takes to mean no tooltip.
    if (it == end)
        return QString();
    // The context must be the same "StringTable" used when the text was marked. Without a
    // translation, Qt returns the source text unchanged.
    return QCoreApplication::translate("StringTable", it->text);
}

// The title uses the same translation context as the table entries.
QString AppTitle() { return QCoreApplication::translate("StringTable", "RIZOdevov"); }
