// The report's sections rendered from small configurations that show one rule each.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "reporttestutil.h"

namespace {

using qvtest::Lines;
using qvtest::NewDoc;
using qvtest::SectionLines;

// Each heading must follow the previous one, with an empty line on both sides, in both modes. A
// report with no document yields no lines.
TEST(ReportSections, EmptyConfigurationKeepsEveryHeadingInOrder)
{
    NewDoc d;
    for (bool csv : {false, true}) {
        const Lines lines = qvtest::BuildLines(d.doc, csv);
        std::size_t at = 0;
        for (const std::string& title : qvtest::SectionTitles()) {
            // Searching from the previous heading makes a title that is out of order fail instead
            // of matching an earlier line.
            const auto it = std::find(lines.begin() + at, lines.end(), qvtest::Heading(title, csv));
            ASSERT_NE(it, lines.end()) << title;
            at = it - lines.begin();
            // Reading at - 1 holds even for the first heading, because a section always opens with
            // an empty line.
            EXPECT_EQ(lines[at - 1], "") << title;
            EXPECT_EQ(lines[at + 1], "") << title;
        }
        EXPECT_TRUE(SectionLines(d.doc, "Relays", csv).empty());
        EXPECT_TRUE(SectionLines(d.doc, "Users", csv).empty());
    }

    qv::CQVReport none(nullptr, false);
    none.Build();
    EXPECT_TRUE(none.GetLines().empty());
}

// Date format 3 has no name and prints INVALID. Coordinates are tenths of a degree, positive east
// and negative south, so 5 is 0.5E and -338 is 33.8S. An empty panel name leaves only the key and
// a space.
TEST(ReportSections, SystemPreferences)
{
    NewDoc d;
    auto& p = d.rec().PREFS;
    p.DATE_FMT = 3;
    p.TIME_ZONE = -900;
    p.ASTRO_LONG = 5;
    p.ASTRO_LAT = -338;
    p.USE_DST = 0;
    qv::SetText(p.PANEL_NAME_S, "");
    EXPECT_EQ(SectionLines(d.doc, "System preferences"), (Lines{
                                                             "  Date format          INVALID",
                                                             "  Time format          12-hour AM/PM",
                                                             "  Time zone            -0900",
                                                             "  Daylight Saving Time DISABLED",
                                                             "  Master panel name    MASTER PANEL",
                                                             "  Secondary panel name ",
                                                             "  Astro clock          0.5E            33.8S",
                                                         }));
}

// There are six relay lines of eight entries, then MDC1 to SDC3, which start at index 48, bit 16
// of the second word. Bit 21 is therefore the sixth of those, fixed with a clear state bit, so
// OFF. The last word on a line carries no padding.
TEST(ReportSections, PowerOnWordsLineUp)
{
    NewDoc d;
    auto& p = d.rec().POWER_ON;
    p.FIXED[0] = 0x000000FF; // MR01..MR08 fixed
    p.STATE[0] = 0x000000FF; // all ON
    p.FIXED[1] = 0x00200000; // SDC3 fixed OFF
    const Lines lines = SectionLines(d.doc, "Power-on settings");
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0], "  MR01 - MR08          ON   ON   ON   ON   ON   ON   ON   ON");
    EXPECT_EQ(lines[1], "  MR09 - MR16          LAST LAST LAST LAST LAST LAST LAST LAST");
    EXPECT_EQ(lines[3], "  SR01 - SR08          LAST LAST LAST LAST LAST LAST LAST LAST");
    EXPECT_EQ(lines[5], "  SR17 - SR24          LAST LAST LAST LAST LAST LAST LAST LAST");
    EXPECT_EQ(lines[6], "  MDC1 - SDC3          LAST LAST LAST LAST LAST OFF");
}

