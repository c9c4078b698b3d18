#pragma once
// The built-in list of cities for the site location, and the choice of the
// city nearest to a latitude and longitude.

#include <cstdint>

struct QVCity {
    int32_t latitude;  // tenths of a degree, negative = south
    int32_t longitude; // tenths of a degree, negative = west
    const char* name;
};

// Row 0 is the empty first list entry (0, 0, ""); the cities follow in list
// order; the table ends with a row whose name is null.
const QVCity* CityTable();
// Number of rows before the end row: the empty entry plus the cities.
int CityRowCount();
// Index of the row to select for the given coordinates in degrees: an exact
// match in tenths, else the nearest row within half a degree (a later row wins
// a tie), else 0 (the empty entry).
int NearestCityRow(double latitude, double longitude);
