// Rules of the installation-wide settings: standard holiday bits, the power-on
// state pairs, and the after-hours sweep's interval and start types.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "qvsettingsrules.h"

using namespace qv;

TEST(StdHolidays, TwentyOneRowsUseBitsZeroToTwentyOnceEach)
{
    std::set<int> bits;
    for (const StdHoliday& h : kStdHolidays)
        bits.insert(h.bit);
    EXPECT_EQ(bits.size(), 21u);
    EXPECT_EQ(*bits.begin(), 0);
    EXPECT_EQ(*bits.rbegin(), 20);
    EXPECT_EQ(StdHolidayBits(), 0x001FFFFFu);
    // The list order is not the bit order.
    EXPECT_STREQ(kStdHolidays[7].name, "Memorial Day weekend");
    EXPECT_EQ(kStdHolidays[7].bit, 19);
    EXPECT_STREQ(kStdHolidays[10].name, "Labor Day");
    EXPECT_EQ(kStdHolidays[10].bit, 9);
}

TEST(StdHolidays, TheTwoComboDaysCarryABlankLine)
{
    for (int row = 0; row < kStdHolidayCount; ++row) {
        SCOPED_TRACE(kStdHolidays[row].name);
        const bool blank = std::string(kStdHolidays[row].description).find("\n\n") != std::string::npos;
        EXPECT_EQ(blank, row == 2 || row == 19);
    }
}

TEST(PowerOn, ThreeStatesFromTwoBitsInBothWords)
{
    struct Case {
        const char* name;
        int bit;
        PowerOnState state;
        uint32_t fixed[2];
        uint32_t on[2];
    };
    const Case cases[] = {
        {"relay 0 off", 0, PowerOnState::Off, {0x1, 0}, {0, 0}},
        {"relay 31 on", 31, PowerOnState::On, {0x80000000u, 0}, {0x80000000u, 0}},
        {"secondary relay 47 on", 47, PowerOnState::On, {0, 0x8000}, {0, 0x8000}},
        {"output 0 (bit 48) off", kPowerOnOutputBit, PowerOnState::Off, {0, 0x10000}, {0, 0}},
        {"output 5 (bit 53) last", kPowerOnOutputBit + 5, PowerOnState::Last, {0, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Start from the opposite of the wanted state in every bit, so only the bit named changes.
        QVPowerOn p{{0, 0}, {0xFFFFFFFFu, 0xFFFFFFFFu}};
        SetPowerOnState(p, c.bit, c.state);
        EXPECT_EQ(p.FIXED[0], c.fixed[0]);
        EXPECT_EQ(p.FIXED[1], c.fixed[1]);
        EXPECT_EQ(GetPowerOnState(p, c.bit), c.state);
        if (c.state == PowerOnState::On)
            EXPECT_EQ(p.STATE[c.bit / 32] & (1u << (c.bit % 32)), 1u << (c.bit % 32));
        else
            EXPECT_EQ(p.STATE[c.bit / 32] & (1u << (c.bit % 32)), 0u); // Off and Last clear STATE
    }
    // A fixed bit without its state is OFF; a state without fixed is LAST.
    const QVPowerOn p{{0x3, 0}, {0x2, 0x1}};
    EXPECT_EQ(GetPowerOnState(p, 0), PowerOnState::Off);
    EXPECT_EQ(GetPowerOnState(p, 1), PowerOnState::On);
    EXPECT_EQ(GetPowerOnState(p, 32), PowerOnState::Last);
    // Bits outside the two words are left alone.
    QVPowerOn q{{0, 0}, {0, 0}};
    SetPowerOnState(q, 64, PowerOnState::On);
    SetPowerOnState(q, -1, PowerOnState::On);
    EXPECT_EQ(q.FIXED[0] | q.FIXED[1] | q.STATE[0] | q.STATE[1], 0u);
    EXPECT_EQ(GetPowerOnState(q, 99), PowerOnState::Last);
}

TEST(PowerOn, OnlyTheDevicesTheUserChangedAreWritten)
{
    // Loaded: device 0 Last with a stray STATE bit, device 2 Off, device 50 Off.
    const QVPowerOn loaded{{0x4, 0x40000}, {0x1, 0x0}};
    // The user: device 0 untouched, device 1 set Off and back to Last,
    // device 2 set On, device 50 set Last.
    QVPowerOn edited = loaded;
    SetPowerOnState(edited, 1, PowerOnState::Off);
    SetPowerOnState(edited, 1, PowerOnState::Last);
    SetPowerOnState(edited, 2, PowerOnState::On);
    SetPowerOnState(edited, 50, PowerOnState::Last);
    // Meanwhile another window set device 40 On.
    QVPowerOn stored = loaded;
    SetPowerOnState(stored, 40, PowerOnState::On);

    ApplyPowerOnEdits(stored, loaded, edited);
    EXPECT_EQ(stored.FIXED[0], 0x4u);
    EXPECT_EQ(stored.STATE[0], 0x5u);   // device 0 keeps its stray bit; device 2 is On
    EXPECT_EQ(stored.FIXED[1], 0x100u); // device 40 stays On; device 50 is Last
    EXPECT_EQ(stored.STATE[1], 0x100u);

    // A stored Last with its stray bit, shown and stored unchanged: kept.
    QVPowerOn same = loaded;
    ApplyPowerOnEdits(same, loaded, loaded);
    EXPECT_EQ(same.STATE[0], 0x1u);
}

TEST(Sweep, IntervalZeroBecomesOneAndStartTypesMapToTimeTypes)
{
    EXPECT_EQ(ShownSweepInterval(0), 1);
    EXPECT_EQ(ShownSweepInterval(45), 45);
    EXPECT_EQ(ShownSweepInterval(200), 200); // shown as it is, to fail its check

    EXPECT_EQ(SweepTimeType(0), TT_UNDEFINED);
    EXPECT_EQ(SweepTimeType(1), TT_CLOCK);
    EXPECT_EQ(SweepTimeType(2), 5);  // Close #1
    EXPECT_EQ(SweepTimeType(5), TT_CLOSE4);
    EXPECT_EQ(SweepTimeType(6), -1);
}