// Sweep types map differently from FormatTime. 1 is a clock time (1350 is 22:30, 10:30 PM), 2 to 5
// are Close #1 to #4 with SWEEP_TIME as their offset, and 6 is INVALID. A SWEEP_NUM of zero reads
// DISABLED.
TEST(ReportSections, SweepTypesAndBlinkAlert)
{
    struct Case {
        int type, time;
        const char* text;
    } cases[] = {
        {0, 0, "UNDEFINED"},       {1, 1350, "10:30 PM"},          {2, 0, "Close #1"},
        {3, -10, "Close #2 -10 minutes"}, {5, 1, "Close #4 +1 minute"}, {6, 0, "INVALID"},
    };
    for (const Case& c : cases) {
        NewDoc d;
        d.rec().SWEEP.SWEEP_TYPE = static_cast<uint8_t>(c.type);
        d.rec().SWEEP.SWEEP_TIME = static_cast<int16_t>(c.time);
        d.rec().SWEEP.SWEEP_INT = 1;
        d.rec().SWEEP.RELAYS[0] = 0x7;
        EXPECT_EQ(SectionLines(d.doc, "After-Hours Sweep"),
                  (Lines{"  Number of sweeps     DISABLED", "  Sweep interval       1 minute",
                         std::string("  Sweep time           ") + c.text, "  Relays               MR01-MR03 "}))
            << c.type;
    }
    // A nonzero sweep count prints as a padded number.
    NewDoc d;
    d.rec().SWEEP.SWEEP_NUM = 4;
    d.rec().BLINK_ALERT.WARN_TIME = 1;
    EXPECT_EQ(SectionLines(d.doc, "After-Hours Sweep")[0], "  Number of sweeps     4              ");
    EXPECT_EQ(SectionLines(d.doc, "Blink Alert"),
              (Lines{"  Blink alert delay    1 minute", "  Extend time          DISABLED"}));
}

// Three bits light exactly three of the 21 lines, at positions 2, 7 and 19, so the lines do not
// follow bit order; every other line stays DISABLED.
TEST(ReportSections, AutomaticHolidaysFollowTheirBits)
{
    NewDoc d;
    d.rec().AUTO_HOL.ENABLE = (1u << 1) | (1u << 19) | (1u << 16);
    const Lines lines = SectionLines(d.doc, "Automatic Holidays");
    ASSERT_EQ(lines.size(), 21u);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const bool on = i == 2 || i == 7 || i == 19;
        // The suffix length depends on the word, since ENABLED has 7 characters and DISABLED 8.
        EXPECT_EQ(lines[i].substr(lines[i].size() - (on ? 7 : 8)), on ? "ENABLED" : "DISABLED") << lines[i];
    }
    EXPECT_EQ(lines[2], "  New Year's Eve combo day ENABLED");
    EXPECT_EQ(lines[7], "  Memorial Day weekend ENABLED");
    EXPECT_EQ(lines[19], "  Christmas Eve combo day ENABLED");
}

// The input is a one-based Inputs reference, so 0 is none, 31 is SI07 and 61 is past the array.
// The percentage is unquoted in CSV.
TEST(ReportSections, DemandResponse)
{
    struct Case {
        int input, pct;
        Lines text, csv;
    } cases[] = {
        {0, 90, {"  D.R. Input           (none)", "  Dimming Level        90%            "},
         {"\"\",\"D.R. Input\",\"(none)\"", "\"\",\"Dimming Level\",90%"}},
        {31, 50, {"  D.R. Input           SI07", "  Dimming Level        50%            "},
         {"\"\",\"D.R. Input\",\"SI07\"", "\"\",\"Dimming Level\",50%"}},
        {61, 0, {"  D.R. Input           (invalid index 61)", "  Dimming Level        0%             "},
         {"\"\",\"D.R. Input\",\"(invalid index 61)\"", "\"\",\"Dimming Level\",0%"}},
    };
    for (const Case& c : cases) {
        NewDoc d;
        d.rec().DIMMING.DEMANDINP = static_cast<uint8_t>(c.input);
        d.rec().DIMMING.DEMANDPCT = static_cast<uint8_t>(c.pct);
        EXPECT_EQ(SectionLines(d.doc, "Demand response"), c.text) << c.input;
        EXPECT_EQ(SectionLines(d.doc, "Demand response", true), c.csv) << c.input;
    }
}

