// Rules of the record that pages, dialogs and the report share: photocell
// level conversions, the time block's day and time rules, and output types.

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <optional>
#include <string>

#include "qvinputrules.h"
#include "qvlimits.h"
#include "qvoutputtype.h"
#include "qvphotocell.h"
#include "qvtimerules.h"

using namespace qv;

namespace {

struct LevelCase {
    const char* name;
    int range;
    int value;          // typed, in display units (tenths for the decimal range)
    int storedPercent;  // what is stored
    int shownAgain;     // what the stored percentage shows
};

TEST(Photocell, LevelsConvertBothWays)
{
    const LevelCase cases[] = {
        {"0.3-30 fc, 15.0", 1, 150, 49, 149},
        {"30-3000 fc, 10 below the bottom", 3, 10, 0, 30},
        {"0-100%, 40", 0, 40, 40, 40},
        {"3-300 fc, top", 2, 300, 100, 300},
        {"60-6000 fc, bottom", 4, 60, 0, 60},
        {"50-750 fc, middle", 5, 400, 50, 400},
        {"200-2500 fc, 1350", 6, 1350, 50, 1350},
        {"1000-7500 fc, 7500", 7, 7500, 100, 7500},
        {"1000-7500 fc, 0", 7, 0, 0, 1000},
    };
    for (const LevelCase& c : cases) {
        SCOPED_TRACE(c.name);
        const int percent = PhotocellPercent(c.range, c.value);
        EXPECT_EQ(percent, c.storedPercent);
        EXPECT_EQ(PhotocellDisplayValue(c.range, percent), c.shownAgain);
    }
}

TEST(Photocell, PercentagesShownInAnotherRange)
{
    // 50 % and 60 % typed in the percent range read 152 and 181 in 3-300 fc.
    EXPECT_EQ(PhotocellDisplayValue(2, PhotocellPercent(0, 50)), 152);
    EXPECT_EQ(PhotocellDisplayValue(2, PhotocellPercent(0, 60)), 181);
    // 10 % in 30-3000 fc.
    EXPECT_EQ(PhotocellDisplayValue(3, 10), 327);
}

TEST(Photocell, EveryStoredPercentageSurvivesShowingAndReading)
{
    // Browsing a photocell must not move its stored levels.
    for (int range = 0; range < kPhotocellRangeCount; ++range)
        for (int percent = 0; percent <= 100; ++percent)
            EXPECT_EQ(PhotocellPercent(range, PhotocellDisplayValue(range, percent)), percent)
                << "range " << range << ", " << percent << " %";
}

TEST(Photocell, RangeTable)
{
    const std::array<std::pair<const char*, int>, kPhotocellRangeCount> expected = {{
        {"0-100%", 30122}, {"0.3-30 fc", 30123}, {"3-300 fc", 30124}, {"30-3000 fc", 30125},
        {"60-6000 fc", 30126}, {"50-750 fc", 30133}, {"200-2500 fc", 30134}, {"1000-7500 fc", 30135},
    }};
    for (int range = 0; range < kPhotocellRangeCount; ++range) {
        const QVPhotocellRange* r = PhotocellRange(range);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(std::string(r->text), expected[range].first);
        EXPECT_EQ(r->messageId, expected[range].second);
        EXPECT_EQ(r->decimal, range == 1);
        EXPECT_EQ(r->maxChars, range == 0 || range == 2 ? 3 : 4);
        // The top of the scale fits the field ("30.0" for the decimal range).
        const int widest = r->decimal ? 4 : static_cast<int>(std::to_string(r->top).size());
        EXPECT_LE(widest, r->maxChars);
    }
    EXPECT_EQ(PhotocellRange(-1), nullptr);
    EXPECT_EQ(PhotocellRange(kPhotocellRangeCount), nullptr);
    // Out-of-range levels are held at the scale's ends.
    EXPECT_EQ(PhotocellDisplayValue(3, 250), 3000);
    EXPECT_EQ(PhotocellPercent(3, 99999), 100);
}

// A typed-in field's entry holds the top of its range and no wider number,
// so that nothing is typed that can only fail.
TEST(FieldLimits, EachEntryHoldsItsWholeRangeAndNoMore)
{
    const struct {
        const char* name;
        QVFieldLimits limits;
    } cases[] = {{"timed-ON", kInputTimedOn},
                 {"OFF delay", kInputOffDelay},
                 {"dimmer input ON time", kDimInpOnTime},
                 {"photocell level", kPhotocellLevel}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.limits.low, 0);
        EXPECT_EQ(static_cast<int>(std::to_string(c.limits.high).size()), c.limits.maxChars);
        EXPECT_TRUE(c.limits.Holds(c.limits.low));
        EXPECT_TRUE(c.limits.Holds(c.limits.high));
        EXPECT_FALSE(c.limits.Holds(c.limits.high + 1));
        EXPECT_FALSE(c.limits.Holds(c.limits.low - 1));
    }
    // A photocell level is typed in its range's units: 0 (a value below the
    // bottom stores 0 %) up to the top, in the range's text limit.
    for (int range = 0; range < kPhotocellRangeCount; ++range) {
        SCOPED_TRACE(range);
        const QVFieldLimits entry = PhotocellEntryLimits(range);
        EXPECT_EQ(entry.low, 0);
        EXPECT_EQ(entry.high, PhotocellRange(range)->top);
        EXPECT_EQ(entry.maxChars, PhotocellRange(range)->maxChars);
    }
    const QVFieldLimits percent = PhotocellEntryLimits(kPhotocellPercentRange);
    EXPECT_EQ(percent.high, kPhotocellLevel.high);
    EXPECT_EQ(percent.maxChars, kPhotocellLevel.maxChars);
    EXPECT_EQ(PhotocellEntryLimits(kPhotocellRangeCount).high, kPhotocellLevel.high);
}

