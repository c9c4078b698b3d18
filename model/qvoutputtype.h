#pragma once
// The type of a dry-contact output: toggle or momentary, each normally open
// or normally closed. Bit 1 is "momentary", bit 0 "normally closed":
// 0 Toggle, 1 Toggle NC, 2 Momentary, 3 Momentary NC.

namespace qv {

constexpr int kOutputMomentary = 2;
constexpr int kOutputNormallyClosed = 1;

// Whether a stored type is a momentary one (2 or 3); anything else is shown
// as a toggle.
bool IsMomentaryOutput(int stored);

// The type to store when the user's choice is momentary or not: a choice
// that matches the stored type keeps it unchanged, and a new choice keeps
// the normally-closed bit of a valid stored type.
int OutputTypeToStore(int stored, bool momentary);

// What drives an output as one item-reference code of the drop-down
// (qvdeviceref.h: CONTROL 0: input n is code n; CONTROL 1: schedule n is
// code n + 100), and back. A control kind that is neither gives a code that
// names no input or schedule, so that it is shown as such and kept.
int OutputRefCode(int control, int device);
void SetOutputRef(int code, int& control, int& device);

} // namespace qv
