/*
 * Keeps the rules for the installation-wide settings as free functions over a QVPowerOn or plain
 * ints. A device's power-on state is one bit in each of the two-word FIXED and STATE masks, bit n
 * in word n / 32 at position n % 32. Only the get/set pair decodes that pair of bits, and
 * ApplyPowerOnEdits merges through them.
 */
#include "qvsettingsrules.h"

#include "qvlimits.h"

namespace qv {

// StdHolidayBits shifts each bit into a 32-bit word, so an entry needs a bit below 32; the 21
// entries use bits 0..20 once each.
const StdHoliday kStdHolidays[kStdHolidayCount] = {
    {"New Year's Eve", 0, "Selects December 31 each year as a holiday."},
    {"New Year's Day", 2, "Selects January 1 each year as a holiday."},
    {"New Year's Eve combo day", 1,
     "Selects weekday closest to December 31 if that date is a Saturday or Sunday. If January 1 is a Saturday, "
     "this will be observed on Thursday.\n\nUse in combination with New Year's Day weekday."},
    {"New Year's Day weekday", 3, "Selects the nearest weekday when January 1 falls on a Saturday or Sunday."},
    {"M.L. King Jr. Day", 4, "Selects the 3rd Monday in January each year as a holiday."},
    {"Presidents' Day", 5, "Selects the 3rd Monday in February each year as a holiday."},
    {"Memorial Day", 6, "Selects the last Monday in May each year as a holiday."},
    {"Memorial Day weekend", 19,
     "Selects the last Monday in May and the preceding Saturday and Sunday as holidays each year."},
    {"Independence Day", 7, "Selects July 4 each year as a holiday."},
    {"Independence Day weekday", 8, "Selects the nearest weekday when July 4 falls on a Saturday or Sunday."},
    {"Labor Day", 9, "Selects the first Monday in September each year as a holiday."},
    {"Labor Day weekend", 20,
     "Selects the first Monday in September and the preceding Saturday and Sunday as holidays each year."},
    {"Columbus Day", 10, "Selects the second Monday in October each year as a holiday."},
    {"Veterans Day", 11, "Selects November 11 each year as a holiday."},
    {"Veterans Day weekday", 12, "Selects the nearest weekday when November 11 falls on a Saturday or Sunday."},
    {"Thanksgiving Day", 13, "Selects the fourth Thursday in November each year as a holiday."},
    {"Thanksgiving Friday", 14, "Selects the day after the fourth Thursday in November each year as a holiday."},
    {"Christmas Eve", 15, "Selects December 24 each year as a holiday."},
    {"Christmas Day", 17, "Selects December 25 each year as a holiday."},
    {"Christmas Eve combo day", 16,
     "Selects weekday closest to December 24 if that date is a Saturday or Sunday. If December 25 is a Saturday, "
     "this will be observed on Thursday.\n\nUse in combination with Christmas Day weekday."},
    {"Christmas Day weekday", 18, "Selects the nearest weekday when December 25 falls on a Saturday or Sunday."},
};

// With the table as it is, the OR of every entry's bit is 0x1FFFFF, bits 0..20.
uint32_t StdHolidayBits()
{
    uint32_t bits = 0;
    for (const StdHoliday& h : kStdHolidays)
        bits |= uint32_t{1} << h.bit;
    return bits;
}

namespace {

// A bit outside 0..63 would index past the two-word masks, so the get and set functions check this
// first.
bool InMask(int bit) { return bit >= 0 && bit < 64; }
uint32_t& Word(uint32_t mask[2], int bit) { return mask[bit / 32]; }
uint32_t BitOf(int bit) { return uint32_t{1} << (bit % 32); }

} // namespace

// A clear FIXED bit reads as Last whatever STATE holds, and so does an out-of-range bit. For bit
// 50 (output 2), word 1 is tested with 1 << 18.
PowerOnState GetPowerOnState(const QVPowerOn& power, int bit)
{
    if (!InMask(bit) || !(power.FIXED[bit / 32] & BitOf(bit)))
        return PowerOnState::Last;
    return power.STATE[bit / 32] & BitOf(bit) ? PowerOnState::On : PowerOnState::Off;
}

void SetPowerOnState(QVPowerOn& power, int bit, PowerOnState state)
{
    if (!InMask(bit))
        return;
    uint32_t& fixed = Word(power.FIXED, bit);
    uint32_t& on = Word(power.STATE, bit);
    if (state == PowerOnState::Last)
        fixed &= ~BitOf(bit);
    else
        fixed |= BitOf(bit);
    // Last and Off both clear STATE, so setting Last leaves the pair at (0, 0) and drops any stray
    // STATE bit.
    if (state == PowerOnState::On)
        on |= BitOf(bit);
    else
        on &= ~BitOf(bit);
}

void ApplyPowerOnEdits(QVPowerOn& stored, const QVPowerOn& loaded, const QVPowerOn& edited)
{
    // States are compared, not raw bits, so a Last device whose STATE bit differs between loaded
    // and edited counts as unchanged.
    for (int bit = 0; bit < 64; ++bit) {
        const PowerOnState state = GetPowerOnState(edited, bit);
        if (state != GetPowerOnState(loaded, bit))
            SetPowerOnState(stored, bit, state);
    }
}

// Only 0 is replaced, by the low end of kSweepInterval; any other value is shown as stored, in
// range or not.
int ShownSweepInterval(int stored) { return stored == 0 ? kSweepInterval.low : stored; }

int SweepTimeType(int sweepType)
{
    if (sweepType == 0)
        return TT_UNDEFINED;
    if (sweepType == 1)
        return TT_CLOCK;
    if (sweepType >= 2 && sweepType <= 5)
        return TT_OPEN1 + 2 * (sweepType - 2) + 1; // the close time of period sweepType - 1
    return -1;
}

} // namespace qv