// "OFF must be higher than ON", with one meaning: a threshold that did not
// read is not compared.
TEST(Photocell, OffAboveOn)
{
    const std::optional<int> none;
    const struct {
        const char* name;
        std::optional<int> on;
        std::optional<int> off;
        bool inOrder;
    } cases[] = {
        {"OFF above ON", 40, 41, true},  {"equal", 40, 40, false},      {"OFF below ON", 41, 40, false},
        {"both 0", 0, 0, false},         {"ON did not read", none, 0, true}, {"OFF did not read", 100, none, true},
        {"neither read", none, none, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PhotocellThresholdsInOrder(c.on, c.off), c.inOrder);
    }
}

TEST(TimeRules, DayRows)
{
    EXPECT_EQ(DayRowCount(DT_UNDEFINED), 0);
    EXPECT_EQ(DayRowCount(DT_MONFRI), 1);
    EXPECT_EQ(DayRowCount(DT_MONFRISAT), 2);
    EXPECT_EQ(DayRowCount(DT_FULLWEEK), 7);
    EXPECT_EQ(DayOfRow(DT_MONFRI, 0), kMonday);
    EXPECT_EQ(DayOfRow(DT_MONFRISAT, 1), kSaturday);
    EXPECT_EQ(DayOfRow(DT_FULLWEEK, 0), kMonday);
    EXPECT_EQ(DayOfRow(DT_FULLWEEK, 6), kSunday);
}

struct NormalizeCase {
    const char* name;
    int type;
    int daysType;
    std::array<int16_t, 7> in;
    std::array<int16_t, 7> out;
};

TEST(TimeRules, NormalizeTimes)
{
    const std::array<int16_t, 7> week = {1, 2, 3, 4, 5, 6, 7};
    const NormalizeCase cases[] = {
        {"no type keeps nothing", TT_UNDEFINED, DT_FULLWEEK, week, {0, 0, 0, 0, 0, 0, 0}},
        {"clock without days keeps nothing", TT_CLOCK, DT_UNDEFINED, week, {0, 0, 0, 0, 0, 0, 0}},
        {"offset in the first entry", TT_SUNSET, DT_MONFRI, week, {1, 0, 0, 0, 0, 0, 0}},
        {"Mon-Fri copies Monday", TT_CLOCK, DT_MONFRI, week, {0, 2, 2, 2, 2, 2, 0}},
        {"Mon-Fri + Sat keeps Saturday", TT_CLOCK, DT_MONFRISAT, week, {0, 2, 2, 2, 2, 2, 7}},
        {"full week as it is", TT_CLOCK, DT_FULLWEEK, week, week},
    };
    for (const NormalizeCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::array<int16_t, 7> times = c.in;
        NormalizeTimes(times.data(), c.type, c.daysType);
        EXPECT_EQ(times, c.out);
    }
}

