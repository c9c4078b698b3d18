// The schema table: defaults, reset and the soundness of the table itself.

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "qvschema.h"
#include "testutil.h"

using namespace qv;

namespace {

TEST(Schema, SectionsInFileOrder)
{
    std::vector<std::string> names;
    // The table ends at the first section with a null name; the expected list is the order of
    // sections in the file.
    for (const QVSectionDesc* s = Schema(); s->name; ++s)
        names.push_back(s->name);
    const std::vector<std::string> expected = {"PREFS", "POWER_ON", "SWEEP", "BLINK_ALERT", "AUTO_HOL",
                                               "OPEN_CLOSE", "RELAYS", "GROUPS", "SCHEDULE", "HOL_SCH",
                                               "HOLIDAY", "INPUTS", "OUTPUTS", "USERS", "PRESETS",
                                               "DIMMING", "DIMMERS", "DIMINPS", "DIMPOWERON"};
    EXPECT_EQ(names, expected);
}

// A wrong offset or width in the table would silently corrupt a neighbour:
// every key must lie inside its item and no two keys may share bytes.
TEST(Schema, KeysFitTheirItemsWithoutOverlap)
{
    for (const QVSectionDesc* s = Schema(); s->name; ++s) {
        // One owner per byte of an item, -1 while free, so any byte claimed by a second key shows
        // an overlap.
        std::vector<int> owner(s->itemSize, -1);
        std::set<std::string> keyNames;
        int index = 0;
        for (const QVKeyDesc* k = s->keys; k->name; ++k, ++index) {
            EXPECT_TRUE(keyNames.insert(k->name).second) << s->name << "." << k->name << " twice";
            // A text key takes Count characters plus a terminator; a number takes its element
            // size, times its count when it is an array.
            const std::size_t size = k->Code() == VT_TEXT ? static_cast<std::size_t>(k->Count()) + 1
                                                          : k->ElementSize() * (k->IsArray() ? k->Count() : 1);
            ASSERT_LE(k->offset + size, s->itemSize) << s->name << "." << k->name;
            for (std::size_t b = k->offset; b < k->offset + size; ++b) {
                EXPECT_EQ(owner[b], -1) << s->name << "." << k->name << " overlaps another key";
                owner[b] = index;
            }
        }
        // Array sections must start with VALID then NAME; the document tests clear keys[0] to take
        // an item out of use.
        if (s->IsArray()) {
            EXPECT_STREQ(s->keys[0].name, "VALID") << s->name;
            EXPECT_STREQ(s->keys[1].name, "NAME") << s->name;
        }
    }
}

struct DefaultCase {
    const char* section;
    int item;
    const char* key;
    int64_t value;
};

TEST(Schema, ResetGivesDefaults)
{
    auto rec = std::make_unique<QVRecord>();
    // Filling with 0xA5 first makes any byte that reset fails to write show up as a wrong value.
    std::memset(rec.get(), 0xA5, sizeof(QVRecord));
    ResetToDefaults(*rec);
    const DefaultCase cases[] = {
        {"PREFS", 0, "DATE_FMT", 1},      {"PREFS", 0, "TIME_24HR", 0},   {"PREFS", 0, "TIME_ZONE", -600},
        {"PREFS", 0, "USE_DST", 1},       {"PREFS", 0, "ASTRO_LONG", -977}, {"PREFS", 0, "ASTRO_LAT", 303},
        {"PREFS", 0, "BL_ON_LEVEL", 100}, {"PREFS", 0, "BL_ON_TIME", 3},  {"PREFS", 0, "UI_TIMEOUT", 2},
        {"PREFS", 0, "INFO_FLAGS", 0},    {"GROUPS", 31, "DIMON", 100},   {"SCHEDULE", 63, "PRI_ON", 1},
        {"SCHEDULE", 0, "PRI_OFF", 1},    {"SCHEDULE", 5, "DAYS_TYPE", 0}, {"INPUTS", 59, "PRI_ON", 1},
        {"USERS", 9, "USERLEVEL", 0},     {"DIMMING", 0, "DEMANDPCT", 90}, {"DIMMERS", 31, "RLRATE", 1},
        {"DIMINPS", 15, "PRI_ON", 0},     {"HOLIDAY", 98, "VALID", 0},    {"SWEEP", 0, "SWEEP_TIME", 0},
    };
    for (const DefaultCase& c : cases) {
        const QVSectionDesc* s = FindSection(c.section, std::strlen(c.section));
        ASSERT_NE(s, nullptr) << c.section;
        const QVKeyDesc* k = s->FindKey(c.key, std::strlen(c.key));
        ASSERT_NE(k, nullptr) << c.key;
        // Reads each key through the generic table path, so a wrong offset or type in the table
        // fails here; items print 1-based, as in the file.
        EXPECT_EQ(LoadNumber(SectionBase(*rec, *s, c.item) + k->offset, k->Code()), c.value)
            << c.section << "#" << c.item + 1 << "." << c.key;
    }
    EXPECT_STREQ(rec->PREFS.PANEL_NAME_M, "MASTER PANEL");
    EXPECT_STREQ(rec->PREFS.PANEL_NAME_S, "SECONDARY PANEL");
    EXPECT_STREQ(rec->PREFS.INFO_TEXT, "");
    EXPECT_STREQ(rec->RELAYS[47].NAME, "");
    // Arrays reset to all zero whatever the key's default.
    for (int d = 0; d < 7; ++d)
        EXPECT_EQ(rec->SCHEDULE[10].TIME.ON[d], 0);
    EXPECT_EQ(rec->POWER_ON.FIXED[1], 0u);
    EXPECT_EQ(rec->GROUPS[3].DIMMERS, 0u);
    EXPECT_EQ(rec->DIMINPS[2].INFO[5], 0);
}

TEST(Schema, StoreNumberTruncatesToWidth)
{
    struct Case {
        ValueType code;
        int64_t in;
        int64_t out;
    } cases[] = {
        {VT_U8, 256, 0},      {VT_U8, 300, 44},        {VT_U8, -1, 255},      {VT_S8, 200, -56},
        {VT_S16, 40000, -25536}, {VT_U16, 70000, 4464}, {VT_MASK32, 0x1FFFFFFFFLL, 0xFFFFFFFFLL},
        {VT_S32, -5, -5},     {VT_BOOL, 256, 1},        {VT_VALID, -3, 1},     {VT_BOOL, 0, 0},
    };
    for (const Case& c : cases) {
        uint8_t buf[4] = {};
        // Each value is cut to the key's width: 300 in a U8 keeps 300-256 = 44, 200 as S8 reads
        // back -56, and 70000 as U16 gives 4464. BOOL and VALID store any nonzero value as 1, so
        // 256 does not wrap to 0.
        StoreNumber(buf, c.code, c.in);
        EXPECT_EQ(LoadNumber(buf, c.code), c.out) << "code " << c.code << " value " << c.in;
    }
}

TEST(Schema, SetTextCutsAndTrims)
{
    char name[kNameMax + 1];
    // With this buffer a name holds 19 characters, so the 25-letter text keeps its first 19.
    SetText(name, "ABCDEFGHIJKLMNOPQRSTUVWXY"); // 25 characters
    EXPECT_STREQ(name, "ABCDEFGHIJKLMNOPQRS");
    SetText(name, "Lobby   ");
    EXPECT_STREQ(name, "Lobby");
    // The text stops at an embedded NUL.
    SetText(name, std::string("A\0B", 3));
    EXPECT_STREQ(name, "A");
    SetText(name, "1234567890123456789   "); // cut first, then trimmed
    EXPECT_STREQ(name, "1234567890123456789");
}

} // namespace