// Only slots marked in use are listed, each numbered by its index plus one, so user slot 9 prints
// as User 10. A password prints as four digits.
TEST(ReportSections, ItemsInUseOnlyNumberedByIndex)
{
    NewDoc d;
    // OC 1 and OC 3 in use; the secondary input SI07 without a secondary panel.
    d.doc.OpenClose().SetValid(0);
    d.doc.OpenClose().SetValid(2);
    d.doc.OpenClose().SetName(2, "Gym");
    d.doc.Inputs().SetValid(30);
    d.doc.Inputs()[30].TYPE = 1;
    // With no secondary relays, the Inputs check below shows that a secondary input is still
    // listed.
    ASSERT_EQ(d.doc.GetPanel().secondaryRelays, 0);
    d.doc.Users().SetValid(9);
    d.doc.Users()[9].USERLEVEL = 3;
    d.doc.Users()[9].PASSWORD = 7;
    d.doc.HolDates().SetValid(0);

    const Lines oc = SectionLines(d.doc, "Open/Close");
    ASSERT_GE(oc.size(), 1u);
    EXPECT_EQ(oc[0], "Open/Close OC 1");
    EXPECT_NE(std::find(oc.begin(), oc.end(), "Open/Close OC 3 \"Gym\""), oc.end());
    // The unused slot OC 2 adds no heading, so exactly two remain.
    EXPECT_EQ(std::count_if(oc.begin(), oc.end(), [](const std::string& l) { return l.rfind("Open/Close", 0) == 0; }), 2);

    EXPECT_EQ(SectionLines(d.doc, "Inputs"), (Lines{
                                                 "Input SI07",
                                                 "  Type                 Motion Sensor",
                                                 "  Device               UNDEFINED",
                                                 "  ON priority          Normal",
                                                 "  OFF priority         Normal",
                                                 "  Mask type            None",
                                             }));
    EXPECT_EQ(SectionLines(d.doc, "Users"),
              (Lines{"User 10", "  Userlevel            INVALID", "  Password             0007"}));
    // A holiday marked in use with nothing else changed prints schedule S00, year 2000 and an
    // all-year range.
    EXPECT_EQ(SectionLines(d.doc, "Holidays"), (Lines{
                                                   "Holiday H01",
                                                   "  Schedule             S00",
                                                   "  Year                 2000           ",
                                                   "  Date range           (all year)",
                                               }));
}

// Photocell inputs (TYPE 2) print ten lines. INFO1 is the ON threshold, scaled through the range,
// and INFO3 is the OFF delay in minutes. Range 8 has no entry and is INVALID for both name and
// level. Example: range 1 at 50 gives 0.3 + 29.7 × 0.5 = 15.15, shown as 15.2.
TEST(ReportSections, PhotocellInputsNameEveryRange)
{
    const char* names[] = {"0-100%",   "0.3-30fc", "3-300fc",    "30-3000fc", "60-6000fc",
                           "50-750fc", "200-2500fc", "1000-7500fc", "INVALID"};
    const char* on50[] = {"50%",     "15.2 fc", "152 fc",  "1515 fc", "3030 fc",
                          "400 fc",  "1350 fc", "4250 fc", "INVALID"};
    for (int range = 0; range <= 8; ++range) {
        NewDoc d;
        d.doc.Inputs().SetValid(0);
        auto& in = d.doc.Inputs()[0];
        in.TYPE = 2;
        in.RANGE = static_cast<uint8_t>(range);
        in.INFO1 = 50;
        in.INFO2 = 0;
        in.INFO3 = 1;
        const Lines lines = SectionLines(d.doc, "Inputs");
        ASSERT_EQ(lines.size(), 10u) << range;
        EXPECT_EQ(lines[5], std::string("  Input range          ") + names[range]) << range;
        EXPECT_EQ(lines[6], std::string("  ON threshold         ") + on50[range]) << range;
        EXPECT_EQ(lines[8], "  OFF delay            1 minute") << range;
    }
}

