// The week plan: small configurations resolved for the week of Thanksgiving
// 2027 (Monday 22 to Sunday 28 November) at the new document's site.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "qvplan.h"
#include "raduzududoc.h"

namespace {

// Indices into plan.days and each row's days. Monday comes first, matching a plan whose monday is
// 22 November.
constexpr int kMon = 0, kTue = 1, kWed = 2, kThu = 3, kFri = 4, kSat = 5, kSun = 6;
// Any date of the week selects it. The test on Sunday 28 shows ResolveWeek snapping back to that
// week's Monday.
const qv::QVDate kWeek{2027, 11, 24}; // a Wednesday

// An expected time: none, a clock time, or sunrise/sunset of that day plus an offset.
struct Time {
    // None expects no time. Clock expects a fixed minute of the day. Rise and Set expect that
    // day's sunrise or sunset plus value.
    enum Kind { None, Clock, Rise, Set } kind;
    // Minutes since midnight for Clock, or an offset in minutes for Rise and Set. Values of 1440
    // or more mean the next day.
    int value;
};
const Time kNone{Time::None, 0};
Time At(int minutes) { return {Time::Clock, minutes}; }
Time Rise(int offset) { return {Time::Rise, offset}; }
Time Set(int offset) { return {Time::Set, offset}; }

// Converts an expected Time into the value the entry's on or off should equal. It reads sun times
// from the plan's own day, so the cases need not hard-code astronomy. A sun time the day lacks
// gives nullopt.
std::optional<int> Expected(const Time& t, const qv::QVPlanDay& day)
{
    switch (t.kind) {
    case Time::Clock: return t.value;
    case Time::Rise: return day.sun.sunrise ? std::optional<int>(*day.sun.sunrise + t.value) : std::nullopt;
    case Time::Set: return day.sun.sunset ? std::optional<int>(*day.sun.sunset + t.value) : std::nullopt;
    default: return std::nullopt;
    }
}

// Every body gets a comment line and a PREFS section with TIME_24HR = 1 placed in front. The last
// WeekPlan test checks that setting through plan.time24.
std::unique_ptr<qv::CRADuzuduDoc> Load(const std::string& body)
{
    auto doc = std::make_unique<qv::CRADuzuduDoc>();
    const std::string text = "; QV configuration\r\n[PREFS]\r\nTIME_24HR = 1\r\n" + body;
    EXPECT_TRUE(doc->LoadFromString(text));
    return doc;
}

// Joins notes with "; ". Expected notes that combine an ON and an OFF remark rely on this
// separator.
std::string Notes(const qv::QVPlanEntry& e)
{
    std::string s;
    for (const std::string& n : e.notes)
        s += (s.empty() ? "" : "; ") + n;
    return s;
}

// A schedule S01 with the given time block lines, switching relay MR01.
std::string Sched(const std::string& lines) { return "[SCHEDULE#1]\r\nDEVICE = 1\r\n" + lines; }

} // namespace

