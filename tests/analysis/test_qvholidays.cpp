// Holidays: the standard holidays' rules year by year, holiday dates, and
// the calendar underneath.

#include <gtest/gtest.h>

#include <memory>

#include "qvholidays.h"

using qv::QVDate;

namespace {

std::string Names(const std::vector<qv::QVHolidayHit>& hits)
{
    std::string s;
    for (const auto& h : hits)
        s += (s.empty() ? "" : ", ") + h.name;
    return s;
}

} // namespace

TEST(StdHolidays, RulesOfTheirDescriptions)
{
    struct Case {
        int bit;
        int year;
        std::vector<QVDate> dates;
    } cases[] = {
        {13, 2027, {{2027, 11, 25}}},                               // Thanksgiving: fourth Thursday
        {13, 2029, {{2029, 11, 22}}},                               // November begins on a Thursday
        {14, 2027, {{2027, 11, 26}}},                               // the Friday after
        {4, 2027, {{2027, 1, 18}}},                                 // M.L. King: third Monday of January
        {5, 2028, {{2028, 2, 21}}},                                 // Presidents' Day
        {6, 2027, {{2027, 5, 31}}},                                 // Memorial Day: last Monday of May
        {6, 2026, {{2026, 5, 25}}},                                 // 31 May 2026 is a Sunday
        {19, 2027, {{2027, 5, 29}, {2027, 5, 30}, {2027, 5, 31}}}, // with its weekend
        {9, 2027, {{2027, 9, 6}}},                                  // Labor Day: first Monday of September
        {20, 2026, {{2026, 9, 5}, {2026, 9, 6}, {2026, 9, 7}}},
        {10, 2027, {{2027, 10, 11}}},                               // Columbus Day: second Monday
        {7, 2027, {{2027, 7, 4}}},                                  // a Sunday, kept as it is
        {8, 2027, {{2027, 7, 5}}},                                  // weekday variant: the Monday
        {8, 2026, {{2026, 7, 3}}},                                  // a Saturday: the Friday before
        {8, 2028, {{2028, 7, 4}}},                                  // a Tuesday stays
        {12, 2029, {{2029, 11, 12}}},                               // Veterans Day on a Sunday
        {3, 2028, {{2027, 12, 31}}},                                // Saturday 2028-01-01: the Friday before
        {3, 2029, {{2029, 1, 1}}},                                  // a Monday stays
        {3, 2023, {{2023, 1, 2}}},                                  // a Sunday: the Monday after
        {1, 2032, {{2032, 12, 30}}},                                // eve of a Saturday New Year's Day: Thursday
        {1, 2027, {{2027, 12, 30}}},                                // 31 Dec 2027 is a Friday: Thursday
        {1, 2028, {{2028, 12, 29}}},                                // a Sunday eve: the Friday before
        {1, 2026, {{2026, 12, 31}}},                                // a Thursday stays
        {16, 2027, {{2027, 12, 23}}},                               // Christmas Eve on a Friday
        {16, 2028, {{2028, 12, 22}}},                               // on a Sunday
        {18, 2027, {{2027, 12, 24}}},                               // Christmas Day on a Saturday
        {18, 2022, {{2022, 12, 26}}},                               // on a Sunday
        {0, 2027, {{2027, 12, 31}}},
        {2, 2027, {{2027, 1, 1}}},
        {15, 2027, {{2027, 12, 24}}},
        {17, 2027, {{2027, 12, 25}}},
        {11, 2027, {{2027, 11, 11}}},
        {21, 2027, {}}, // not a holiday bit
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "bit " << c.bit << " in " << c.year);
        const std::vector<QVDate> got = qv::StdHolidayDates(c.bit, c.year);
        ASSERT_EQ(got.size(), c.dates.size());
        for (std::size_t i = 0; i < got.size(); ++i)
            EXPECT_EQ(qv::FormatIsoDate(got[i]), qv::FormatIsoDate(c.dates[i]));
    }
}