// The switch type comes from INFO1, where 5 is known and 6 is INVALID. Mask type 3 prints Off and
// then the mask's time block under Mask Start and Mask End, while None adds nothing. A timed input
// shows INFO1 as its ON-time, and an unknown type prints only the common lines.
TEST(ReportSections, InputTypesAndMasks)
{
    NewDoc d;
    auto& in = d.doc.Inputs();
    in.SetValid(0); // switch with a mask
    in[0].INFO1 = 5;
    in[0].MASK_TYPE = 3;
    in[0].MASK.DAYS_TYPE = 0;
    in.SetValid(1); // timed
    in[1].TYPE = 4;
    in[1].INFO1 = 999;
    in.SetValid(2); // unknown type and switch type
    in[2].TYPE = 7;
    in.SetValid(3);
    in[3].INFO1 = 6;
    const Lines lines = SectionLines(d.doc, "Inputs");
    const Lines expected = {
        "Input MI01",
        "  Type                 Switch",
        "  Device               UNDEFINED",
        "  ON priority          Normal",
        "  OFF priority         Normal",
        "  Switch type          Momentary N.C. temp pri",
        "  Mask type            Off",
        "  Days                 UNDEFINED",
        "  Not blocked by holidays ",
        "  Times                Mask Start      Mask End",
        "  Date range           (all year)",
        "Input MI02",
        "  Type                 Timed ON w/Extend",
        "  Device               UNDEFINED",
        "  ON priority          Normal",
        "  OFF priority         Normal",
        "  ON-time              999            ",
        "  Mask type            None",
        "Input MI03",
        "  Type                 INVALID",
        "  Device               UNDEFINED",
        "  ON priority          Normal",
        "  OFF priority         Normal",
        "  Mask type            None",
        "Input MI04",
        "  Type                 Switch",
        "  Device               UNDEFINED",
        "  ON priority          Normal",
        "  OFF priority         Normal",
        "  Switch type          INVALID",
        "  Mask type            None",
    };
    EXPECT_EQ(lines, expected);
}

// Device 0 prints NONE whatever the control. Otherwise control 0 names input DEVICE, 1 names
// schedule DEVICE, and any other control is NONE. Slot 4 prints as SDC2.
TEST(ReportSections, OutputControl)
{
    struct Case {
        int control, device;
        const char* text;
    } cases[] = {
        {0, 0, "NONE"}, {1, 0, "NONE"}, {0, 5, "Input I05"}, {1, 12, "Schedule S12"}, {2, 5, "NONE"},
    };
    for (const Case& c : cases) {
        NewDoc d;
        d.doc.Outputs().SetValid(4);
        d.doc.Outputs()[4].CONTROL = static_cast<uint8_t>(c.control);
        d.doc.Outputs()[4].DEVICE = static_cast<uint8_t>(c.device);
        d.doc.Outputs()[4].TYPE = 4;
        EXPECT_EQ(SectionLines(d.doc, "Outputs"),
                  (Lines{"Output SDC2", "  Type                 INVALID", std::string("  Control              ") + c.text,
                         "  Sweep                No"}))
            << c.control << " " << c.device;
    }
}

// An empty relay set prints NONE, but an empty dimmer set prints nothing after the key. Relay slot
// 24 is SR01, the first slot after the 24 main relays.
TEST(ReportSections, GroupsAndRelays)
{
    NewDoc d;
    d.doc.Groups().SetValid(1);
    d.doc.Groups().SetValid(2);
    d.doc.Groups()[2].RELAYS[1] = 0x8000; // SR24
    d.doc.Groups()[2].DIMMERS = 0x7;
    d.doc.RelayFunc().SetValid(24);
    d.doc.RelayFunc()[24].FUNC = 4;
    EXPECT_EQ(SectionLines(d.doc, "Groups"), (Lines{
                                                 "Group G02",
                                                 "  Relays               NONE",
                                                 "  Dimmers              ",
                                                 "Group G03",
                                                 "  Relays               SR24 ",
                                                 "  Dimmers              DM01-DM03 ",
                                             }));
    EXPECT_EQ(SectionLines(d.doc, "Relays"), (Lines{"Relay SR01", "  Function             INVALID"}));
}

