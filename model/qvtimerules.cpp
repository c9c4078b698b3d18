/*
 * Applies the days-type and time-type rules to a block's ON and OFF arrays, which are indexed by
 * day from Sunday, and to its DAYS bits. NormalizeTimeBlock runs NormalizeTimes on each half and
 * NormalizeDays on the bits, all by the block's own types.
 */
#include "qvtimerules.h"

#include <algorithm>

namespace qv {

int DayRowCount(int daysType)
{
    switch (daysType) {
    case DT_MONFRI:
        return 1;
    case DT_MONFRISAT:
        return 2;
    case DT_FULLWEEK:
        return kWeekDays;
    default:
        return 0;
    }
}

int DayOfRow(int daysType, int row)
{
    switch (daysType) {
    case DT_MONFRI:
        return kMonday;
    case DT_MONFRISAT:
        return row == 0 ? kMonday : kSaturday;
    default:
        // Row 0 is Monday, and row 6 wraps to Sunday. An undefined days type lands here too, but
        // it has no rows.
        return (row + 1) % kWeekDays; // the full week starts on Monday
    }
}

void SetDayTime(int16_t times[kWeekDays], int daysType, int day, int16_t value)
{
    if (day < 0 || day >= kWeekDays)
        return;
    // Under a full week, Monday is a day of its own. Under any other days type, a time typed for
    // Monday fills Monday..Friday.
    const bool weekdays = day == kMonday && daysType != DT_FULLWEEK;
    for (int d = day; d <= (weekdays ? kFriday : day); ++d)
        times[d] = value;
}

void NormalizeTimes(int16_t times[kWeekDays], int type, int daysType)
{
    if (type == TT_UNDEFINED || (IsClockType(type) && daysType == DT_UNDEFINED)) {
        std::fill(times, times + kWeekDays, int16_t{0});
        return;
    }
    // Every remaining type, valid offset type or not, keeps a single offset.
    if (!IsClockType(type)) {
        std::fill(times + 1, times + kWeekDays, int16_t{0}); // one offset, kept in the first entry
        return;
    }
    // A full week keeps all seven times. For Mon-Fri with times[1] = 480, days 1..5 become 480 and
    // days 0 and 6 become 0.
    if (daysType == DT_MONFRI || daysType == DT_MONFRISAT) {
        times[kSunday] = 0;
        std::fill(times + kMonday + 1, times + kFriday + 1, times[kMonday]);
        if (daysType == DT_MONFRI)
            times[kSaturday] = 0;
    }
}

uint8_t NormalizeDays(uint8_t days, int daysType)
{
    uint8_t bits = days & kDayBits;
    switch (daysType) {
    case DT_UNDEFINED:
        bits = 0;
        break;
    case DT_MONFRI:
        bits = kWeekdayBits;
        break;
    case DT_MONFRISAT:
        bits = kWeekdaySatBits;
        break;
    default:
        break;
    }
    // The holiday-blocking bit is carried from the input for every days type; for example, Mon-Fri
    // gives 0x3E plus that bit.
    return static_cast<uint8_t>(bits | (days & kDaysHolidayBlock));
}

void NormalizeTimeBlock(QVTimeBlock& block)
{
    NormalizeTimes(block.ON, block.ON_TYPE, block.DAYS_TYPE);
    NormalizeTimes(block.OFF, block.OFF_TYPE, block.DAYS_TYPE);
    block.DAYS = NormalizeDays(block.DAYS, block.DAYS_TYPE);
}

int TimeZoneIndex(int timeZone)
{
    if (timeZone >= 1 && timeZone <= 24)
        return timeZone; // an index stored as it is
    // Division truncates toward zero, so -530 gives index 7, 0 gives 12, 530 gives 17, and 2500
    // gives 37 and then -1.
    const int index = timeZone / 100 + kTimeZoneIndexGmt;
    return index >= 0 && index < kTimeZoneCount ? index : -1;
}

int MaskingDaysType(int daysType) { return daysType == DT_UNDEFINED ? DT_MONFRI : daysType; }

} // namespace qv
