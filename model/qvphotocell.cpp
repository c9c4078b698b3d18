/*
 * Holds the photocell range table and converts levels between stored percentages and each range's
 * display units, rounding half up and clamping the results. A range index outside the table falls
 * back to percent behaviour: the entry limits of range 0, and values passed through unchanged.
 */
#include "qvphotocell.h"

#include <algorithm>
#include <cmath>

namespace qv {

namespace {

// Message ids 30122-30126 and 30133-30135 are the check texts of the ranges.
constexpr QVPhotocellRange kRanges[kPhotocellRangeCount] = {
    {"0-100%", kPhotocellLevel.low, kPhotocellLevel.high, false, "%", 30122, kPhotocellLevel.maxChars},
    {"0.3-30 fc", 3, 300, true, "fc", 30123, 4},
    {"3-300 fc", 3, 300, false, "fc", 30124, 3},
    {"30-3000 fc", 30, 3000, false, "fc", 30125, 4},
    {"60-6000 fc", 60, 6000, false, "fc", 30126, 4},
    {"50-750 fc", 50, 750, false, "fc", 30133, 4},
    {"200-2500 fc", 200, 2500, false, "fc", 30134, 4},
    {"1000-7500 fc", 1000, 7500, false, "fc", 30135, 4},
};

// Rounds half up, as the panel's own conversions do.
int RoundHalfUp(double value) { return static_cast<int>(std::floor(value + 0.5)); }

} // namespace

const QVPhotocellRange* PhotocellRange(int range)
{
    return range >= 0 && range < kPhotocellRangeCount ? &kRanges[range] : nullptr;
}

QVFieldLimits PhotocellEntryLimits(int range)
{
    const QVPhotocellRange* r = PhotocellRange(range);
    if (!r)
        r = PhotocellRange(kPhotocellPercentRange);
    return {0, r->top, r->maxChars};
}

int PhotocellDisplayValue(int range, int percent)
{
    const QVPhotocellRange* r = PhotocellRange(range);
    // Range 0 shows what it stores, so no conversion is needed.
    if (!r || range == kPhotocellPercentRange)
        return percent;
    // E.g. range 3 (30-3000) at 50 %: 30 + round(2970 x 50 / 100) = 30 + 1485 = 1515.
    const int value = r->bottom + RoundHalfUp((r->top - r->bottom) * static_cast<double>(percent) / 100.0);
    return std::clamp(value, r->bottom, r->top);
}

int PhotocellPercent(int range, int value)
{
    const QVPhotocellRange* r = PhotocellRange(range);
    if (!r || range == kPhotocellPercentRange)
        return value;
    // E.g. range 3 with value 1515 gives round(1485 x 100 / 2970) = 50; a value of 10 gives
    // round(-0.67) = -1, which is clamped to 0.
    const int percent = RoundHalfUp((value - r->bottom) * 100.0 / (r->top - r->bottom));
    return std::clamp(percent, 0, 100);
}

int ShownOffThreshold(int stored) { return stored != 0 ? stored : 1; }

} // namespace qv