// Actions are listed until the first slot whose ACTION is zero, and an empty line separates
// presets, with none after the last. OFF->DIM and DIM show a Dimmers reference and a level, and
// OFF->OFF shows a device and reads LEVEL as a priority, where 5 is INVALID. PRESET shows a device
// code, and an unknown type shows only its type line.
TEST(ReportSections, PresetsStopAtTheFirstEmptyActionAndAreSeparated)
{
    NewDoc d;
    auto& pr = d.doc.Presets();
    pr.SetValid(0); // no actions at all, later slots ignored
    pr[0].ACTION[1] = 1;
    pr.SetValid(3);
    pr.SetName(3, "Evening");
    pr[3].ACTION[0] = 8, pr[3].DEVICE[0] = 9, pr[3].LEVEL[0] = 30;
    pr[3].ACTION[1] = 7, pr[3].DEVICE[1] = 101, pr[3].LEVEL[1] = 5;
    pr[3].ACTION[3] = 2; // after the empty slot 3: not shown
    pr.SetValid(4);
    pr[4].ACTION[0] = 4, pr[4].DEVICE[0] = 201;
    pr[4].ACTION[1] = 9;
    pr[4].ACTION[2] = 3, pr[4].DEVICE[2] = 40;
    const Lines expected = {
        "Preset PR01",
        "  (no actions defined) ",
        "",
        "Preset PR04 \"Evening\"",
        " Action 1 ",
        "  Type                 OFF->DIM",
        "  Dimmer               DM21",
        "  Level                30%            ",
        " Action 2 ",
        "  Type                 OFF->OFF",
        "  Device               Group G01",
        "  Priority             INVALID",
        "",
        "Preset PR05",
        " Action 1 ",
        "  Type                 PRESET",
        "  Preset               Preset PR01",
        " Action 2 ",
        "  Type                 INVALID",
        " Action 3 ",
        "  Type                 DIM",
        "  Dimmer               (invalid index 40)",
        "  Level                0%             ",
    };
    EXPECT_EQ(SectionLines(d.doc, "Presets"), expected);
}

// The task level is in foot-candles only when PHOTO points at an input that is in use and a
// photocell. A switch in use, an unused photocell or an index past the array falls back to a
// percentage. Example: MI05 has range 2, which spans 3 to 300, so 50 gives 152 fc.
TEST(ReportSections, DimmersScaleTheTaskLevelWithTheirPhotocell)
{
    NewDoc d;
    auto& in = d.doc.Inputs();
    in.SetValid(4); // MI05: photocell 3-300 fc
    in[4].TYPE = 2;
    in[4].RANGE = 2;
    in.SetValid(5); // MI06: in use but a switch
    in[5].RANGE = 2;
    in[6].TYPE = 2; // MI07: a photocell not in use
    in[6].RANGE = 2;
    struct Case {
        int photo;
        const char* ref;
        const char* level;
    } cases[] = {
        {5, "MI05", "152 fc"},
        {6, "MI06", "50%"},
        {7, "MI07", "50%"},
        {99, "(invalid index 99)", "50%"},
    };
    for (const Case& c : cases) {
        auto& dm = d.doc.Dimmers();
        // d is reused across cases, so slot 0 is reset before each case.
        dm.Clear(0);
        dm.SetValid(0);
        dm[0].PHOTO = static_cast<uint8_t>(c.photo);
        dm[0].TASKLVL = 50;
        const Lines lines = SectionLines(d.doc, "Dimmers");
        ASSERT_EQ(lines.size(), 7u) << c.photo;
        EXPECT_EQ(lines[4], std::string("  Photocell            ") + c.ref);
        EXPECT_EQ(lines[5], std::string("    Task level         ") + c.level);
    }

    // Fade times are tenths of a minute, so 25 is 2.5. The dim-to-off time always uses the plural
    // unit. With PHOTO 0 the task-level line is left out. RLSWITCH is a Diminps reference; RLMODE
    // 3 is INVALID and RLRATE 2 is Fast.
    auto& dm = d.doc.Dimmers();
    dm.Clear(0);
    dm.SetValid(9);
    dm.SetName(9, "Stage");
    dm[9].DIMTOOFF = 1, dm[9].DTOFFLVL = 10, dm[9].DTOFFTM = 1;
    dm[9].FADEDNTM = 25, dm[9].FADEUPTM = 0;
    dm[9].RLSWITCH = 16, dm[9].RLMODE = 3, dm[9].RLRATE = 2;
    EXPECT_EQ(SectionLines(d.doc, "Dimmers"), (Lines{
                                                  "Dimmer DM22 \"Stage\"",
                                                  "  Dim-to-off           ON",
                                                  "    Dim-to-off level   10%            ",
                                                  "    Dim-to-off time    1 minutes      ",
                                                  "  Fade-down rate       2.5 minutes",
                                                  "  Ramp-up rate         0.0 minutes",
                                                  "  Photocell            (none)",
                                                  "  Raise/Lower switch   DI44",
                                                  "    Input select       INVALID",
                                                  "    Step Rate          Fast",
                                              }));
}

