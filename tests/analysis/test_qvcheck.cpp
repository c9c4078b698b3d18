// Checking configurations: each rule on a small configuration of its own.

#include <gtest/gtest.h>

#include <string>

#include "qvcheck.h"
#include "raduzududoc.h"
#include "testutil.h"

using namespace qv;

namespace {

// An 8-relay master panel with dimming board 1, and what every case relies on.
const std::string kHead =
    "; QV configuration - 2026-12-13 08:00:00 CST\r\n; Created by RADuzudu\r\n"
    "[PREFS]\r\nINFO_FLAGS = 0x00000112\r\n";

// Every case starts from kHead, so its body only adds the sections it tests. A failed load is only
// recorded, and the findings of whatever was loaded are still formatted and compared.
std::string Check(const std::string& body)
{
    CRADuzuduDoc doc;
    EXPECT_TRUE(doc.LoadFromString(kHead + body));
    return FormatFindingsText(CheckConfiguration(doc));
}

// One rule case: its trace label, the sections appended to kHead, and the exact findings text
// expected.
struct RuleCase {
    const char* name;
    const char* body;
    // Each finding is one line ending in "\n", in the order CheckConfiguration reports them; an
    // empty string means no finding.
    const char* findings;
};

// The whole findings text is compared, so a case fails on an extra finding, a missing one, a
// changed wording or a changed order, not only on the finding it is named after.
TEST(Check, EachRuleOnASmallConfiguration)
{
    // Several cases pin limits from both sides: equal photocell thresholds are an error because
    // OFF must be above ON, a latitude of 515 with a longitude of 0 gives no astro warning because
    // only both being 0 warns, and a range ending 2/29 is a date some year has. In the overlap
    // case only H02 is reported, against H01: H01 runs from 12/24 of year 26 into 1/1 of year 27,
    // while the two 7/4 holidays fall in different years. A repeated password is reported on the
    // later user and names the earlier one.
    const RuleCase cases[] = {
        {"a sound configuration",
         "[GROUPS#1]\r\nNAME = \"Hall\"\r\nRELAYS = 0x3 0x0\r\n"
         "[SCHEDULE#1]\r\nNAME = \"Hall\"\r\nDEVICE = 101\r\nON_TYPE = 1\r\nDAYS_TYPE = 1\r\nON = 0 480 480 480 480 480 0\r\n",
         ""},
        {"a relay beyond the panel",
         "[SCHEDULE#1]\r\nNAME = \"Far\"\r\nDEVICE = 20\r\nON_TYPE = 1\r\n",
         "ERROR Schedule S01 \"Far\": The schedule controls Relay MR20, which does not exist on the configured panels.\n"},
        {"a group not in use",
         "[INPUTS#1]\r\nDEVICE = 105\r\n",
         "ERROR Input MI01: The input controls Group G05, which is not in use.\n"},
        {"a preset not in use",
         "[HOL_SCH#1]\r\nDEVICE = 203\r\nON_TYPE = 1\r\n",
         "ERROR Holiday Schedule HS01: The holiday schedule controls Preset PR03, which is not in use.\n"},
        {"a code that names nothing",
         "[DIMINPS#1]\r\nDEVICE = 0 77 0 0 0 0\r\n",
         "ERROR Dimmer Input DI11: Switch B controls the device code 77, which names no relay, group or preset.\n"},
        {"a preset's relay action and a preset it runs",
         "[PRESETS#1]\r\nACTION = 1 4 0 0 0 0 0 0\r\nDEVICE = 9 202 0 0 0 0 0 0\r\n",
         "ERROR Preset PR01: Action 1 controls Relay MR09, which does not exist on the configured panels.\n"
         "ERROR Preset PR01: Action 2 runs Preset PR02, which is not in use.\n"},
        {"outputs following items not in use",
         "[OUTPUTS#1]\r\nCONTROL = 1\r\nDEVICE = 7\r\n[OUTPUTS#2]\r\nCONTROL = 0\r\nDEVICE = 3\r\n",
         "ERROR Output MDC1: The output follows schedule S07, which is not in use.\n"
         "ERROR Output MDC2: The output follows input MI03, which is not in use.\n"},
        {"a holiday whose schedule is not in use",
         "[HOLIDAY#1]\r\nNAME = \"Fair\"\r\nSCHEDULE = 2\r\nYEAR = 27\r\nDATE_RANGE = 6 1 6 1\r\n",
         "ERROR Holiday H01 \"Fair\": The holiday runs holiday schedule HS02, which is not in use.\n"},
        {"dimmers following what is missing",
         "[INPUTS#2]\r\nDEVICE = 1\r\nTYPE = 0\r\n"
         "[DIMMERS#1]\r\nPHOTO = 1\r\nRLSWITCH = 2\r\n[DIMMERS#2]\r\nPHOTO = 2\r\nRELAY = 102\r\n",
         "ERROR Dimmer DM11: The dimmer follows input MI01, which is not in use.\n"
         "ERROR Dimmer DM11: The raise/lower switch DI12 is not in use.\n"
         "ERROR Dimmer DM12: The dimmer's relay setting controls Group G02, which is not in use.\n"
         "ERROR Dimmer DM12: The dimmer follows input MI02, which is not a photocell.\n"},
        {"demand response on an input not in use", "[DIMMING]\r\nDEMANDINP = 4\r\n",
         "ERROR Demand response: Demand response listens to input MI04, which is not in use.\n"},
        {"open and close times of items not in use",
         "[OPEN_CLOSE#1]\r\nOPEN_TYPE = 1\r\n"
         "[SCHEDULE#1]\r\nDEVICE = 1\r\nON_TYPE = 4\r\nOFF_TYPE = 7\r\n"
         "[INPUTS#1]\r\nDEVICE = 1\r\nMASK_TYPE = 1\r\nMASK_ON_TYPE = 11\r\n",
         "ERROR Schedule S01: The OFF time follows Close #2, but Open/Close OC02 is not in use.\n"
         "ERROR Input MI01: The mask start follows Close #4, but Open/Close OC04 is not in use.\n"},
        {"items that do nothing",
         "[GROUPS#1]\r\nNAME = \"Empty\"\r\n[SCHEDULE#1]\r\nDEVICE = 1\r\n[HOL_SCH#1]\r\nON_TYPE = 1\r\n"
         "[INPUTS#1]\r\nTYPE = 1\r\n",
         "WARNING Group G01 \"Empty\": The group has no relay and no dimmer.\n"
         "WARNING Schedule S01: The schedule has neither an ON nor an OFF time.\n"
         "WARNING Holiday Schedule HS01: The holiday schedule controls nothing.\n"
         "WARNING Input MI01: The input controls nothing.\n"},
        {"a photocell's thresholds the wrong way round",
         "[INPUTS#1]\r\nDEVICE = 1\r\nTYPE = 2\r\nRANGE = 2\r\nINFO1 = 40\r\nINFO2 = 40\r\n",
         "ERROR Input MI01: The photocell's OFF threshold (122 fc) is not above its ON threshold (122 fc).\n"},
        {"photocell settings beyond what their fields take",
         "[INPUTS#1]\r\nDEVICE = 1\r\nTYPE = 2\r\nINFO1 = 10\r\nINFO2 = 120\r\nINFO3 = 150\r\nSENSORLVL = 101\r\n",
         "ERROR Input MI01: The photocell's OFF threshold is 120 % of its range, beyond 0-100.\n"
         "ERROR Input MI01: The photocell's OFF delay is 150 minutes, beyond 0-99.\n"
         "ERROR Input MI01: The photocell's sensor level is 101 % of its range, beyond 0-100.\n"},
        {"timed ON times beyond what their fields take",
         "[INPUTS#1]\r\nDEVICE = 1\r\nTYPE = 4\r\nINFO1 = 1000\r\n"
         "[INPUTS#2]\r\nDEVICE = 1\r\nTYPE = 3\r\nINFO1 = 999\r\n"
         "[DIMINPS#1]\r\nDEVICE = 1 1 0 0 0 0\r\nTYPE = 2 0 0 0 0 0\r\nINFO = 1200 1 0 0 0 0\r\n",
         "ERROR Input MI01: The timed-ON time is 1000 minutes, beyond 0-999.\n"
         "ERROR Dimmer Input DI11: The ON time of switch A is 1200 minutes, beyond 0-999.\n"},
        {"two users with one password",
         "[USERS#1]\r\nPASSWORD = 1234\r\n[USERS#2]\r\nPASSWORD = 99\r\n[USERS#3]\r\nNAME = \"Guard\"\r\nPASSWORD = 1234\r\n",
         "ERROR User U03 \"Guard\": The user has the same password as user U01.\n"},
        {"dates no year has",
         "[SCHEDULE#1]\r\nDEVICE = 1\r\nON_TYPE = 1\r\nDATE_RANGE = 4 31 2 30\r\n",
         "ERROR Schedule S01: Its date range starts on 4/31 (month/day), a date no year has.\n"
         "ERROR Schedule S01: Its date range ends on 2/30 (month/day), a date no year has.\n"},
        {"holidays of one year that overlap, also across the new year",
         "[HOL_SCH#1]\r\nDEVICE = 1\r\n"
         "[HOLIDAY#1]\r\nSCHEDULE = 1\r\nYEAR = 26\r\nDATE_RANGE = 12 24 1 2\r\n"
         "[HOLIDAY#2]\r\nSCHEDULE = 1\r\nYEAR = 27\r\nDATE_RANGE = 1 1 1 1\r\n"
         "[HOLIDAY#3]\r\nSCHEDULE = 1\r\nYEAR = 27\r\nDATE_RANGE = 7 4 7 4\r\n"
         "[HOLIDAY#4]\r\nSCHEDULE = 1\r\nYEAR = 28\r\nDATE_RANGE = 7 4 7 4\r\n",
         "ERROR Holiday H02: Its dates overlap those of holiday H01.\n"},
        {"sun times without a site",
         "[PREFS]\r\nASTRO_LAT = 0\r\nASTRO_LONG = 0\r\n[SCHEDULE#1]\r\nDEVICE = 1\r\nOFF_TYPE = 3\r\n",
         "WARNING Astro clock: Sunrise or sunset times are used, but the site's latitude and longitude are both 0.\n"},
        {"sun times at a site on the prime meridian",
         "[PREFS]\r\nASTRO_LAT = 515\r\nASTRO_LONG = 0\r\n[SCHEDULE#1]\r\nDEVICE = 1\r\nOFF_TYPE = 3\r\n", ""},
        {"a date range through February 29",
         "[SCHEDULE#1]\r\nDEVICE = 1\r\nON_TYPE = 1\r\nDATE_RANGE = 2 1 2 29\r\n", ""},
    };
    for (const RuleCase& c : cases) {
        // Names the failing case in the failure output, since all cases share one test.
        SCOPED_TRACE(c.name);
        // Expected text goes second so that a mismatch prints the findings actually produced next
        // to the name from SCOPED_TRACE.
        EXPECT_EQ(Check(c.body), c.findings);
    }
}

TEST(Check, TheFixtures)
{
    // A fixture file under the test data path, whether its findings include any error, and how
    // many findings it gives in all.
    struct Fixture {
        const char* file;
        bool errors;
        // Counts every finding, warnings included, so a new warning on full.qv changes the
        // expected 47.
        std::size_t findings;
    };
    // new.qv is empty and sound. site.qv is a sound installation. full.qv
    // puts every item in use with made-up values: its dimmers follow inputs
    // that are switches, and its 99 holiday dates repeat the same few dates,
    // so the check finds errors there.
    const Fixture fixtures[] = {{"new.qv", false, 0}, {"site.qv", false, 0}, {"full.qv", true, 47}};
    for (const Fixture& f : fixtures) {
        SCOPED_TRACE(f.file);
        CRADuzuduDoc doc;
        // ASSERT_TRUE ends the whole test on a failed load, so fixtures after that one are not
        // checked.
        ASSERT_TRUE(doc.LoadFromString(qvtest::ReadFile(qvtest::DataPath(f.file))));
        const std::vector<QVFinding> findings = CheckConfiguration(doc);
        // HasErrors tells errors from warnings; a fixture may have warnings and still expect
        // false.
        EXPECT_EQ(HasErrors(findings), f.errors);
        // On a wrong count the full findings text is printed, showing which findings were gained
        // or lost.
        EXPECT_EQ(findings.size(), f.findings) << FormatFindingsText(findings);
    }
}

// NewErrorItems takes the findings from before and after a change and lists the items that gained
// an error, in their report names.
TEST(Check, ItemsLeftReferringToADeletedItem)
{
    CRADuzuduDoc doc;
    // G01 is switched by S01 and S02 and MI01; S03 switches G02; G01 itself
    // has a finding of its own (no relay) that goes with it.
    ASSERT_TRUE(doc.LoadFromString(kHead +
                                   "[GROUPS#1]\r\nNAME = \"Hall\"\r\n[GROUPS#2]\r\nRELAYS = 0x1 0x0\r\n"
                                   "[SCHEDULE#1]\r\nDEVICE = 101\r\nON_TYPE = 1\r\n"
                                   "[SCHEDULE#2]\r\nDEVICE = 101\r\nON_TYPE = 1\r\n"
                                   "[SCHEDULE#3]\r\nDEVICE = 102\r\nON_TYPE = 1\r\n"
                                   "[INPUTS#1]\r\nDEVICE = 101\r\n"));
    const std::vector<QVFinding> before = CheckConfiguration(doc);
    // Identical findings before and after give no new item.
    EXPECT_TRUE(NewErrorItems(doc, before, before).empty());
    // Clear takes a 0-based index: 0 clears G01, the group with no relay.
    doc.Groups().Clear(0);
    const std::vector<QVFinding> after = CheckConfiguration(doc);
    // The three items that pointed at G01 are listed in the order they are checked: schedules
    // first, then the input. G01's own warning leaves with it and adds no name.
    EXPECT_EQ(NewErrorItems(doc, before, after), (std::vector<std::string>{"S01", "S02", "MI01"}));
    // Clearing G02 leaves S03 pointing at a group not in use; the S01, S02 and MI01 errors were
    // already in `after`, so they are not new.
    doc.Groups().Clear(1);
    EXPECT_EQ(NewErrorItems(doc, after, CheckConfiguration(doc)), (std::vector<std::string>{"S03"}));
    // A schedule that nothing refers to leaves nobody behind.
    const std::vector<QVFinding> quiet = CheckConfiguration(doc);
    // Index 2 clears S03, the item with the error. Losing an error adds no name, and no other item
    // refers to S03, so nothing becomes new.
    doc.Schedules().Clear(2);
    EXPECT_TRUE(NewErrorItems(doc, quiet, CheckConfiguration(doc)).empty());
}

} // namespace
