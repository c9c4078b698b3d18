/*
 * Holds the 24-row scenario table and writes a filled QVScenarioSet into a record. ScenarioSteps
 * turns a row's step bits into the dialog's step order. Once the dialog has filled the set,
 * WriteScenario works on a copy and applies the adjustment entry that matches the scenario's
 * number (priorities, a copied ON time, an imposed relay function). It then writes the inputs, the
 * schedule, and either the relay or the group, all pointed at one device reference.
 */
#include "qvscenario.h"

#include <cstring>

#include "qvdeviceref.h"
#include "qvtimerules.h"

namespace qv {

namespace {

// Step kind n maps to bit n-1 of QVScenario::steps, so SCN_SWITCH (1) is bit 0 and SCN_RLY_GRP
// (13) is bit 12. The confirm kind 0 has no bit; ScenarioSteps appends it separately.
constexpr uint32_t Bit(int kind) { return 1u << (kind - 1); }

constexpr uint32_t kSwitch = Bit(SCN_SWITCH);
constexpr uint32_t kMotion = Bit(SCN_MOTION);
constexpr uint32_t kPhoto = Bit(SCN_PHOTO);
constexpr uint32_t kInput = Bit(SCN_INPUT);
constexpr uint32_t kSchedOff = Bit(SCN_SCHED_OFF);
constexpr uint32_t kSchedOnOff = Bit(SCN_SCHED_ON_OFF);
constexpr uint32_t kSchedSetOff = Bit(SCN_SCHED_SET_OFF);
constexpr uint32_t kSchedSetRise = Bit(SCN_SCHED_SET_RISE);
constexpr uint32_t kSwitchLate = Bit(SCN_SWITCH_LATE);
constexpr uint32_t kMotionLate = Bit(SCN_MOTION_LATE);
constexpr uint32_t kPhotoLate = Bit(SCN_PHOTO_LATE);
constexpr uint32_t kSwTimed = Bit(SCN_SW_TIMED);
constexpr uint32_t kRlyGrp = Bit(SCN_RLY_GRP);

// Row r holds scenario number r+1. Scenario indexes this table by row, while AdjustmentOf searches
// by number. Every entry includes kRlyGrp, so each scenario asks for a relay or a group.
constexpr QVScenario kScenarios[kScenarioCount] = {
    {1, "Photocell ON/OFF", kPhoto | kRlyGrp, "Automatic photocell ON/OFF control of outdoor lighting."},
    {2, "Photocell ON / Sched OFF", kPhoto | kSchedOff | kRlyGrp,
     "Automatic photocell control ON and schedule control OFF of outdoor lighting."},
    {3, "Photo ON / Sch OFF / Ovride SW", kPhoto | kSchedOff | kSwTimed | kRlyGrp,
     "Automatic photocell control ON and schedule control OFF of outdoor lighting with manual switch bypass "
     "TIMED-ON control."},
    {4, "Astro-Clock ON/OFF", kSchedSetRise | kRlyGrp,
     "Automatic ON/OFF control of outdoor lighting based on astronomic calculated sunset and sunrise times for "
     "input longitude and latitude."},
    {5, "Astro-Clock ON / Sched OFF", kSchedSetOff | kRlyGrp,
     "Automatic control ON based on astronomic calculated sunset time for input longitude and latitude, and "
     "schedule control OFF of outdoor lighting."},
    {6, "Astro ON / Sch OFF / Ovride SW", kSchedSetOff | kSwTimed | kRlyGrp,
     "Automatic control ON based on astronomic calculated sunset time for input longitude and latitude, and "
     "schedule control OFF of outdoor lighting with manual switch bypass TIMED-ON control."},
    {7, "Switch ON/OFF", kSwitch | kRlyGrp, "Manual switch ON/OFF control."},
    {8, "Motion Sensor ON/OFF", kMotion | kRlyGrp, "Automatic motion sensor ON/OFF control."},
    {9, "Switch ON / Auto Motion OFF", kSwitch | kMotion | kRlyGrp,
     "Manual switch turns lights ON/OFF; motion sensor automatically turns lights OFF. Lights turn ON only if "
     "switch is turned ON first."},
    {10, "Sched ON/OFF / Photo ON/OFF", kSchedOnOff | kPhotoLate | kRlyGrp,
     "Schedule ON/OFF with photocell ON/OFF for daylight harvesting during schedule ON hours."},
    {11, "Sch ON/OFF / Pho ON/OFF / Ovr SW", kSchedOnOff | kPhotoLate | kSwTimed | kRlyGrp,
     "Schedule ON/OFF with photocell ON/OFF for daylight harvesting during schedule ON hours and a temporary "
     "override TIMED-ON switch."},
    {12, "Motion ON/OFF / Photo OFF", kMotion | kPhoto | kRlyGrp,
     "Automatic control of lighting by a motion sensor, with daylight harvesting OFF while occupants are present."},
    {13, "Switch ON/OFF / Photo OFF", kSwitch | kPhoto | kRlyGrp,
     "Manual switch turns lights ON/OFF; daylight harvesting only operates while switch is in the ON state."},
    {14, "Switch ON / Motion-Photo OFF", kSwitch | kMotion | kPhoto | kRlyGrp,
     "Manual switch turns lights ON/OFF; motion sensor and daylight-harvesting photocell will automatically turns "
     "lights OFF. Lights\nturn ON only if switch is turned ON first."},
    {15, "Schedule ON/OFF", kSchedOnOff | kRlyGrp, "Schedule ON/OFF control."},
    {16, "Sched ON/OFF / Override SW", kSchedOnOff | kSwTimed | kRlyGrp,
     "Schedule ON/OFF control and a temporary override TIMED-ON switch. Switch allows for cancellation of "
     "impending schedule OFF event."},
    {17, "Sched ON/OFF / Blink / Ovr SW", kSchedOnOff | kSwitchLate | kRlyGrp,
     "Schedule ON/OFF control with blink warning and manual override switch to extend schedule OFF event to a "
     "later time."},
    {18, "Sched OFF / Blink / Ovr SW", kSchedOff | kSwitchLate | kRlyGrp,
     "Schedule OFF control with blink warning and manual override switch to extend schedule OFF event to a later "
     "time."},
    {19, "Sched ON/OFF / Blink / Sweep Sw", kSchedOnOff | kRlyGrp,
     "Schedule ON/OFF control, blink warning, line\nvoltage sweep-switch ON/OFF."},
    {20, "Sched OFF / Blink / Sweep Sw", kSchedOff | kRlyGrp,
     "Schedule OFF control, blink warning, line voltage sweep-switch ON/OFF."},
    {21, "Sch/Switch ON/OFF / Aftr hrs", kSchedOnOff | kSwitchLate | kRlyGrp,
     "Schedule ON/OFF control, with manual switch ON/OFF that is active only during schedule OFF period."},
    {22, "Sch/Motion ON/OFF / Aftr hrs", kSchedOnOff | kMotionLate | kRlyGrp,
     "Schedule ON/OFF control, with motion sensor ON/OFF that is active only during schedule OFF period."},
    {23, "Master Override Switch", kSwitch | kRlyGrp,
     "Master control override assigned to a switch to turn ON lights as an override to other programmed controls"},
    {24, "Master Override Ext Input", kInput | kRlyGrp,
     "Master control override assigned to an external input to turn ON lights as an override to other programmed "
     "controls"},
};

// What a scenario changes in the working set before it is written; -1 keeps
// what the steps stored (every step stores Normal priorities).
struct Adjustment {
    int number;
    // Priorities stored into the working records' PRI_ON and PRI_OFF; for example, scenario 10
    // gives the schedule ON priority 0 and OFF priority 2.
    int schedOn, schedOff;
    int switchOn; // the plain or the timed switch
    int motionOn;
    int photoOn, photoOff;
    int extOn;
    int relayFunc;     // imposed on the relay or the group's relays; -1 imposes none
    bool onCopiesOff;  // the schedule's ON time is a copy of its OFF time
};

// Only the numbers listed here change the working set; scenarios 1, 4 to 8 and 15 are written
// exactly as their steps stored them. Scenarios 17 and 18 impose blink, and 19 and 20 impose
// sweep.
constexpr Adjustment kAdjustments[] = {
    {2, 0, -1, -1, -1, -1, 0, -1, -1, true},
    {3, -1, -1, -1, -1, -1, 0, -1, -1, false},
    {9, -1, -1, -1, 0, -1, -1, -1, -1, false},
    {10, 0, 2, -1, -1, -1, -1, -1, -1, false},
    {11, 0, 2, 2, -1, -1, -1, -1, -1, false},
    {12, -1, -1, -1, -1, 0, -1, -1, -1, false},
    {13, -1, -1, -1, -1, 0, -1, -1, -1, false},
    {14, -1, -1, -1, 0, 0, -1, -1, -1, false},
    {16, -1, -1, 2, -1, -1, -1, -1, -1, false},
    {17, -1, -1, -1, -1, -1, -1, -1, kRelayFuncBlink, false},
    {18, -1, -1, -1, -1, -1, -1, -1, kRelayFuncBlink, false},
    {19, -1, -1, -1, -1, -1, -1, -1, kRelayFuncSweep, false},
    {20, -1, -1, -1, -1, -1, -1, -1, kRelayFuncSweep, false},
    {21, 2, -1, -1, -1, -1, -1, -1, -1, false},
    {22, 2, 0, -1, -1, -1, -1, -1, -1, false},
    {23, -1, -1, 3, -1, -1, -1, -1, -1, false},
    {24, -1, -1, -1, -1, -1, -1, 3, -1, false},
};

// Linear search by scenario number, not by row. A number without an entry returns nullptr, and
// WriteScenario then skips every adjustment, the relay function included.
const Adjustment* AdjustmentOf(int number)
{
    for (const Adjustment& a : kAdjustments)
        if (a.number == number)
            return &a;
    return nullptr;
}

// A negative value keeps what the step stored; any other value is truncated to one byte.
void Adjust(uint8_t& field, int value)
{
    if (value >= 0)
        field = static_cast<uint8_t>(value);
}

// An index outside 0..kInputCount-1, such as the -1 of an unchosen input, writes nothing.
// Otherwise the whole working item replaces the slot, after which VALID is forced to 1 and DEVICE
// to the chosen reference, whatever the step left in them.
void WriteInput(QVRecord& rec, int target, const QVInputItem& item, int device)
{
    if (target < 0 || target >= kInputCount)
        return;
    QVInputItem& to = rec.INPUTS[target];
    to = item;
    to.VALID = 1;
    to.DEVICE = static_cast<uint8_t>(device);
}

} // namespace

const QVScenario* Scenario(int row) { return row >= 0 && row < kScenarioCount ? &kScenarios[row] : nullptr; }

// Kinds 1..13 are tested in ascending order and SCN_CONFIRM is appended last: row 2 (scenario 3)
// gives 3, 5, 12, 13, 0. A row outside the table gives an empty list, without even the confirm
// step.
std::vector<int> ScenarioSteps(int row)
{
    std::vector<int> kinds;
    const QVScenario* s = Scenario(row);
    if (!s)
        return kinds;
    for (int kind = 1; kind < kScnStepKinds; ++kind)
        if (s->steps & Bit(kind))
            kinds.push_back(kind);
    kinds.push_back(SCN_CONFIRM);
    return kinds;
}

// Assigning a fresh set puts every index back to -1 and zeroes every working record, so nothing
// from an earlier run survives.
void QVScenarioSet::Reset(int scenarioRow)
{
    *this = QVScenarioSet();
    scenario = scenarioRow;
}

// A chosen relay wins over a chosen group, and an index out of range counts as not chosen.
int QVScenarioSet::DeviceRef() const
{
    if (relay >= 0 && relay < kRelayCount)
        return RelayRef(relay);
    if (group >= 0 && group < kGroupCount)
        return GroupRef(group);
    return 0;
}

void WriteScenario(QVRecord& rec, const QVScenarioSet& set)
{
    // Adjustments go into this copy, so the caller's set keeps what the dialog shows.
    QVScenarioSet w = set;
    const QVScenario* scenario = Scenario(set.scenario);
    const Adjustment* a = scenario ? AdjustmentOf(scenario->number) : nullptr;
    if (a) {
        // Scenario 2 asks only for a clock OFF time, so the ON type and every day's ON time are
        // taken from the OFF values.
        if (a->onCopiesOff) {
            w.schedRec.TIME.ON_TYPE = w.schedRec.TIME.OFF_TYPE;
            std::memcpy(w.schedRec.TIME.ON, w.schedRec.TIME.OFF, sizeof w.schedRec.TIME.ON);
        }
        Adjust(w.schedRec.PRI_ON, a->schedOn);
        Adjust(w.schedRec.PRI_OFF, a->schedOff);
        Adjust(w.switchRec.PRI_ON, a->switchOn);
        Adjust(w.motionRec.PRI_ON, a->motionOn);
        Adjust(w.photoRec.PRI_ON, a->photoOn);
        Adjust(w.photoRec.PRI_OFF, a->photoOff);
        Adjust(w.extRec.PRI_ON, a->extOn);
    }
    const int imposedFunc = a ? a->relayFunc : -1;
    // Computed once and stamped into every input and the schedule, so all of them control the same
    // relay or group; it is 0 when neither is chosen.
    const int device = w.DeviceRef();

    WriteInput(rec, w.switchInput, w.switchRec, device);
    WriteInput(rec, w.motionInput, w.motionRec, device);
    WriteInput(rec, w.photoInput, w.photoRec, device);
    WriteInput(rec, w.extInput, w.extRec, device);

    if (w.schedule >= 0 && w.schedule < kScheduleCount) {
        QVScheduleItem& to = rec.SCHEDULE[w.schedule];
        to = w.schedRec;
        to.VALID = 1;
        to.DEVICE = static_cast<uint8_t>(device);
    }

    // The group branch runs only when no relay index is in range.
    if (w.relay >= 0 && w.relay < kRelayCount) {
        QVRelayItem& to = rec.RELAYS[w.relay];
        // A relay in use keeps the function it was given unless the
        // scenario needs its own.
        uint8_t func = kRelayFuncNoBlink;
        // An imposed function wins, then the function of an already valid relay, then NoBlink. For
        // example, scenario 17 turns a valid relay's function 3 into 1, scenario 7 keeps 3, and
        // scenario 7 on an unused relay stores 0.
        if (imposedFunc >= 0)
            func = static_cast<uint8_t>(imposedFunc);
        else if (to.VALID == 1)
            func = to.FUNC;
        // Only NAME, VALID and FUNC change; the relay slot's other fields keep their values in the
        // record.
        std::memcpy(to.NAME, w.relayRec.NAME, sizeof to.NAME);
        to.VALID = 1;
        to.FUNC = func;
    } else if (w.group >= 0 && w.group < kGroupCount) {
        QVGroupItem& to = rec.GROUPS[w.group];
        // Because the slot is cleared first, only the name, VALID and the relay mask come from the
        // set; DIMMODE, DIMON, DIMOFF and DIMMERS are left zero.
        to = QVGroupItem{};
        std::memcpy(to.NAME, w.groupRec.NAME, sizeof to.NAME);
        to.VALID = 1;
        to.RELAYS[0] = w.groupRec.RELAYS[0];
        to.RELAYS[1] = w.groupRec.RELAYS[1] & 0xFFFFu; // relays 32..47
        // Each relay in the masked set that was not valid is made valid, with an empty name and
        // NoBlink, so the group never lists an unused relay. Members that were already valid keep
        // their name and function unless the scenario imposes one.
        for (int r = 0; r < kRelayCount; ++r) {
            if (!MaskBit(to.RELAYS, r))
                continue;
            QVRelayItem& relay = rec.RELAYS[r];
            if (relay.VALID != 1) {
                relay.VALID = 1;
                relay.NAME[0] = '\0';
                relay.FUNC = kRelayFuncNoBlink;
            }
            if (imposedFunc >= 0)
                relay.FUNC = static_cast<uint8_t>(imposedFunc);
        }
    }
}

// The Monday-Friday and Monday-Saturday types ignore the checked days. A full week always has the
// weekday bits and adds only the checked bits that lie inside kDayBits. Any other days type gives
// 0.
uint8_t ScenarioDays(int daysType, uint8_t checkedDays)
{
    switch (daysType) {
    case DT_MONFRI:
        return kWeekdayBits;
    case DT_MONFRISAT:
        return kWeekdaySatBits;
    case DT_FULLWEEK:
        return static_cast<uint8_t>(kWeekdayBits | (checkedDays & kDayBits));
    default:
        return 0;
    }
}

// Every one of the kWeekDays entries is written, so days whose bit is clear are reset to 0 rather
// than kept. For example, days 0b101 with value 480 put 480 at indices 0 and 2 and 0 everywhere
// else.
void SetClockTimes(int16_t times[7], uint8_t days, int16_t value)
{
    for (int day = 0; day < kWeekDays; ++day)
        times[day] = (days >> day) & 1 ? value : int16_t{0};
}

} // namespace qv
