// Scenario templates without a dialog: the step order of every scenario, and
// how a working set is written into the record (relay functions kept or
// imposed, a group's member relays, the device every item controls).

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "qvscenario.h"
#include "qvtimerules.h"
#include "raduzududoc.h"
#include "testutil.h"

using namespace qv;

namespace {

// A new configuration and a working set for scenario `number`.
struct ScenarioFixture {
    // Scenarios are numbered from 1 and their rows from 0, so scenario 7 is row 6; the new
    // document comes first so each test starts from a freshly reset record.
    explicit ScenarioFixture(int number)
    {
        doc.OnNewDocument();
        set.Reset(number - 1);
    }
    QVRecord& Rec() { return doc.Record(); }
    // Writes the working set into the document's record; each test fills the set completely before
    // calling this once.
    void Write() { WriteScenario(doc.Record(), set); }

    CRADuzuduDoc doc;
    QVScenarioSet set;
};

// An input working record as the steps leave it.
QVInputItem StepInput(int type, const char* name)
{
    // Every priority starts at 1 so a test can see which one the scenario clears, as scenario 2
    // clears the photocell's OFF priority.
    QVInputItem in{};
    SetText(in.NAME, name);
    in.VALID = 1;
    in.PRI_ON = 1;
    in.PRI_OFF = 1;
    in.TYPE = static_cast<uint8_t>(type);
    return in;
}

} // namespace

TEST(Scenario, StepsStandInIndexOrderWithTheConfirmRowLast)
{
    struct Case {
        int number;
        std::vector<int> steps;
    };
    const Case cases[] = {
        {1, {SCN_PHOTO, SCN_RLY_GRP, SCN_CONFIRM}},
        {3, {SCN_PHOTO, SCN_SCHED_OFF, SCN_SW_TIMED, SCN_RLY_GRP, SCN_CONFIRM}},
        {4, {SCN_SCHED_SET_RISE, SCN_RLY_GRP, SCN_CONFIRM}},
        {11, {SCN_SCHED_ON_OFF, SCN_PHOTO_LATE, SCN_SW_TIMED, SCN_RLY_GRP, SCN_CONFIRM}},
        {14, {SCN_SWITCH, SCN_MOTION, SCN_PHOTO, SCN_RLY_GRP, SCN_CONFIRM}},
        {18, {SCN_SCHED_OFF, SCN_SWITCH_LATE, SCN_RLY_GRP, SCN_CONFIRM}},
        {22, {SCN_SCHED_ON_OFF, SCN_MOTION_LATE, SCN_RLY_GRP, SCN_CONFIRM}},
        {24, {SCN_INPUT, SCN_RLY_GRP, SCN_CONFIRM}},
    };
    // Each listed scenario's steps come back in ascending index order with SCN_CONFIRM last,
    // whatever kinds of step the scenario uses.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(ScenarioSteps(c.number - 1), c.steps);
    }
    // The masks of the table, in scenario order.
    const uint32_t masks[kScenarioCount] = {0x1004, 0x1014, 0x1814, 0x1080, 0x1040, 0x1840, 0x1001, 0x1002,
                                            0x1003, 0x1420, 0x1C20, 0x1006, 0x1005, 0x1007, 0x1020, 0x1820,
                                            0x1120, 0x1110, 0x1020, 0x1010, 0x1120, 0x1220, 0x1001, 0x1008};
    // Every row's number is its row plus one, and its step mask must match the table; ASSERT_NE
    // ends the test before a null entry could be dereferenced.
    for (int row = 0; row < kScenarioCount; ++row) {
        SCOPED_TRACE(row);
        ASSERT_NE(Scenario(row), nullptr);
        EXPECT_EQ(Scenario(row)->number, row + 1);
        EXPECT_EQ(Scenario(row)->steps, masks[row]);
    }
    // Rows outside 0 to kScenarioCount-1 give no scenario, and asking for their steps gives an
    // empty list rather than failing.
    EXPECT_EQ(Scenario(-1), nullptr);
    EXPECT_EQ(Scenario(kScenarioCount), nullptr);
    EXPECT_TRUE(ScenarioSteps(kScenarioCount).empty());
}

