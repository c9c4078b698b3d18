#pragma once
// Rules of the time block: which days a days type covers, how the rows of a
// day list map to days, and how times are normalised before they are stored.
// The schedule time editor, the scenario steps and the report share them.

#include <cstdint>

#include "qvrecord.h"

namespace qv {

constexpr int kWeekDays = 7; // day 0 is Sunday
constexpr int kSunday = 0;
constexpr int kMonday = 1;
constexpr int kFriday = 5;
constexpr int kSaturday = 6;
constexpr uint8_t kDayBits = 0x7F;        // Sunday..Saturday
constexpr uint8_t kWeekdayBits = 0x3E;    // Monday..Friday
constexpr uint8_t kWeekdaySatBits = 0x7E; // Monday..Saturday

inline bool IsClockType(int type) { return type == TT_CLOCK; }
// Sunrise, sunset and the open/close times: one offset in minutes.
inline bool IsOffsetType(int type) { return type > TT_CLOCK && type <= TT_CLOSE4; }

// Rows of the day list of a days type: none, "Mon-Fri", "Mon-Fri" and
// "Saturday", or the seven days from Monday.
int DayRowCount(int daysType);
// The day (0 = Sunday) whose times a row of the day list shows and edits.
int DayOfRow(int daysType, int row);

// Puts a clock time typed for `day` into the times: the Monday of a
// Mon-Fri pattern stands for Monday to Friday.
void SetDayTime(int16_t times[kWeekDays], int daysType, int day, int16_t value);

// One half of a block as it is stored: no type (or a clock with no days
// type) keeps no times, an offset type keeps its offset in the first entry,
// a weekday pattern copies Monday to Tuesday..Friday and clears the days it
// does not cover.
void NormalizeTimes(int16_t times[kWeekDays], int type, int daysType);
// The day bits a days type stands for; a full week keeps its own bits. The
// holiday-blocking bit is always kept.
uint8_t NormalizeDays(uint8_t days, int daysType);
// Both halves and the days of a block, by its own types.
void NormalizeTimeBlock(QVTimeBlock& block);

// The days type a masking schedule takes when masking is switched on: one
// with no days type starts from the weekdays.
int MaskingDaysType(int daysType);

// Time zones: the Date/Time page lists GMT-12 .. GMT+12 (index 0..24) and
// stores hours x 100. A stored 1..24 is read as a bare list index, anything
// else by its hours (truncated toward zero); -1 when no entry fits.
constexpr int kTimeZoneCount = 25;
constexpr int kTimeZoneIndexGmt = 12;
int TimeZoneIndex(int timeZone);

} // namespace qv