// Each case is one schedule resolved for the week, checking a single day's entry: whether it runs,
// its ON and OFF times, and its notes.
TEST(WeekPlan, ResolvesEachKindOfTime)
{
    // DAYS_TYPE 3 with all seven DAYS bits set, since the bits count from Sunday as noted below.
    // Every day keeps its own ON/OFF entry.
    const std::string weekdays = "DAYS_TYPE = 3\r\nDAYS = 0x7F\r\n";
    // ON and OFF lists hold seven values, Sunday first. In the first case Monday reads 425, the
    // second value, and Sunday reads 420. With DAYS_TYPE 1, Monday's value stands for every
    // weekday, so Tuesday's 999 is ignored. A period past midnight ends at OFF plus 1440; for
    // example, 1320 to 360 ends at 1800. For Open #2, OC02 opens at 435 and the schedule adds 5,
    // giving 440. Close is OC02's sunset +10, then -30. DATE_RANGE is month, day, month, day and
    // may wrap over the new year.
    struct Case {
        const char* name;
        std::string config;
        // One of the kMon..kSun indices.
        int day;
        bool runs;
        // Expected times; kNone also covers a time that cannot be resolved, such as an invalid
        // type or no sunset.
        Time on, off;
        // An empty note requires the notes to be empty. Otherwise the text only has to occur
        // somewhere in them, unless wholeNote is set.
        const char* note; // a part of the notes; empty: no notes at all
        bool wholeNote = false; // the note is all the notes there are
    } cases[] = {
        {"clock, full week: the day's own entry", Sched("ON_TYPE = 1\r\nOFF_TYPE = 1\r\n" + weekdays +
          "ON = 420 425 430 435 440 445 450\r\nOFF = 1080 1085 1090 1095 1100 1105 1110\r\n"),
         kMon, true, At(425), At(1085), ""},
        {"clock, full week, Sunday", Sched("ON_TYPE = 1\r\nOFF_TYPE = 1\r\n" + weekdays +
          "ON = 420 425 430 435 440 445 450\r\nOFF = 1080 1085 1090 1095 1100 1105 1110\r\n"),
         kSun, true, At(420), At(1080), ""},
        {"full week without Tuesday", Sched("ON_TYPE = 1\r\nOFF_TYPE = 0\r\nDAYS_TYPE = 3\r\nDAYS = 0x7B\r\n"
          "ON = 420 425 430 435 440 445 450\r\n"),
         kTue, false, kNone, kNone, "not on Tuesdays"},
        {"Mon-Fri: Monday's time stands for every weekday", Sched("ON_TYPE = 1\r\nOFF_TYPE = 1\r\nDAYS_TYPE = 1\r\n"
          "DAYS = 0x3E\r\nON = 0 480 999 480 480 480 0\r\nOFF = 0 1020 1020 1020 1020 1020 0\r\n"),
         kTue, true, At(480), At(1020), ""},
        {"Mon-Fri: not on Saturday", Sched("ON_TYPE = 1\r\nOFF_TYPE = 1\r\nDAYS_TYPE = 1\r\nDAYS = 0x3E\r\n"
          "ON = 0 480 480 480 480 480 0\r\nOFF = 0 1020 1020 1020 1020 1020 0\r\n"),
         kSat, false, kNone, kNone, "not on Saturdays"},
        {"Mon-Fri + Sat: Saturday's own time", Sched("ON_TYPE = 1\r\nOFF_TYPE = 1\r\nDAYS_TYPE = 2\r\n"
          "DAYS = 0x7E\r\nON = 0 480 480 480 480 480 540\r\nOFF = 0 1020 1020 1020 1020 1020 720\r\n"),
         kSat, true, At(540), At(720), ""},
        {"Mon-Fri + Sat: not on Sunday", Sched("ON_TYPE = 1\r\nOFF_TYPE = 1\r\nDAYS_TYPE = 2\r\n"
          "DAYS = 0x7E\r\nON = 0 480 480 480 480 480 540\r\nOFF = 0 1020 1020 1020 1020 1020 720\r\n"),
         kSun, false, kNone, kNone, "not on Sundays"},
        {"no days type", Sched("ON_TYPE = 1\r\nOFF_TYPE = 1\r\nDAYS_TYPE = 0\r\n"), kWed, false, kNone, kNone,
         "no days set"},
        {"sunrise +15 to sunset -20", Sched("ON_TYPE = 2\r\nOFF_TYPE = 3\r\n" + weekdays +
          "ON = 15 0 0 0 0 0 0\r\nOFF = -20 0 0 0 0 0 0\r\n"),
         kWed, true, Rise(15), Set(-20), ""},
        {"sunset to a clock time after midnight", Sched("ON_TYPE = 3\r\nOFF_TYPE = 1\r\n" + weekdays +
          "ON = 0 0 0 0 0 0 0\r\nOFF = 120 120 120 120 120 120 120\r\n"),
         kFri, true, Set(0), At(120 + 1440), "OFF on the next day"},
        {"clock period past midnight", Sched("ON_TYPE = 1\r\nOFF_TYPE = 1\r\n" + weekdays +
          "ON = 1320 1320 1320 1320 1320 1320 1320\r\nOFF = 360 360 360 360 360 360 360\r\n"),
         kSun, true, At(1320), At(360 + 1440), "OFF on the next day"},
        {"an offset past midnight", Sched("ON_TYPE = 3\r\nOFF_TYPE = 0\r\n" + weekdays + "ON = 500 0 0 0 0 0 0\r\n"),
         kMon, true, Set(500), kNone, "ON falls on the next day"},
        {"ON only", Sched("ON_TYPE = 1\r\nOFF_TYPE = 0\r\n" + weekdays + "ON = 60 60 60 60 60 60 60\r\n"), kMon, true,
         At(60), kNone, "OFF undefined"},
        {"date range starting mid-week: before it", Sched("ON_TYPE = 1\r\nOFF_TYPE = 1\r\n" + weekdays +
          "ON = 480 480 480 480 480 480 480\r\nOFF = 1020 1020 1020 1020 1020 1020 1020\r\nDATE_RANGE = 11 24 12 31\r\n"),
         kTue, false, kNone, kNone, "outside its date range 11/24 - 12/31"},
        {"date range starting mid-week: its first day", Sched("ON_TYPE = 1\r\nOFF_TYPE = 1\r\n" + weekdays +
          "ON = 480 480 480 480 480 480 480\r\nOFF = 1020 1020 1020 1020 1020 1020 1020\r\nDATE_RANGE = 11 24 12 31\r\n"),
         kWed, true, At(480), At(1020), ""},
        {"date range over the new year", Sched("ON_TYPE = 1\r\nOFF_TYPE = 1\r\n" + weekdays +
          "ON = 480 480 480 480 480 480 480\r\nOFF = 1020 1020 1020 1020 1020 1020 1020\r\nDATE_RANGE = 11 1 2 28\r\n"),
         kMon, true, At(480), At(1020), ""},
        {"date range ending mid-week: its last day", Sched("ON_TYPE = 1\r\nOFF_TYPE = 1\r\n" + weekdays +
          "ON = 480 480 480 480 480 480 480\r\nOFF = 1020 1020 1020 1020 1020 1020 1020\r\nDATE_RANGE = 3 1 11 24\r\n"),
         kWed, true, At(480), At(1020), ""},
        {"date range ending mid-week: the day after", Sched("ON_TYPE = 1\r\nOFF_TYPE = 1\r\n" + weekdays +
          "ON = 480 480 480 480 480 480 480\r\nOFF = 1020 1020 1020 1020 1020 1020 1020\r\nDATE_RANGE = 3 1 11 24\r\n"),
         kThu, false, kNone, kNone, "outside its date range 03/01 - 11/24"},
        {"ON and OFF at one time: the same day", Sched("ON_TYPE = 1\r\nOFF_TYPE = 1\r\n" + weekdays +
          "ON = 600 600 600 600 600 600 600\r\nOFF = 600 600 600 600 600 600 600\r\n"),
         kWed, true, At(600), At(600), "ON and OFF at the same time", true},
        {"date range ending before the week", Sched("ON_TYPE = 1\r\nOFF_TYPE = 1\r\n" + weekdays +
          "ON = 480 480 480 480 480 480 480\r\nOFF = 1020 1020 1020 1020 1020 1020 1020\r\nDATE_RANGE = 3 1 11 21\r\n"),
         kMon, false, kNone, kNone, "outside its date range"},
        {"blocked on Thanksgiving Day", "[AUTO_HOL]\r\nENABLE = 0x2000\r\n" + Sched("ON_TYPE = 1\r\nOFF_TYPE = 1\r\n"
          "DAYS_TYPE = 1\r\nDAYS = 0xBE\r\nON = 0 480 480 480 480 480 0\r\nOFF = 0 1020 1020 1020 1020 1020 0\r\n"),
         kThu, false, kNone, kNone, "blocked by holiday: Thanksgiving Day"},
        {"not blocked the day after", "[AUTO_HOL]\r\nENABLE = 0x2000\r\n" + Sched("ON_TYPE = 1\r\nOFF_TYPE = 1\r\n"
          "DAYS_TYPE = 1\r\nDAYS = 0xBE\r\nON = 0 480 480 480 480 480 0\r\nOFF = 0 1020 1020 1020 1020 1020 0\r\n"),
         kFri, true, At(480), At(1020), ""},
        {"Thanksgiving not enabled", "[AUTO_HOL]\r\nENABLE = 0x4000\r\n" + Sched("ON_TYPE = 1\r\nOFF_TYPE = 1\r\n"
          "DAYS_TYPE = 1\r\nDAYS = 0xBE\r\nON = 0 480 480 480 480 480 0\r\nOFF = 0 1020 1020 1020 1020 1020 0\r\n"),
         kThu, true, At(480), At(1020), ""},
        {"not blocked by holidays", "[AUTO_HOL]\r\nENABLE = 0x2000\r\n" + Sched("ON_TYPE = 1\r\nOFF_TYPE = 1\r\n"
          "DAYS_TYPE = 1\r\nDAYS = 0x3E\r\nON = 0 480 480 480 480 480 0\r\nOFF = 0 1020 1020 1020 1020 1020 0\r\n"),
         kThu, true, At(480), At(1020), ""},
        {"blocked on a holiday date", "[HOLIDAY#4]\r\nNAME = \"Plant day\"\r\nYEAR = 27\r\nDATE_RANGE = 11 27 11 27\r\n" +
          Sched("ON_TYPE = 1\r\nOFF_TYPE = 1\r\nDAYS_TYPE = 3\r\nDAYS = 0xFF\r\n"
                "ON = 480 480 480 480 480 480 480\r\nOFF = 1020 1020 1020 1020 1020 1020 1020\r\n"),
         kSat, false, kNone, kNone, "blocked by holiday: H04 \"Plant day\""},
        {"a holiday date of another year", "[HOLIDAY#4]\r\nYEAR = 26\r\nDATE_RANGE = 11 27 11 27\r\n" +
          Sched("ON_TYPE = 1\r\nOFF_TYPE = 1\r\nDAYS_TYPE = 3\r\nDAYS = 0xFF\r\n"
                "ON = 480 480 480 480 480 480 480\r\nOFF = 1020 1020 1020 1020 1020 1020 1020\r\n"),
         kSat, true, At(480), At(1020), ""},
        {"Open #2 clock and Close #2 at its own sunset",
         "[OPEN_CLOSE#2]\r\nOPEN_TYPE = 1\r\nCLOSE_TYPE = 3\r\nDAYS_TYPE = 1\r\nDAYS = 0x3E\r\n"
         "OPEN = 0 435 435 435 435 435 0\r\nCLOSE = 10 0 0 0 0 0 0\r\n" +
          Sched("ON_TYPE = 6\r\nOFF_TYPE = 7\r\n" + weekdays + "ON = 5 0 0 0 0 0 0\r\nOFF = -30 0 0 0 0 0 0\r\n"),
         kTue, true, At(440), Set(10 - 30), ""},
        {"Open #2 on a day the open/close item does not run",
         "[OPEN_CLOSE#2]\r\nOPEN_TYPE = 1\r\nCLOSE_TYPE = 3\r\nDAYS_TYPE = 1\r\nDAYS = 0x3E\r\n"
         "OPEN = 0 435 435 435 435 435 0\r\nCLOSE = 10 0 0 0 0 0 0\r\n" +
          Sched("ON_TYPE = 6\r\nOFF_TYPE = 7\r\n" + weekdays + "ON = 5 0 0 0 0 0 0\r\nOFF = -30 0 0 0 0 0 0\r\n"),
         kSat, true, kNone, kNone, "ON Open #2: OC02 not on Saturdays"},
        {"Open #1 is outside its date range",
         "[OPEN_CLOSE#1]\r\nOPEN_TYPE = 2\r\nCLOSE_TYPE = 3\r\nDAYS_TYPE = 3\r\nDAYS = 0x7F\r\nDATE_RANGE = 1 1 6 30\r\n" +
          Sched("ON_TYPE = 4\r\nOFF_TYPE = 5\r\n" + weekdays),
         kWed, true, kNone, kNone, "ON Open #1: OC01 outside its date range"},
        {"Open #3 not in use", Sched("ON_TYPE = 8\r\nOFF_TYPE = 1\r\n" + weekdays +
          "ON = 0 0 0 0 0 0 0\r\nOFF = 1020 1020 1020 1020 1020 1020 1020\r\n"),
         kWed, true, kNone, At(1020), "ON Open #3: OC03 is not in use"},
        {"a clock time out of range", Sched("ON_TYPE = 1\r\nOFF_TYPE = 1\r\n" + weekdays +
          "ON = 2000 2000 2000 2000 2000 2000 2000\r\nOFF = -5 -5 -5 -5 -5 -5 -5\r\n"),
         kWed, true, kNone, kNone, "ON clock time 2000 is out of range; OFF clock time -5 is out of range"},
        {"a time type out of range", Sched("ON_TYPE = 12\r\nOFF_TYPE = 200\r\n" + weekdays), kWed, true, kNone,
         kNone, "ON time type 12 is invalid; OFF time type 200 is invalid"},
        {"a polar site: no sunset in the arctic night",
         "[PREFS]\r\nASTRO_LAT = 785\r\nASTRO_LONG = 155\r\nTIME_ZONE = 100\r\n" +
          Sched("ON_TYPE = 3\r\nOFF_TYPE = 2\r\n" + weekdays),
         kWed, true, kNone, kNone, "ON no sunset (the sun stays down all day); OFF no sunrise"},
        {"a time zone no list entry fits", "[PREFS]\r\nTIME_ZONE = 2500\r\n" +
          Sched("ON_TYPE = 2\r\nOFF_TYPE = 1\r\n" + weekdays + "OFF = 1020 1020 1020 1020 1020 1020 1020\r\n"),
         kWed, true, kNone, At(1020), "ON no sunrise (time zone 2500 is out of range)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto doc = Load(c.config);
        // Resolves straight from the record; the document is only needed to parse the text.
        const qv::QVWeekPlan plan = qv::ResolveWeek(doc->Record(), kWeek);
        ASSERT_EQ(qv::FormatIsoDate(plan.monday), "2027-11-22");
        // Each case defines exactly one schedule, so exactly one row is expected.
        ASSERT_EQ(plan.rows.size(), 1u);
        const qv::QVPlanEntry& e = plan.rows[0].days[c.day];
        EXPECT_EQ(e.runs, c.runs);
        EXPECT_EQ(e.on, Expected(c.on, plan.days[c.day]));
        EXPECT_EQ(e.off, Expected(c.off, plan.days[c.day]));
        // For sun-relative expectations, also requires both sun times to exist. Otherwise an
        // unresolved time and a missing expected time would both be nullopt and pass as equal.
        if (c.on.kind == Time::Rise || c.on.kind == Time::Set || c.off.kind == Time::Rise || c.off.kind == Time::Set) {
            EXPECT_TRUE(plan.days[c.day].sun.sunrise && plan.days[c.day].sun.sunset);
        }
        // Exact match for the empty note and for wholeNote cases. A substring search otherwise, so
        // a case only has to pin the part of the notes it is about.
        if (*c.note == '\0' || c.wholeNote) {
            EXPECT_EQ(Notes(e), c.note);
        } else {
            EXPECT_NE(Notes(e).find(c.note), std::string::npos) << Notes(e);
        }
    }
}

TEST(WeekPlan, WhatEachScheduleSwitches)
{
    // As the comments show, DEVICE numbers pick the kind and number: 102 is group G02, 205 is
    // preset PR05 and 3 is relay MR03. The rows' device texts must follow them. 0 shows as
    // UNDEFINED and 77 as INVALID.
    const auto doc = Load("[RELAYS#3]\r\nNAME = \"Lobby\"\r\n"
                          "[GROUPS#2]\r\nRELAYS = 0x02000005 0\r\n"
                          "[SCHEDULE#1]\r\nDEVICE = 102\r\n"  // group G02: MR01, MR03, SR02
                          "[SCHEDULE#2]\r\nDEVICE = 3\r\n"    // relay MR03
                          "[SCHEDULE#3]\r\nDEVICE = 205\r\n"  // a preset not in use
                          "[SCHEDULE#5]\r\nDEVICE = 104\r\n"  // a group not in use
                          "[SCHEDULE#6]\r\nDEVICE = 0\r\n"
                          "[SCHEDULE#7]\r\nDEVICE = 77\r\n");
    const qv::QVWeekPlan plan = qv::ResolveWeek(doc->Record(), kWeek);
    // Six rows, for SCHEDULE#1 to #3 and #5 to #7. There is no SCHEDULE#4 section, yet rows with
    // an unused, undefined or invalid device are still listed.
    ASSERT_EQ(plan.rows.size(), 6u);
    const char* devices[] = {"Group G02 (MR01 MR03 SR02)", "Relay MR03", "Preset PR05 (not in use)",
                             "Group G04 (not in use)", "UNDEFINED", "INVALID (77)"};
    const char* labels[] = {"S01", "S02", "S03", "S05", "S06", "S07"};
    for (std::size_t i = 0; i < plan.rows.size(); ++i) {
        EXPECT_EQ(plan.rows[i].device, devices[i]);
        EXPECT_EQ(plan.rows[i].label, labels[i]);
    }
    // Relay indices are zero-based in one list: MR01 is 0, MR03 is 2 and SR02 is 25.
    EXPECT_EQ(plan.rows[0].relays, (std::vector<int>{0, 2, 25}));

    // One lane per relay with the union of the schedules that switch it.
    const std::vector<qv::QVRelayLane> lanes = qv::RelayLanes(plan, doc->Record());
    ASSERT_EQ(lanes.size(), 3u);
    EXPECT_EQ(lanes[0].label, "Relay MR01");
    EXPECT_EQ(lanes[0].rows, (std::vector<int>{0}));
    EXPECT_EQ(lanes[1].label, "Relay MR03");
    EXPECT_EQ(lanes[1].name, "Lobby");
    EXPECT_EQ(lanes[1].rows, (std::vector<int>{0, 1}));
    EXPECT_EQ(lanes[2].label, "Relay SR02");
}

TEST(WeekPlan, HolidayScheduleRunsOnItsHolidays)
{
    // HOLIDAY#1 falls on Wednesday 24 November and selects holiday schedule 2. HOLIDAY#2 falls on
    // Saturday 27 November and selects schedule 4. The enabled standard holidays, Thursday and
    // Friday, run HS01.
    const auto doc = Load("[AUTO_HOL]\r\nENABLE = 0x6000\r\n" // Thanksgiving Day and Friday
                          "[HOLIDAY#1]\r\nSCHEDULE = 2\r\nYEAR = 27\r\nDATE_RANGE = 11 24 11 24\r\n"
                          "[HOLIDAY#2]\r\nNAME = \"Stocktaking\"\r\nSCHEDULE = 4\r\nYEAR = 27\r\n"
                          "DATE_RANGE = 11 27 11 27\r\n"
                          "[HOL_SCH#1]\r\nDEVICE = 4\r\nON_TYPE = 1\r\nON = 600\r\nOFF_TYPE = 3\r\nOFF = 0\r\n"
                          "[HOL_SCH#2]\r\nDEVICE = 5\r\nON_TYPE = 1\r\nON = 540\r\nOFF_TYPE = 1\r\nOFF = 660\r\n"
                          "[HOL_SCH#4]\r\nDEVICE = 6\r\nON_TYPE = 1\r\nON = 420\r\nOFF_TYPE = 1\r\nOFF = 480\r\n");
    const qv::QVWeekPlan plan = qv::ResolveWeek(doc->Record(), kWeek);
    // One row per HOL_SCH section present (HS01, HS02 and HS04), with no row for the missing HS03.
    ASSERT_EQ(plan.rows.size(), 3u);
    const qv::QVPlanRow& hs1 = plan.rows[0];
    const qv::QVPlanRow& hs2 = plan.rows[1];
    EXPECT_EQ(hs1.label, "HS01");
    // HOLIDAY#1 is Wednesday, but it names schedule 2, so HS01 does not run that day.
    EXPECT_FALSE(hs1.days[kWed].runs);
    EXPECT_TRUE(hs1.days[kThu].runs);
    EXPECT_EQ(hs1.days[kThu].on, 600);
    // OFF_TYPE 3 with offset 0 resolves to that day's sunset, exactly as it does for regular
    // schedules.
    EXPECT_EQ(hs1.days[kThu].off, plan.days[kThu].sun.sunset);
    EXPECT_EQ(Notes(hs1.days[kThu]), "holiday: Thanksgiving Day");
    EXPECT_TRUE(hs1.days[kFri].runs);
    EXPECT_TRUE(hs2.days[kWed].runs);
    EXPECT_EQ(hs2.days[kWed].on, 540);
    EXPECT_FALSE(hs2.days[kThu].runs);
    // Holiday schedule 4 on its holiday date only.
    const qv::QVPlanRow& hs4 = plan.rows[2];
    EXPECT_EQ(hs4.label, "HS04");
    // HS04 runs on its holiday date, the Saturday, and on no other day of the week.
    for (int d = 0; d < qv::kPlanDays; ++d)
        EXPECT_EQ(hs4.days[d].runs, d == kSat) << d;
    EXPECT_EQ(hs4.days[kSat].on, 420);
    EXPECT_EQ(Notes(hs4.days[kSat]), "holiday: H02 \"Stocktaking\"");
}

TEST(WeekPlan, DaysCarryTheirHolidaysAndSunTimes)
{
    const auto doc = Load("[AUTO_HOL]\r\nENABLE = 0x2000\r\n");
    // A Sunday counts as the end of its week, not the start of the next one, so the Monday is 22
    // November.
    const qv::QVWeekPlan plan = qv::ResolveWeek(doc->Record(), {2027, 11, 28}); // a Sunday: same week
    EXPECT_EQ(qv::FormatIsoDate(plan.days[kMon].date), "2027-11-22");
    EXPECT_EQ(qv::FormatIsoDate(plan.days[kSun].date), "2027-11-28");
    for (int d = 0; d < qv::kPlanDays; ++d) {
        // Only Thanksgiving Thursday carries a holiday, and exactly one.
        EXPECT_EQ(plan.days[d].holidays.size(), d == kThu ? 1u : 0u);
        EXPECT_TRUE(plan.days[d].sun.sunrise && plan.days[d].sun.sunset);
        // At the default site every day has both sun times and no sun note.
        EXPECT_EQ(plan.days[d].sunNote, "");
    }
    EXPECT_TRUE(plan.time24);
    // Plan times are minutes relative to the day. 1800 is 1440 + 360, so "06:00 +1". -30 falls on
    // the previous day, giving "11:30 PM -1". In 12-hour form, 0 is "12:00 AM".
    EXPECT_EQ(qv::FormatPlanTime(1800, true), "06:00 +1");
    EXPECT_EQ(qv::FormatPlanTime(-30, false), "11:30 PM -1");
    EXPECT_EQ(qv::FormatPlanTime(0, false), "12:00 AM");
}

TEST(WeekPlan, ThePeriodOfTheSundayBeforeRunsOnIntoMonday)
{
    // DAYS bits count from Sunday; a Sunday-only block is 0x01.
    const std::string week = "DAYS_TYPE = 3\r\nDAYS = 0x7F\r\n";
    const std::string sundays = "DAYS_TYPE = 3\r\nDAYS = 0x01\r\n";
    const std::string mondays = "DAYS_TYPE = 3\r\nDAYS = 0x02\r\n";
    // 22:00 to 02:00: a period that crosses midnight.
    const std::string late = "ON_TYPE = 1\r\nOFF_TYPE = 1\r\nON = 1320 1320 1320 1320 1320 1320 1320\r\n"
                             "OFF = 120 120 120 120 120 120 120\r\n";
    // 08:00 to 17:00: a daytime period that ends the same day.
    const std::string day = "ON_TYPE = 1\r\nOFF_TYPE = 1\r\nON = 480 480 480 480 480 480 480\r\n"
                            "OFF = 1020 1020 1020 1020 1020 1020 1020\r\n";
    // intoMonday expects the Sunday before the week to run a period past midnight. That holds for
    // the late period on every night or on Sundays only. It does not hold for a daytime period,
    // for a Monday-only block, or when the date range has ended before that Sunday.
    struct Case {
        const char* name;
        std::string config;
        bool intoMonday;
    } cases[] = {
        {"every night", Sched(week + late), true},
        {"Sunday nights only", Sched(sundays + late), true},
        {"Sunday daytime", Sched(sundays + day), false},
        {"Monday nights only", Sched(mondays + late), false},
        {"Sunday night, but its date range ends on Saturday 20 November",
         Sched(sundays + late + "DATE_RANGE = 1 1 11 20\r\n"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto doc = Load(c.config);
        const qv::QVWeekPlan plan = qv::ResolveWeek(doc->Record(), kWeek);
        // plan.dayBefore is resolved for the Sunday preceding the Monday, so its late period can
        // be shown continuing into the week.
        EXPECT_EQ(qv::FormatIsoDate(plan.dayBefore.date), "2027-11-21");
        ASSERT_EQ(plan.rows.size(), 1u);
        const qv::QVPlanEntry& before = plan.rows[0].dayBefore;
        // In the cases above, this is true only where that Sunday runs and its OFF lies beyond
        // 1440.
        EXPECT_EQ(qv::RunsPastMidnight(before), c.intoMonday);
        if (c.intoMonday) {
            EXPECT_EQ(before.on, 1320);
            // OFF is the next day's 02:00, 120 + 1440 minutes from Sunday's midnight.
            EXPECT_EQ(before.off, 120 + 1440);
        }
        // The CSV leads with that Sunday's row only when it reaches Monday.
        const std::string csv = qv::FormatPlanCsv(plan);
        // The Sunday's date and weekday appear in the CSV exactly when its period reaches Monday;
        // otherwise the CSV starts with the week itself.
        EXPECT_EQ(csv.find("\"2027-11-21\",\"Sunday\"") != std::string::npos, c.intoMonday) << csv;
    }
}