// A switch whose DEVICE is zero prints "(not defined)" on its heading alone, whatever its type or
// INFO, as all of DI11 and switch F of DI22 show. Type 0 reads INFO as the temp-priority flag, and
// type 2 reads it as an on time in minutes. An empty line separates dimmer inputs.
TEST(ReportSections, DimmerInputSwitches)
{
    NewDoc d;
    auto& di = d.doc.Diminps();
    di.SetValid(0); // every switch undefined, whatever else they hold
    di[0].TYPE[0] = 1, di[0].INFO[0] = 10;
    di.SetValid(5);
    // Every switch starts at Normal priorities, so only switch B's differ.
    for (int k = 0; k < qv::kDimInpSwitches; ++k)
        di[5].PRI_ON[k] = di[5].PRI_OFF[k] = 1;
    di[5].DEVICE[0] = 1, di[5].TYPE[0] = 0, di[5].INFO[0] = 1;
    di[5].DEVICE[1] = 101, di[5].TYPE[1] = 2, di[5].INFO[1] = 1, di[5].PRI_ON[1] = 3, di[5].PRI_OFF[1] = 0;
    di[5].DEVICE[2] = 201, di[5].TYPE[2] = 3;
    di[5].DEVICE[3] = 48, di[5].TYPE[3] = 4;
    di[5].DEVICE[4] = 49, di[5].TYPE[4] = 5;
    const Lines lines = SectionLines(d.doc, "Dimmer inputs");
    Lines expected = {"Dimmer Input DI11"};
    for (char s = 'A'; s <= 'F'; ++s)
        expected.push_back(std::string(" Switch ") + s + " (not defined)");
    const Lines second = {
        "",
        "Dimmer Input DI22",
        " Switch A ",
        "  Type                 Switch",
        "  Device               Relay MR01",
        "  Temp priority        YES",
        "  ON priority          Normal",
        "  OFF priority         Normal",
        " Switch B ",
        "  Type                 Timed-ON-Only",
        "  Device               Group G01",
        "  On time              1 minutes      ",
        "  ON priority          Master",
        "  OFF priority         Low",
        " Switch C ",
        "  Type                 Switch-ON",
        "  Device               Preset PR01",
        "  ON priority          Normal",
        "  OFF priority         Normal",
        " Switch D ",
        "  Type                 Switch-OFF",
        "  Device               Relay SR24",
        "  ON priority          Normal",
        "  OFF priority         Normal",
        " Switch E ",
        "  Type                 INVALID",
        "  Device               INVALID (49)",
        "  ON priority          Normal",
        "  OFF priority         Normal",
        " Switch F (not defined)",
    };
    expected.insert(expected.end(), second.begin(), second.end());
    EXPECT_EQ(lines, expected);
}

// Slot 3 prints as HS04. Priority 4 lies past Master and is INVALID, while 0 is Low. With
// TIME_24HR set, 1439 prints as 23:59, and a sunset time with a zero offset has no suffix.
TEST(ReportSections, HolidaySchedules)
{
    NewDoc d;
    d.rec().PREFS.TIME_24HR = 1;
    auto& hs = d.doc.HolScheds();
    hs.SetValid(3);
    hs[3].DEVICE = 133, hs[3].PRI_ON = 4, hs[3].PRI_OFF = 0;
    hs[3].ON_TYPE = 1, hs[3].ON = 1439, hs[3].OFF_TYPE = 3, hs[3].OFF = 0;
    EXPECT_EQ(SectionLines(d.doc, "Holiday Schedules"), (Lines{
                                                            "Holiday Schedule HS04",
                                                            "  Device               INVALID (133)",
                                                            "  ON priority          INVALID",
                                                            "  OFF priority         Low",
                                                            "  ON time              23:59",
                                                            "  OFF time             Sunset",
                                                        }));
}

} // namespace
