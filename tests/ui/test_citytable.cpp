// The city list and the nearest-city choice.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "citytable.h"

namespace {

int RowOf(const std::string& name)
{
    for (int i = 0; i < CityRowCount(); ++i)
        if (name == CityTable()[i].name)
            return i;
    return -1;
}

TEST(CityTable, ShapeAndKnownRows)
{
    EXPECT_EQ(CityRowCount(), 259); // the empty entry and 258 cities
    EXPECT_STREQ(CityTable()[0].name, "");
    EXPECT_STREQ(CityTable()[1].name, "Adak AK");
    EXPECT_STREQ(CityTable()[258].name, "Yellowknife NT Can.");
    EXPECT_EQ(CityTable()[259].name, nullptr);
    struct Known {
        const char* name;
        int lat, lon;
    } known[] = {{"Adak AK", 519, -1766},         {"Honolulu HI", 213, -1578},     {"Washington DC", 389, -770},
                 {"Austin TX", 303, -978},        {"San Juan PR", 185, -661},      {"Iqaluit NU Can.", 638, -685},
                 {"Yellowknife NT Can.", 625, -1144}};
    for (const Known& k : known) {
        const int row = RowOf(k.name);
        ASSERT_GT(row, 0) << k.name;
        EXPECT_EQ(CityTable()[row].latitude, k.lat) << k.name;
        EXPECT_EQ(CityTable()[row].longitude, k.lon) << k.name;
    }
    // Every city lies in North America (or Hawaii, Alaska, Puerto Rico).
    for (int i = 1; i < CityRowCount(); ++i) {
        EXPECT_GE(CityTable()[i].latitude, 180) << CityTable()[i].name;
        EXPECT_LE(CityTable()[i].latitude, 700) << CityTable()[i].name;
        EXPECT_LE(CityTable()[i].longitude, -520) << CityTable()[i].name;
        EXPECT_GE(CityTable()[i].longitude, -1800) << CityTable()[i].name;
    }
}

TEST(CityTable, NearestCity)
{
    struct Case {
        double lat, lon;
        const char* city;
    } cases[] = {
        {30.3, -97.7, "Austin TX"},        // the new document's location, one tenth away
        {30.3, -97.8, "Austin TX"},        // exact
        {0.0, 0.0, ""},                    // the empty entry matches exactly
        {10.0, 10.0, ""},                  // nothing within half a degree
        {21.3, -157.8, "Honolulu HI"},
        {62.5, -114.4, "Yellowknife NT Can."},
        {38.94, -77.04, "Washington DC"},  // rounded to tenths first
        {30.3, -97.3, "Austin TX"},        // exactly half a degree away: still the city
        {30.3, -97.2, ""},                 // a tenth further: no city
        {34.6, -92.7, "Little Rock AR"},   // as near as Hot Springs AR: the later row wins
    };
    for (const Case& c : cases)
        EXPECT_STREQ(CityTable()[NearestCityRow(c.lat, c.lon)].name, c.city) << c.lat << "," << c.lon;
}

} // namespace
