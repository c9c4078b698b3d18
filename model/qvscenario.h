#pragma once
// Scenarios: 24 templates of common lighting arrangements. A scenario names
// the steps its dialog asks for; the dialog fills a working set (inputs, a
// schedule, a relay or a group and the item slots they go to), and one call
// writes that set into the record with the scenario's priorities and relay
// function.

#include <cstdint>
#include <vector>

#include "qvrecord.h"

namespace qv {

// The kinds of step a scenario dialog is built from. A kind's index is its
// place in the dialog; the same step appears at two indices where it must
// come either before or after the schedule. The confirm row is always there.
enum ScnStepKind {
    SCN_CONFIRM = 0,
    SCN_SWITCH = 1,
    SCN_MOTION = 2,
    SCN_PHOTO = 3,
    SCN_INPUT = 4,
    SCN_SCHED_OFF = 5,      // clock OFF only
    SCN_SCHED_ON_OFF = 6,   // clock ON, clock OFF
    SCN_SCHED_SET_OFF = 7,  // sunset ON, clock OFF
    SCN_SCHED_SET_RISE = 8, // sunset ON, sunrise OFF
    SCN_SWITCH_LATE = 9,
    SCN_MOTION_LATE = 10,
    SCN_PHOTO_LATE = 11,
    SCN_SW_TIMED = 12,
    SCN_RLY_GRP = 13,
};
constexpr int kScnStepKinds = 14;

struct QVScenario {
    int number;              // 1..24
    const char* shortName;   // list line and dialog caption
    uint32_t steps;          // bit n-1 selects step kind n
    const char* description; // shown under the list
};

constexpr int kScenarioCount = 24;
constexpr int kScenarioOutdoorCount = 6; // rows 0..5 are outdoor, the rest indoor

// The scenario of a row (0..23), or nullptr for any other row.
const QVScenario* Scenario(int row);
// The step kinds of a scenario in dialog order: ascending index, the
// confirm row last. Empty for a row outside the table.
std::vector<int> ScenarioSteps(int row);

// Relay functions a scenario can impose on its relays.
constexpr uint8_t kRelayFuncNoBlink = 0;
constexpr uint8_t kRelayFuncBlink = 1;
constexpr uint8_t kRelayFuncSweep = 3;

// What the dialog collects: target item indices (-1 = not chosen) and the
// working records written to them.
struct QVScenarioSet {
    int scenario = -1; // row of the scenario table
    int switchInput = -1;
    int motionInput = -1;
    int photoInput = -1;
    int extInput = -1;
    int schedule = -1;
    int relay = -1;
    int group = -1;
    QVInputItem switchRec{};
    QVInputItem motionRec{};
    QVInputItem photoRec{};
    QVInputItem extRec{};
    QVScheduleItem schedRec{};
    QVRelayItem relayRec{};
    QVGroupItem groupRec{};

    // Starts a run of a scenario: nothing chosen, every record zero.
    void Reset(int scenarioRow);
    // The device reference of the chosen relay (1..48) or group (101..132),
    // 0 when neither is chosen.
    int DeviceRef() const;
};

// Writes a working set into the record in one go: the scenario's priority
// and function adjustments, then the inputs, the schedule, and the relay or
// the group with its member relays. Every input and the schedule control the
// chosen relay or group. Targets outside their arrays are left out.
void WriteScenario(QVRecord& rec, const QVScenarioSet& set);

// The DAYS bits of a scenario schedule: Monday-Friday for days type 1,
// Monday-Saturday for 2, and for a full week Monday-Friday plus the checked
// days. Any other days type covers no day.
uint8_t ScenarioDays(int daysType, uint8_t checkedDays);
// A clock time for every day whose bit is set in `days`, 0 on the others.
void SetClockTimes(int16_t times[7], uint8_t days, int16_t value);

} // namespace qv
