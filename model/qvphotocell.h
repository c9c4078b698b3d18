#pragma once
// The photocell measuring ranges. A photocell level (threshold, sensor,
// design or task level) is stored as a percentage 0-100 of its range's span
// and shown in the range's own units: percent, foot-candles, or tenths of a
// foot-candle for the one decimal range.

#include "qvlimits.h"

namespace qv {

struct QVPhotocellRange {
    const char* text; // line of the range lists, "0-100%" .. "1000-7500 fc"
    int bottom;       // display scale, in tenths for the decimal range
    int top;
    bool decimal;     // shown with one decimal; bottom and top are tenths
    const char* unit; // "%" or "fc"
    int messageId;    // the check message of a value beyond the range
    int maxChars;     // characters an entry of the range takes
};

constexpr int kPhotocellRangeCount = 8;
constexpr int kPhotocellPercentRange = 0;

// The range's row, or nullptr for a range outside the table.
const QVPhotocellRange* PhotocellRange(int range);

// What a photocell level entry in the range's units takes: 0 up to the
// range's top (tenths for the decimal range; a value below the bottom is
// taken and stores 0 %) in the range's text limit. A range outside the
// table gives the percent range's limits.
QVFieldLimits PhotocellEntryLimits(int range);

// Display value of a stored percentage: the percentage itself in range 0,
// otherwise bottom + round(span x percent / 100), kept within the scale.
// Tenths for the decimal range. A range outside the table gives the
// percentage unchanged.
int PhotocellDisplayValue(int range, int percent);

// Stored percentage of a display value (tenths for the decimal range):
// round((value - bottom) x 100 / span), kept within 0..100; a value below
// the bottom stores 0.
int PhotocellPercent(int range, int value);

// A photocell's OFF threshold of 0 is shown as 1 (OFF must lie above an ON
// of 0); the stored 0 is written back until the user edits the threshold.
int ShownOffThreshold(int stored);

} // namespace qv
