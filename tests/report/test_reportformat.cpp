// The value formatters and output primitives of the report, case by case.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "qvreport.h"
#include "reporttestutil.h"

namespace {

using qv::CQVReport;
using qvtest::Lines;
using qvtest::NewDoc;

// ExtractToken takes the first character of the list as the separator and counts the fields after
// it from zero, so "|Low|Normal|High|Master" has fields 0 to 3. An index below zero or past the
// last field gives an empty string instead of failing.
TEST(ReportFormat, ExtractToken)
{
    struct Case {
        const char* list;
        int index;
        const char* token;
    } cases[] = {
        {"|Low|Normal|High|Master", 0, "Low"},
        {"|Low|Normal|High|Master", 3, "Master"},
        {"|Low|Normal|High|Master", 4, ""},
        {"|Low|Normal|High|Master", 99, ""},
        {"|Low|Normal|High|Master", -1, ""},
        {"||MASTER|LIMITED|VIEW-ONLY", 0, ""},
        {"||MASTER|LIMITED|VIEW-ONLY", 1, "MASTER"},
        {"/a/b", 1, "b"},  // the first character is the separator
        {"|a|", 1, ""},    // an empty last field
        {"", 0, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CQVReport::ExtractToken(c.list, c.index), c.token) << c.list << " " << c.index;
}

// FormatOffset builds the suffix for solar and open/close times: it is empty for zero, and
// otherwise has a leading space, an explicit sign and the singular "minute" for either +1 or -1.
// FormatMinutes keeps the singular only for +1, so -1 reads "-1 minutes".
TEST(ReportFormat, OffsetsAndDurations)
{
    struct Case {
        int minutes;
        const char* offset;
        const char* duration;
    } cases[] = {
        {0, "", "0 minutes"},
        {1, " +1 minute", "1 minute"},
        {-1, " -1 minute", "-1 minutes"},
        {2, " +2 minutes", "2 minutes"},
        {30, " +30 minutes", "30 minutes"},
        {-15, " -15 minutes", "-15 minutes"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CQVReport::FormatOffset(c.minutes), c.offset) << c.minutes;
        EXPECT_EQ(CQVReport::FormatMinutes(c.minutes), c.duration) << c.minutes;
    }
}

// FormatTime chooses by type. 0 is UNDEFINED, 1 prints the clock value as minutes after midnight
// and ignores the offset, and 2 and 3 are sunrise and sunset plus the offset. 4 to 11 alternate
// Open and Close for numbers 1 to 4, and anything else is INVALID. Example: 780 is 13:00, shown as
// "01:00 PM" in 12-hour form; type 9 gives (9 - 4) / 2 + 1 = 3, and an odd type means Close.
TEST(ReportFormat, Times)
{
    struct Case {
        // clock is read only for type 1; offset is read only for the solar and open/close types.
        int type, clock, offset;
        bool time24;
        const char* text;
    } cases[] = {
        {0, 100, 5, false, "UNDEFINED"},
        {1, 0, 99, false, "12:00 AM"},
        {1, 719, 0, false, "11:59 AM"},
        {1, 720, 0, false, "12:00 PM"},
        {1, 1439, 0, false, "11:59 PM"},
        {1, 780, 0, false, "01:00 PM"},
        {1, 0, 0, true, "00:00"},
        {1, 719, 0, true, "11:59"},
        {1, 720, 0, true, "12:00"},
        {1, 1439, 0, true, "23:59"},
        {2, 300, 0, false, "Sunrise"},          // the offset, not the clock value, counts
        {2, 0, 1, false, "Sunrise +1 minute"},
        {3, 0, -15, false, "Sunset -15 minutes"},
        {4, 0, 0, false, "Open #1"},
        {5, 0, -10, false, "Close #1 -10 minutes"},
        {6, 0, 0, false, "Open #2"},
        {9, 0, 20, true, "Close #3 +20 minutes"},
        {10, 0, 0, false, "Open #4"},
        {11, 0, 0, false, "Close #4"},
        {12, 0, 0, false, "INVALID"},
        {255, 0, 0, false, "INVALID"},
        {-1, 0, 0, false, "INVALID"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CQVReport::FormatTime(c.type, c.clock, c.offset, c.time24), c.text)
            << c.type << " " << c.clock << " " << c.offset;
}

// FormatDevice maps one code to a device, numbered from the start of its block: 1 to 24 are main
// relays, 25 to 48 are SR01 to SR24, 101 to 132 are groups and 201 to 232 are presets. 0 is
// UNDEFINED, and every gap prints INVALID together with the code.
TEST(ReportFormat, DevicesAndItemReferences)
{
    struct Case {
        int code;
        const char* text;
    } devices[] = {
        {0, "UNDEFINED"},        {24, "Relay MR24"},     {25, "Relay SR01"},     {48, "Relay SR24"},
        {49, "INVALID (49)"},    {100, "INVALID (100)"}, {101, "Group G01"},     {132, "Group G32"},
        {133, "INVALID (133)"},  {200, "INVALID (200)"}, {201, "Preset PR01"},   {232, "Preset PR32"},
        {233, "INVALID (233)"},  {255, "INVALID (255)"},
    };
    for (const auto& c : devices)
        EXPECT_EQ(CQVReport::FormatDevice(c.code), c.text) << c.code;

    // FormatItemRef takes a one-based index into the array. 0 means no item, an index below zero
    // or past the array's size prints as invalid, and any other index names the slot at index
    // minus one, so Inputs index 31 is SI07.
    NewDoc d;
    struct Ref {
        // The array is held by reference, so d must outlive refs.
        const qv::CQVDataArray& array;
        int index;
        const char* text;
    } refs[] = {
        {d.doc.Inputs(), 0, "(none)"},
        {d.doc.Inputs(), 1, "MI01"},
        {d.doc.Inputs(), 5, "MI05"},
        {d.doc.Inputs(), 31, "SI07"},
        {d.doc.Inputs(), 60, "SAX6"},
        {d.doc.Inputs(), 61, "(invalid index 61)"},
        {d.doc.Inputs(), -3, "(invalid index -3)"},
        {d.doc.Dimmers(), 32, "DM48"},
        {d.doc.Dimmers(), 33, "(invalid index 33)"},
        {d.doc.Diminps(), 16, "DI44"},
    };
    for (const Ref& r : refs)
        EXPECT_EQ(CQVReport::FormatItemRef(r.array, r.index), r.text) << r.index;
}

// The four bytes are start month, start day, end month and end day. Jan 1 to Dec 31, or a zero in
// either month, prints "(all year)". Formats 0, 1 and 2 give MM-DD, MM/DD and DD/MM, a single date
// is printed when start and end match, and any format past 2 gives nothing.
TEST(ReportFormat, DateRanges)
{
    struct Case {
        uint8_t range[4];
        int fmt;
        const char* text;
    } cases[] = {
        {{1, 1, 12, 31}, 0, "(all year)"},
        {{0, 5, 6, 7}, 1, "(all year)"},
        {{3, 5, 0, 7}, 2, "(all year)"},
        {{12, 24, 12, 24}, 0, "12-24"},
        {{12, 24, 12, 24}, 1, "12/24"},
        {{12, 24, 12, 24}, 2, "24/12"},
        {{12, 24, 1, 2}, 0, "12-24 - 01-02"}, // stored order, also across the year end
        {{12, 24, 1, 2}, 1, "12/24 - 01/02"},
        {{12, 24, 1, 2}, 2, "24/12 - 02/01"},
        {{1, 1, 12, 30}, 1, "01/01 - 12/30"},
        {{12, 24, 1, 2}, 3, ""},
        {{12, 24, 12, 24}, 255, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CQVReport::FormatDateRange(c.range, c.fmt), c.text) << c.fmt;
}

// Bits 0 to 23 of the first word are MR01 to MR24 and its bits 24 to 31 are SR01 to SR08; bits 0
// to 15 of the second word are SR09 to SR24. Three or more consecutive bits print as a range,
// every entry is followed by a space, and an empty set is NONE. Example: 0x37 sets bits 0, 1, 2, 4
// and 5.
TEST(ReportFormat, RelayAndDimmerSets)
{
    struct Case {
        uint32_t mask[2];
        const char* text;
    } relays[] = {
        {{0, 0}, "NONE"},
        {{0x37, 0x00008000}, "MR01-MR03 MR05 MR06 SR24 "}, // a run of two gives two entries
        {{0x00FFFFFF, 0}, "MR01-MR24 "},
        {{0xFF000000, 0x0000FFFF}, "SR01-SR24 "},
        {{0x03E00000, 0}, "MR22-MR24 SR01 SR02 "}, // runs never cross panels
        {{0x00800000, 0}, "MR24 "},
        {{0, 0xFF000000}, "NONE"}, // bits past SR24 mean nothing
    };
    for (const Case& c : relays)
        EXPECT_EQ(CQVReport::FormatRelaySet(c.mask), c.text) << c.mask[0] << " " << c.mask[1];

    // DM01 is bit 0 and the same run rule applies, but an empty mask prints an empty string, not
    // NONE. Example: 0x00000F05 sets bits 0, 2 and 8 to 11.
    struct DimCase {
        uint32_t mask;
        const char* text;
    } dimmers[] = {
        {0, ""},
        {0x1, "DM01 "},
        {0x3, "DM01 DM02 "},
        {0x7, "DM01-DM03 "},
        {0x80000000u, "DM32 "},
        {0xFFFFFFFFu, "DM01-DM32 "},
        {0x00000F05u, "DM01 DM03 DM09-DM12 "},
    };
    for (const DimCase& c : dimmers)
        EXPECT_EQ(CQVReport::FormatDimmerSet(c.mask), c.text) << c.mask;
}

// Range 0 is a plain percentage. Ranges 1 to 7 are foot-candles placed linearly between the two
// ends of the range, with one decimal only in range 1. Example: range 6 spans 200 to 2500, so raw
// 26 gives 200 + 2300 × 0.26 = 798.
TEST(ReportFormat, LightLevels)
{
    struct Case {
        int range, raw;
        const char* text;
    } cases[] = {
        {0, 0, "0%"},
        {0, 55, "55%"},
        {0, 100, "100%"},
        {1, 0, "0.3 fc"},
        {1, 21, "6.5 fc"},
        {1, 100, "30.0 fc"},
        {2, 50, "152 fc"},       // 3 + 148.5 + 0.5
        {3, 100, "3000 fc"},
        {4, 0, "60 fc"},
        {5, 50, "400 fc"},
        {6, 26, "798 fc"},
        {7, 100, "7500 fc"},
        {7, 200, "7500 fc"},     // clamped to the top of the range
        {8, 50, "INVALID"},      // no such range: never read past the table
        {255, 50, "INVALID"},
        {-1, 50, "INVALID"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CQVReport::FormatLightLevel(c.range, c.raw), c.text) << c.range << " " << c.raw;
}

// The zone is printed as four digits with a minus sign when negative; only 0 and -500 to -800 add
// a zone name.
TEST(ReportFormat, TimeZonesAndPowerOnWords)
{
    struct Case {
        int zone;
        const char* text;
    } zones[] = {
        {0, "0000 GMT"},         {-500, "-0500 EST/EDT"}, {-600, "-0600 CST/CDT"}, {-700, "-0700 MST/MDT"},
        {-800, "-0800 PST/PDT"}, {-900, "-0900"},         {100, "0100"},           {1200, "1200"},
        {-1200, "-1200"},        {5, "0005"},
    };
    for (const Case& c : zones)
        EXPECT_EQ(CQVReport::FormatTimeZone(c.zone), c.text) << c.zone;

    // Entry n is bit n of the two words, with the second word starting at 32. A clear fixed bit
    // prints LAST; otherwise the state bit chooses ON or OFF, and every word is padded to five
    // characters.
    const uint32_t fixed[2] = {0x6, 0x00010000};
    const uint32_t state[2] = {0x5, 0x00010000};
    EXPECT_EQ(CQVReport::PowerOnWord(fixed, state, 0), "LAST "); // not fixed: state ignored
    EXPECT_EQ(CQVReport::PowerOnWord(fixed, state, 1), "OFF  ");
    EXPECT_EQ(CQVReport::PowerOnWord(fixed, state, 2), "ON   ");
    EXPECT_EQ(CQVReport::PowerOnWord(fixed, state, 48), "ON   "); // MDC1
}

// One call of a primitive and the line it gives in text and in CSV mode.
struct PrimitiveCase {
    const char* what;
    // call applies one primitive to a fresh report; text and csv hold every line it should add in
    // each mode.
    std::function<void(CQVReport&)> call;
    Lines text;
    Lines csv;
};

// In text mode a key is indented two spaces, padded to 20 characters and followed by a space. The
// first of two values is padded to 15 and followed by a space, and numbers are padded to 15. CSV
// lines start with an empty field and quote text fields, but leave numbers, with or without a
// unit, unquoted.
TEST(ReportFormat, PrimitivesInBothModes)
{
    NewDoc d;
    const PrimitiveCase cases[] = {
        {"section", [](CQVReport& r) { r.AddSection("Relays"); }, {"", "=== Relays ===", ""}, {"", "\"Relays\"", ""}},
        {"heading", [](CQVReport& r) { r.AddItemHeading("Relay", "MR01", "Hall"); },
         {"Relay MR01 \"Hall\""}, {"\"Relay MR01\",\"Hall\""}},
        {"heading without name", [](CQVReport& r) { r.AddItemHeading("User", "01", ""); }, {"User 01"}, {"\"User 01\""}},
        {"sub-heading", [](CQVReport& r) { r.AddItemHeading(" Action 1", "", ""); }, {" Action 1 "}, {"\" Action 1 \""}},
        {"key value", [](CQVReport& r) { r.AddKeyValue("Device", "Relay MR01"); },
         {"  Device               Relay MR01"}, {"\"\",\"Device\",\"Relay MR01\""}},
        {"20-character label", [](CQVReport& r) { r.AddKeyValue("Daylight Saving Time", "ENABLED"); },
         {"  Daylight Saving Time ENABLED"}, {"\"\",\"Daylight Saving Time\",\"ENABLED\""}},
        {"23-character label", [](CQVReport& r) { r.AddKeyValue("Not blocked by holidays", ""); },
         {"  Not blocked by holidays "}, {"\"\",\"Not blocked by holidays\",\"\""}},
        {"two values", [](CQVReport& r) { r.AddKeyValues("Times", "On", "Off"); },
         {"  Times                On              Off"}, {"\"\",\"Times\",\"On\",\"Off\""}},
        {"long first value", [](CQVReport& r) { r.AddKeyValues("Mon-Fri", "Sunrise -17 minutes", "18:20"); },
         {"  Mon-Fri              Sunrise -17 minutes 18:20"}, {"\"\",\"Mon-Fri\",\"Sunrise -17 minutes\",\"18:20\""}},
        {"number", [](CQVReport& r) { r.AddKeyNumber("Year", 2026); },
         {"  Year                 2026           "}, {"\"\",\"Year\",2026"}},
        {"number with unit", [](CQVReport& r) { r.AddKeyNumberUnit("Dimming Level", 90, "%"); },
         {"  Dimming Level        90%            "}, {"\"\",\"Dimming Level\",90%"}},
        {"minutes unit", [](CQVReport& r) { r.AddKeyNumberUnit("On time", 35, " minutes"); },
         {"  On time              35 minutes     "}, {"\"\",\"On time\",35 minutes"}},
        {"enum past the end", [](CQVReport& r) { r.AddEnumValue("Sweep", 2, "|No|Yes"); },
         {"  Sweep                INVALID"}, {"\"\",\"Sweep\",\"INVALID\""}},
        {"priority", [](CQVReport& r) { r.AddPriority("ON priority", 3); },
         {"  ON priority          Master"}, {"\"\",\"ON priority\",\"Master\""}},
        {"device", [](CQVReport& r) { r.AddDeviceValue("Device", 49); },
         {"  Device               INVALID (49)"}, {"\"\",\"Device\",\"INVALID (49)\""}},
        {"single time", [](CQVReport& r) { r.AddTimeValue("ON time", 2, -20); },
         {"  ON time              Sunrise -20 minutes"}, {"\"\",\"ON time\",\"Sunrise -20 minutes\""}},
        // Quotes inside a quoted CSV field are doubled; commas need nothing.
        {"quotes and commas", [](CQVReport& r) { r.AddItemHeading("Relay", "MR01", "Hall \"A\", east"); },
         {"Relay MR01 \"Hall \"A\", east\""}, {"\"Relay MR01\",\"Hall \"\"A\"\", east\""}},
        {"quote in a value", [](CQVReport& r) { r.AddKeyValues("Master \"1\"", "a\"b", "\""); },
         {"  Master \"1\"           a\"b             \""}, {"\"\",\"Master \"\"1\"\"\",\"a\"\"b\",\"\"\"\""}},
    };
    for (const PrimitiveCase& c : cases) {
        for (bool csv : {false, true}) {
            CQVReport r(&d.doc, csv);
            c.call(r);
            EXPECT_EQ(r.GetLines(), csv ? c.csv : c.text) << c.what << (csv ? " (CSV)" : " (text)");
        }
    }
}

// Value-initialising with {} zeroes every field not set here, so the date range starts as zeros
// and prints as all year.
qv::QVTimeBlock Block(uint8_t onType, uint8_t offType, uint8_t daysType, uint8_t days)
{
    qv::QVTimeBlock b{};
    b.ON_TYPE = onType;
    b.OFF_TYPE = offType;
    b.DAYS_TYPE = daysType;
    b.DAYS = days;
    return b;
}

// dateFmt 1 is the MM/DD form, and the report holds nothing but the one time block.
Lines TimeBlockLines(const qv::QVTimeBlock& b, bool time24 = false, int dateFmt = 1)
{
    NewDoc d;
    d.rec().PREFS.TIME_24HR = time24;
    d.rec().PREFS.DATE_FMT = static_cast<uint8_t>(dateFmt);
    CQVReport r(&d.doc, false);
    r.AddTimeBlock("On", "Off", b);
    return r.GetLines();
}

// Bit 0x80 of DAYS marks the block as blocked by holidays. All five weekday OFF entries hold 1020,
// which is 17:00 and prints as 05:00 PM.
TEST(ReportFormat, TimeBlockMonFriWithOffsetInEntryZero)
{
    qv::QVTimeBlock b = Block(3, 1, 1, 0x80);
    b.ON[0] = -15; // the one offset of a sunset time
    for (int d = 1; d <= 5; ++d)
        b.OFF[d] = 1020;
    b.DATE_RANGE[0] = 12, b.DATE_RANGE[1] = 24, b.DATE_RANGE[2] = 1, b.DATE_RANGE[3] = 2;
    const Lines expected = {
        "  Days                 Mon-Fri",
        "  Blocked by holidays  ",
        "  Times                On              Off",
        "  Mon-Fri              Sunset -15 minutes 05:00 PM",
        "  Date range           12/24 - 01/02",
    };
    EXPECT_EQ(TimeBlockLines(b), expected);
}

// For clock ON times the Mon-Fri row reads entry 1 (420 is 07:00), not entry 0, which is left at
// zero, and Saturday reads entry 6 (480 is 08:00). Both rows take the sunrise offset from OFF
// entry 0.
TEST(ReportFormat, TimeBlockSaturdayAndFullWeek)
{
    qv::QVTimeBlock sat = Block(1, 2, 2, 0);
    sat.ON[1] = 420, sat.ON[6] = 480, sat.OFF[0] = 10;
    EXPECT_EQ(TimeBlockLines(sat, true, 0), (Lines{
                                                "  Days                 Mon-Fri + Sat",
                                                "  Not blocked by holidays ",
                                                "  Times                On              Off",
                                                "  Mon-Fri              07:00           Sunrise +10 minutes",
                                                "  Saturday             08:00           Sunrise +10 minutes",
                                                "  Date range           (all year)",
                                            }));

    // A full week adds a "Days enabled" line that starts at Sunday, with a letter for each set day
    // and a dash otherwise, and it lists only the enabled days; 0x41 sets bits 0 and 6. OFF_TYPE 0
    // prints UNDEFINED on every row.
    qv::QVTimeBlock week = Block(1, 0, 3, 0x80 | 0x41); // Sunday and Saturday, blocked
    week.ON[0] = 60, week.ON[6] = 90;
    EXPECT_EQ(TimeBlockLines(week), (Lines{
                                        "  Days                 Full Week",
                                        "  Days enabled         S-----S",
                                        "  Blocked by holidays  ",
                                        "  Times                On              Off",
                                        "  Sunday               01:00 AM        UNDEFINED",
                                        "  Saturday             01:30 AM        UNDEFINED",
                                        "  Date range           (all year)",
                                    }));
}

// Type 0 prints UNDEFINED and any type past 3 prints INVALID. Neither adds day rows or a Days
// enabled line, but the holiday, header and date-range lines remain.
TEST(ReportFormat, TimeBlockWithoutDayLines)
{
    struct Case {
        uint8_t daysType;
        Lines lines;
    } cases[] = {
        // A full week with no day set keeps the header and lists no day.
        {3,
         {"  Days                 Full Week", "  Days enabled         -------", "  Not blocked by holidays ",
          "  Times                On              Off", "  Date range           (all year)"}},
        {0,
         {"  Days                 UNDEFINED", "  Not blocked by holidays ", "  Times                On              Off",
          "  Date range           (all year)"}},
        {4,
         {"  Days                 INVALID", "  Not blocked by holidays ", "  Times                On              Off",
          "  Date range           (all year)"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TimeBlockLines(Block(1, 1, c.daysType, 0)), c.lines) << int(c.daysType);
}

} // namespace