TEST(TimeRules, DaysFollowTheDaysTypeAndKeepTheHolidayBit)
{
    EXPECT_EQ(NormalizeDays(0xFF, DT_UNDEFINED), 0x80);
    EXPECT_EQ(NormalizeDays(0x01, DT_MONFRI), 0x3E);
    EXPECT_EQ(NormalizeDays(0x81, DT_MONFRISAT), 0xFE);
    EXPECT_EQ(NormalizeDays(0x41, DT_FULLWEEK), 0x41);
}

TEST(TimeRules, ATimeForMondayOfAWeekdayPatternIsTheWholeWeek)
{
    std::array<int16_t, 7> times = {};
    SetDayTime(times.data(), DT_MONFRI, kMonday, 480);
    EXPECT_EQ(times, (std::array<int16_t, 7>{0, 480, 480, 480, 480, 480, 0}));
    SetDayTime(times.data(), DT_MONFRISAT, kSaturday, 600);
    EXPECT_EQ(times[kSaturday], 600);
    SetDayTime(times.data(), DT_FULLWEEK, kMonday, 1);
    EXPECT_EQ(times, (std::array<int16_t, 7>{0, 1, 480, 480, 480, 480, 600}));
    SetDayTime(times.data(), DT_FULLWEEK, 9, 5); // no such day
    EXPECT_EQ(times[0], 0);
}

TEST(TimeRules, NormalizingABlockIsIdempotent)
{
    QVTimeBlock block = {};
    block.ON_TYPE = TT_CLOCK;
    block.OFF_TYPE = TT_SUNSET;
    block.DAYS_TYPE = DT_MONFRISAT;
    block.DAYS = 0x81;
    for (int d = 0; d < 7; ++d) {
        block.ON[d] = static_cast<int16_t>(100 + d);
        block.OFF[d] = static_cast<int16_t>(-d);
    }
    NormalizeTimeBlock(block);
    const QVTimeBlock once = block;
    NormalizeTimeBlock(block);
    EXPECT_EQ(0, std::memcmp(&once, &block, sizeof block));
    EXPECT_EQ(block.DAYS, 0xFE);
    EXPECT_EQ(block.ON[kFriday], 101);
    EXPECT_EQ(block.OFF[1], 0);
}

} // namespace

namespace {

TEST(OutputType, ChoosingToggleOrMomentaryKeepsTheNormallyClosedBit)
{
    struct Case {
        int stored;
        bool momentary;
        int expected;
    };
    const Case cases[] = {
        {0, false, 0}, {1, false, 1}, {2, false, 0}, {3, false, 1}, // toggle chosen
        {0, true, 2},  {1, true, 3},  {2, true, 2},  {3, true, 3},  // momentary chosen
        {7, false, 7}, {7, true, 2},  {-1, true, 2},                // unknown types
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stored) + (c.momentary ? " momentary" : " toggle"));
        EXPECT_EQ(OutputTypeToStore(c.stored, c.momentary), c.expected);
        EXPECT_EQ(IsMomentaryOutput(c.expected), c.momentary);
    }
}

// Values shown normalised are written only once edited; these say what is shown.
TEST(ShownValues, OffThresholdMaskingDaysAndOutputReference)
{
    EXPECT_EQ(ShownOffThreshold(0), 1);
    EXPECT_EQ(ShownOffThreshold(40), 40);
    EXPECT_EQ(MaskingDaysType(DT_UNDEFINED), DT_MONFRI);
    EXPECT_EQ(MaskingDaysType(DT_FULLWEEK), DT_FULLWEEK);

    struct Case {
        int control, device, code;
    };
    for (const Case& c : {Case{0, 0, 0}, Case{0, 5, 5}, Case{1, 5, 105}, Case{1, 64, 164}}) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(OutputRefCode(c.control, c.device), c.code);
        int control = -1;
        int device = -1;
        SetOutputRef(c.code, control, device);
        EXPECT_EQ(control, c.control);
        EXPECT_EQ(device, c.device);
    }
    // A control kind that is neither input nor schedule names no item.
    EXPECT_EQ(OutputRefCode(2, 5), 205);
}

} // namespace
