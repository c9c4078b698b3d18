// Comparing configurations in the report's terms.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "qvcompare.h"
#include "raduzududoc.h"
#include "testutil.h"

using namespace qv;

namespace {

// The starting configuration for every compare case. It has two schedules: S01 on a Mon-Fri block
// and S02 with ON_TYPE 3 and a single ON value. Each variant changes it by one textual
// replacement, so every case differs from it in exactly one place.
const char kBase[] =
    "; QV configuration - 2026-12-13 08:00:00 CST\r\n"
    "; Created by RADuzudu\r\n"
    "[PREFS]\r\nTIME_24HR = 1\r\nPANEL_NAME_M = \"EAST\"\r\n"
    "[SCHEDULE#1]\r\nNAME = \"Lobby\"\r\nDEVICE = 1\r\nPRI_ON = 1\r\nON_TYPE = 1\r\nDAYS_TYPE = 1\r\n"
    "DAYS = 0x3E\r\nON = 0 420 420 420 420 420 0\r\n"
    "[SCHEDULE#2]\r\nNAME = \"Parking\"\r\nDEVICE = 2\r\nON_TYPE = 3\r\nON = 15\r\n";

// The document is returned even when loading fails. The failure is recorded as a non-fatal
// expectation, so the remaining cases still run.
std::unique_ptr<CRADuzuduDoc> Doc(const std::string& text)
{
    auto doc = std::make_unique<CRADuzuduDoc>();
    EXPECT_TRUE(doc->LoadFromString(text));
    return doc;
}

// Only the first occurrence is replaced. A pattern that is not found is reported as a failure
// naming it, and the text comes back unchanged, so a mistyped pattern cannot pass silently as a
// "no change" case.
std::string Replace(std::string text, const std::string& from, const std::string& to)
{
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

struct CompareCase {
    const char* name;
    std::string second;
    std::string text; // expected text form of the changes
};

TEST(Compare, ChangesInReportTerms)
{
    // The expected texts show the format. Each changed item gets one "Section: Item" line,
    // followed by indented "Label: old -> new" lines. An added or removed item is marked on its
    // header line alone. An empty string means no changes, so the comment line, key case and key
    // order must not count as differences.
    const CompareCase cases[] = {
        {"identical", kBase, ""},
        {"first line and key order and spelling only",
         Replace(Replace(kBase, "; QV configuration - 2026-12-13 08:00:00 CST", "; QV configuration - 1999-01-01"),
                 "NAME = \"Lobby\"\r\nDEVICE = 1\r\n", "device = 1\r\nName = \"Lobby\"\r\n"),
         ""},
        {"a key changed", Replace(kBase, "PRI_ON = 1", "PRI_ON = 2"),
         "Schedules: Schedule S01 \"Lobby\"\n  ON priority: Normal -> High\n"},
        {"a name changed", Replace(kBase, "\"Parking\"", "\"Car park\""),
         "Schedules: Schedule S02 \"Car park\"\n  Name: Parking -> Car park\n"},
        {"an item removed and one added",
         Replace(kBase, "[SCHEDULE#2]", "[SCHEDULE#5]"),
         "Schedules: Schedule S02 \"Parking\" (removed)\nSchedules: Schedule S05 \"Parking\" (added)\n"},
        {"only the Mon-Fri time of a schedule",
         Replace(kBase, "ON = 0 420 420 420 420 420 0", "ON = 0 480 480 480 480 480 0"),
         "Schedules: Schedule S01 \"Lobby\"\n  Mon-Fri: 07:00 / UNDEFINED -> 08:00 / UNDEFINED\n"},
        {"a setting no report line shows", Replace(kBase, "[PREFS]\r\n", "[PREFS]\r\nBL_ON_LEVEL = 80\r\n"),
         std::string(kUnreportedSection) + ": PREFS\n  BL_ON_LEVEL: 100 -> 80\n"},
    };
    const auto first = Doc(kBase);
    for (const CompareCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto second = Doc(c.second);
        // The base is always the old side and the case the new side, so each arrow reads from
        // kBase towards the variant.
        EXPECT_EQ(FormatChangesText(CompareConfigurations(*first, *second)), c.text);
    }
}

TEST(Compare, OneDayTimeOfAFullWeekBlockIsAChange)
{
    // DAYS_TYPE 3 gives each day its own entry. Changing only the fourth ON value must therefore
    // be reported as a Wednesday change, not folded into a Mon-Fri line as in the DAYS_TYPE 1 case
    // above.
    const std::string week = Replace(kBase, "DAYS_TYPE = 1\r\nDAYS = 0x3E", "DAYS_TYPE = 3\r\nDAYS = 0x3E");
    const auto first = Doc(week);
    const auto second = Doc(Replace(week, "ON = 0 420 420 420 420 420 0", "ON = 0 420 420 480 420 420 0"));
    EXPECT_EQ(FormatChangesText(CompareConfigurations(*first, *second)),
              "Schedules: Schedule S01 \"Lobby\"\n  Wednesday: 07:00 / UNDEFINED -> 08:00 / UNDEFINED\n");
}

TEST(Compare, AFileAgainstItselfAfterAResaveIsTheSame)
{
    for (const char* name : {"full.qv", "site.qv", "new.qv"}) {
        SCOPED_TRACE(name);
        const auto original = Doc(qvtest::ReadFile(qvtest::DataPath(name)));
        // The document is stored and loaded again. Whatever StoreToString normalises must compare
        // equal to what was loaded, for every fixture.
        const auto resaved = Doc(original->StoreToString());
        EXPECT_TRUE(CompareConfigurations(*original, *resaved).empty());
    }
}

TEST(Compare, EveryChangedLineOfTwoSitesIsListedOnceInReportOrder)
{
    const auto site = Doc(qvtest::ReadFile(qvtest::DataPath("site.qv")));
    const auto full = Doc(qvtest::ReadFile(qvtest::DataPath("full.qv")));
    const std::vector<QVChange> changes = CompareConfigurations(*site, *full);
    ASSERT_FALSE(changes.empty());
    // The preferences come first and the unreported settings last.
    EXPECT_EQ(changes.front().section, "System preferences");
    EXPECT_EQ(changes.back().section, kUnreportedSection);
    // Comparing the other way round finds the same report lines changed,
    // with old and new swapped.
    const std::vector<QVChange> back = CompareConfigurations(*full, *site);
    // Keeps only items reported as Changed, as "section|label" strings, sorted so that order does
    // not matter. Added and removed items are left out because an item added in one direction is
    // removed in the other. Unreported settings are left out as well.
    auto reported = [](const std::vector<QVChange>& list) {
        std::vector<std::string> out;
        for (const QVChange& c : list)
            if (c.section != kUnreportedSection && c.kind == QVChange::Changed)
                out.push_back(c.section + "|" + c.label);
        std::sort(out.begin(), out.end());
        return out;
    };
    EXPECT_EQ(reported(back), reported(changes));
}

TEST(Compare, CsvRows)
{
    const auto first = Doc(kBase);
    // The configuration name holds escaped quotes. In the expected CSV, every quote inside a
    // quoted field is doubled. In the Item column the name is already quoted inside the item text,
    // so those quotes are doubled again.
    const auto second = Doc(Replace(kBase, "\"Lobby\"", "\"Lobby \\\"A\\\"\""));
    EXPECT_EQ(FormatChangesCsv(CompareConfigurations(*first, *second)),
              "\"Change\",\"Section\",\"Item\",\"Label\",\"Old\",\"New\"\r\n"
              "\"changed\",\"Schedules\",\"Schedule S01 \"\"Lobby \"\"A\"\"\"\"\",\"Name\",\"Lobby\",\"Lobby \"\"A\"\"\"\r\n");
}

} // namespace