TEST(Scenario, RelayKeepsItsFunctionUnlessTheScenarioImposesOne)
{
    struct Case {
        int number;
        bool inUse;
        int funcBefore;
        int funcAfter;
    };
    // Scenario 7 imposes no function, so a relay in use keeps its FUNC and an unused one gets 0;
    // scenarios 17, 19 and 20 impose 1, 3 and 3 whether or not the relay was in use.
    const Case cases[] = {
        {7, true, 2, 2},  // in use: HID kept
        {7, false, 2, 0}, // not in use: no blink
        {19, true, 2, 3}, // sweep imposed
        {17, false, 0, 1}, // blink imposed
        {20, false, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.number << (c.inUse ? " in use" : " unused"));
        ScenarioFixture f(c.number);
        f.Rec().RELAYS[4].VALID = c.inUse ? 1 : 0;
        f.Rec().RELAYS[4].FUNC = static_cast<uint8_t>(c.funcBefore);
        // OLD must be replaced by the working set's name in every case, and the relay must end up
        // in use.
        SetText(f.Rec().RELAYS[4].NAME, "OLD");
        f.set.relay = 4;
        f.set.relayRec.VALID = 1;
        SetText(f.set.relayRec.NAME, "Lobby");
        f.Write();
        EXPECT_EQ(f.Rec().RELAYS[4].VALID, 1);
        EXPECT_EQ(f.Rec().RELAYS[4].FUNC, c.funcAfter);
        EXPECT_STREQ(f.Rec().RELAYS[4].NAME, "Lobby");
    }
}

TEST(Scenario, GroupReplacesItsDimmingAndPutsItsRelaysInUse)
{
    // Scenario 17 imposes function 1 on relays, as the relay test shows, so every member relay
    // must carry kRelayFuncBlink afterwards.
    ScenarioFixture f(17);
    QVGroupItem& g = f.Rec().GROUPS[2];
    g.VALID = 1;
    g.DIMMODE = 3;
    g.DIMON = 80;
    g.DIMOFF = 20;
    g.DIMMERS = 0xFF;
    SetMaskBit(g.RELAYS, 7, true); // not a member any more
    for (int r : {0, 1})
        f.Rec().RELAYS[r] = QVRelayItem{"USED", 1, 2};
    SetText(f.Rec().RELAYS[5].NAME, "STALE"); // not in use
    f.Rec().RELAYS[7] = QVRelayItem{"OTHER", 1, 0};

    f.set.group = 2;
    f.set.groupRec.VALID = 1;
    SetText(f.set.groupRec.NAME, "Hall");
    for (int r : {0, 1, 5, 47}) // 47: SR24, the last relay, in the mask's second word
        SetMaskBit(f.set.groupRec.RELAYS, r, true);
    f.Write();

    EXPECT_STREQ(g.NAME, "Hall");
    EXPECT_EQ(g.VALID, 1);
    // The group's dimming mode, levels and dimmer mask are cleared rather than kept from the
    // record.
    EXPECT_EQ(g.DIMMODE, 0);
    EXPECT_EQ(g.DIMON, 0);
    EXPECT_EQ(g.DIMOFF, 0);
    EXPECT_EQ(g.DIMMERS, 0u);
    // Bits 0, 1 and 5 make 1+2+32 = 0x23 in the first word; relay 47 is bit 47-32 = 15 of the
    // second, 0x8000. Bit 7 is gone because the mask is replaced, not merged.
    EXPECT_EQ(g.RELAYS[0], 0x23u);
    EXPECT_EQ(g.RELAYS[1], 0x8000u);
    for (int r : {0, 1, 5, 47}) {
        SCOPED_TRACE(r);
        EXPECT_EQ(f.Rec().RELAYS[r].VALID, 1);
        EXPECT_EQ(f.Rec().RELAYS[r].FUNC, kRelayFuncBlink);
    }
    // A relay already in use keeps its name, while relay 5, newly put in use, loses its stale one.
    EXPECT_STREQ(f.Rec().RELAYS[0].NAME, "USED");
    EXPECT_STREQ(f.Rec().RELAYS[5].NAME, ""); // newly in use: no name
    EXPECT_EQ(f.Rec().RELAYS[7].FUNC, 0);     // left the group untouched
}

