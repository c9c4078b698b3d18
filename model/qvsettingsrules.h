#pragma once
// Rules of the installation-wide settings: the standard holidays and their
// ENABLE bits, the three power-on states of a relay or output, and the
// after-hours sweep's interval and start time.

#include <cstdint>

#include "qvrecord.h"

namespace qv {

// One standard (yearly) holiday: its name, the bit of AUTO_HOL.ENABLE that
// observes it, and the description shown next to the list.
struct StdHoliday {
    const char* name;
    int bit;
    const char* description;
};

constexpr int kStdHolidayCount = 21;
// The standard holidays in list (and report) order; the bits are not in order.
extern const StdHoliday kStdHolidays[kStdHolidayCount];
// The ENABLE bits that some standard holiday uses (0..20); no other bit is kept.
uint32_t StdHolidayBits();

// Power-on state of one relay or output, from the pair of bits (FIXED, STATE):
// (0, any) returns to its last state, (1, 0) turns OFF, (1, 1) turns ON.
enum class PowerOnState { Last, Off, On };
constexpr int kPowerOnOutputBit = 48; // dry-contact output n is bit 48 + n; relays are bits 0..47

PowerOnState GetPowerOnState(const QVPowerOn& power, int bit);
void SetPowerOnState(QVPowerOn& power, int bit, PowerOnState state);
// Writes the states the user set: every device whose state in `edited`
// differs from its state in `loaded` takes that state in `stored`; every
// other device keeps its two bits as `stored` has them (a "Last" with a
// stray STATE bit keeps it, and a device another window set since is not
// put back).
void ApplyPowerOnEdits(QVPowerOn& stored, const QVPowerOn& loaded, const QVPowerOn& edited);

// Sweeps come at least one minute apart: a stored interval of 0 is shown as
// 1 (and written as 1 only once the user edits it).
int ShownSweepInterval(int stored);
// The time type behind a sweep start type: 0 none, 1 clock, 2..5 the close
// time of open/close period 1..4 (an offset from it). -1 for an invalid type.
int SweepTimeType(int sweepType);

} // namespace qv