TEST(HolidaysOn, EnabledStandardHolidaysAndHolidayDates)
{
    auto rec = std::make_unique<qv::QVRecord>();
    *rec = qv::QVRecord{};
    rec->AUTO_HOL.ENABLE = (1u << 13) | (1u << 3); // Thanksgiving Day, New Year's Day weekday
    // H01: 2027-12-20 to 2028-01-05 over the new year, holiday schedule 2.
    rec->HOLIDAY[0] = {"Winter shutdown", 1, 2, 27, {12, 20, 1, 5}};
    // H02: a single date. H03: not in use. H04: a start that is no date.
    rec->HOLIDAY[1] = {"Founders", 1, 0, 27, {11, 26, 11, 26}};
    rec->HOLIDAY[2] = {"Unused", 0, 1, 27, {11, 24, 11, 24}};
    rec->HOLIDAY[3] = {"Broken", 1, 1, 27, {2, 30, 3, 2}};
    struct Case {
        QVDate date;
        const char* names;
        int firstHolSch;
    } cases[] = {
        {{2027, 11, 25}, "Thanksgiving Day", 0},
        {{2027, 11, 26}, "H02 \"Founders\"", -1},
        {{2027, 11, 24}, "", -1},
        {{2027, 12, 31}, "New Year's Day weekday, H01 \"Winter shutdown\"", 0}, // 2028's, on the Friday
        {{2028, 1, 5}, "H01 \"Winter shutdown\"", 1},
        {{2028, 1, 6}, "", -1},
        {{2027, 3, 1}, "", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(qv::FormatIsoDate(c.date));
        const auto hits = qv::HolidaysOn(*rec, c.date);
        EXPECT_EQ(Names(hits), c.names);
        if (!hits.empty()) {
            EXPECT_EQ(hits.front().holSch, c.firstHolSch);
        }
    }
    rec->AUTO_HOL.ENABLE = 0;
    EXPECT_EQ(Names(qv::HolidaysOn(*rec, {2027, 11, 25})), "");
}

TEST(Calendar, DatesWeekdaysAndParsing)
{
    EXPECT_EQ(qv::WeekDay({1970, 1, 1}), 4);
    EXPECT_EQ(qv::WeekDay({2027, 11, 25}), 4);
    EXPECT_EQ(qv::WeekDay({2000, 2, 29}), 2);
    EXPECT_EQ(qv::FormatIsoDate(qv::MondayOnOrBefore({2027, 11, 28})), "2027-11-22"); // a Sunday
    EXPECT_EQ(qv::FormatIsoDate(qv::MondayOnOrBefore({2027, 11, 22})), "2027-11-22"); // a Monday
    EXPECT_EQ(qv::FormatIsoDate(qv::MondayOnOrBefore({2028, 1, 1})), "2027-12-27");   // over the new year
    EXPECT_EQ(qv::FormatIsoDate(qv::AddDays({2028, 2, 28}, 1)), "2028-02-29");
    EXPECT_EQ(qv::FormatIsoDate(qv::AddDays({2027, 2, 28}, 1)), "2027-03-01");
    for (long n : {-800000L, -1L, 0L, 19000L, 80000L})
        EXPECT_EQ(qv::DayNumber(qv::DateOfDay(n)), n);

    EXPECT_EQ(qv::ParseIsoDate("2027-11-24"), std::optional<QVDate>(QVDate{2027, 11, 24}));
    EXPECT_EQ(qv::ParseIsoDate("2028-02-29"), std::optional<QVDate>(QVDate{2028, 2, 29}));
    // Every fourth year is a leap year, except centuries not divisible by 400.
    EXPECT_EQ(qv::ParseIsoDate("2000-02-29"), std::optional<QVDate>(QVDate{2000, 2, 29}));
    for (const char* bad : {"", "2027-2-29", "2027-02-29", "1900-02-29", "2100-02-29", "2027-13-01", "2027-00-10", "2027-01-32", "27-11-24",
                            "2027/11/24", "2027-11-24x", "+027-11-24", "1899-12-31", "2200-01-01", "abcd-ef-gh"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(qv::ParseIsoDate(bad));
    }
}