TEST(Scenario, InputsAndScheduleControlTheChosenDeviceAndReplaceTheWholeItem)
{
    ScenarioFixture f(2); // photocell, schedule OFF
    QVInputItem& old = f.Rec().INPUTS[3];
    old.VALID = 1;
    // Fields the working set does not carry; they must be zero after the write, which shows the
    // whole item is replaced.
    old.MASK_TYPE = 1;
    old.SENSORLVL = 40;
    old.MASK.DATE_RANGE[0] = 5;
    f.Rec().SCHEDULE[9].TIME.DATE_RANGE[0] = 3;

    f.set.photoInput = 3;
    f.set.photoRec = StepInput(2, "Eave");
    f.set.photoRec.RANGE = 1;
    f.set.photoRec.INFO1 = 4;
    f.set.photoRec.INFO2 = 66;
    f.set.schedule = 9;
    f.set.schedRec.VALID = 1;
    f.set.schedRec.PRI_ON = 1;
    f.set.schedRec.PRI_OFF = 1;
    f.set.schedRec.TIME.OFF_TYPE = TT_CLOCK;
    f.set.schedRec.TIME.DAYS_TYPE = DT_MONFRI;
    f.set.schedRec.TIME.DAYS = ScenarioDays(DT_MONFRI, 0);
    SetClockTimes(f.set.schedRec.TIME.OFF, f.set.schedRec.TIME.DAYS, 1380);
    f.set.group = 4;
    f.set.groupRec.VALID = 1;
    f.Write();

    const QVInputItem& in = f.Rec().INPUTS[3];
    EXPECT_STREQ(in.NAME, "Eave");
    // The input and the schedule both point at the device the record uses for group 4, the target
    // chosen in the set.
    EXPECT_EQ(in.DEVICE, 105);
    EXPECT_EQ(in.TYPE, 2);
    EXPECT_EQ(in.PRI_ON, 1);
    EXPECT_EQ(in.PRI_OFF, 0); // photocell OFF priority low
    EXPECT_EQ(in.RANGE, 1);
    EXPECT_EQ(in.INFO1, 4);
    EXPECT_EQ(in.INFO2, 66);
    EXPECT_EQ(in.MASK_TYPE, 0);
    EXPECT_EQ(in.SENSORLVL, 0);
    EXPECT_EQ(in.MASK.DATE_RANGE[0], 0);

    const QVScheduleItem& s = f.Rec().SCHEDULE[9];
    EXPECT_EQ(s.DEVICE, 105);
    // Here the schedule drives only OFF: its ON priority is cleared, and its ON type and times are
    // a copy of the OFF ones.
    EXPECT_EQ(s.PRI_ON, 0);
    EXPECT_EQ(s.PRI_OFF, 1);
    EXPECT_EQ(s.TIME.ON_TYPE, TT_CLOCK); // the copy of OFF
    EXPECT_EQ(0, std::memcmp(s.TIME.ON, s.TIME.OFF, sizeof s.TIME.ON));
    // Monday to Friday is mask 62, bits 1 to 5, so index 1 holds 1380 and index 0 stays 0.
    EXPECT_EQ(s.TIME.ON[1], 1380);
    EXPECT_EQ(s.TIME.ON[0], 0);
    EXPECT_EQ(s.TIME.DATE_RANGE[0], 0);
}

TEST(Scenario, TargetsOutsideTheirArraysAreLeftOut)
{
    ScenarioFixture f(7);
    // From line 2: the first line is the time of writing.
    const std::string before = qvtest::FromLine2(f.doc.StoreToString());
    // Each index is one past its array or negative, so none of these may touch the record.
    f.set.switchInput = kInputCount;
    f.set.switchRec = StepInput(0, "X");
    f.set.schedule = -5;
    f.set.relay = kRelayCount;
    f.set.group = kGroupCount;
    f.Write();
    EXPECT_EQ(qvtest::FromLine2(f.doc.StoreToString()), before);

    QVScenarioSet unknown; // no scenario: written as the steps left it
    // 99 names no row, so the write adds no scenario rules: the input keeps PRI_ON 1 and DEVICE 0
    // as the step left them.
    unknown.Reset(99);
    unknown.switchInput = 0;
    unknown.switchRec = StepInput(0, "Y");
    WriteScenario(f.Rec(), unknown);
    EXPECT_EQ(f.Rec().INPUTS[0].PRI_ON, 1);
    EXPECT_EQ(f.Rec().INPUTS[0].DEVICE, 0);
}

TEST(Scenario, DaysAndClockTimes)
{
    // Monday to Friday keeps bits 1 to 5 whatever is offered (0x7F gives 62). The full week adds
    // offered bits 0 and 6 to those and drops bit 7 (0xFF gives 127). Type 0 gives no days.
    EXPECT_EQ(ScenarioDays(DT_MONFRI, 0x7F), 62);
    EXPECT_EQ(ScenarioDays(DT_MONFRISAT, 0), 126);
    EXPECT_EQ(ScenarioDays(DT_FULLWEEK, 1u << kSaturday), 126);
    EXPECT_EQ(ScenarioDays(DT_FULLWEEK, 0xFF), 127); // the holiday bit stays clear
    EXPECT_EQ(ScenarioDays(DT_FULLWEEK, 0), 62);
    EXPECT_EQ(ScenarioDays(0, 0x7F), 0);

    int16_t times[7] = {9, 9, 9, 9, 9, 9, 9};
    // Days in mask 62 get 480, and every other day is set to 0, overwriting the 9s.
    SetClockTimes(times, 62, 480);
    const int16_t want[7] = {0, 480, 480, 480, 480, 480, 0};
    EXPECT_EQ(0, std::memcmp(times, want, sizeof times));
}
