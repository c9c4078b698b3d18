#pragma once
// Rules of the dimming side of the record: preset action steps, preset
// references and the dimmer power-on masks.

#include <cstdint>

#include "qvrecord.h"

namespace qv {

// Preset action codes (PRESETS.ACTION).
enum PresetAction : uint8_t {
    PA_NONE = 0,
    PA_ON = 1,
    PA_OFF = 2,
    PA_DIM = 3,
    PA_PRESET = 4,
    PA_TOGGLE = 5,
    PA_OFF_ON = 6,
    PA_OFF_OFF = 7,
    PA_OFF_DIM = 8,
};
constexpr int kPresetActionCount = 9;

// Dimmer input switch types (DIMINPS.TYPE).
enum DimInpType : uint8_t {
    DIT_SWITCH = 0,
    DIT_TIMED_ON_OFF = 1,
    DIT_TIMED_ON_ONLY = 2,
    DIT_SWITCH_ON = 3,
    DIT_SWITCH_OFF = 4,
};
// Whether INFO of a switch of this type holds its ON time in minutes (else
// the temporary-priority flag).
constexpr bool IsTimedDimInpType(int type) { return type == DIT_TIMED_ON_OFF || type == DIT_TIMED_ON_ONLY; }

// What the DEVICE and LEVEL of a step mean for its action.
enum class PresetStepKind { None, Device, Dimmer, Preset };
PresetStepKind PresetStepKindOf(int action);

// A preset step names a preset by its device reference (PR01 is 201,
// qvdeviceref.h); 0 is no preset.
// The stored reference of preset number n from 1 (0 for none).
int PresetRefOf(int presetNumber);
// The preset number from 1 of a stored reference; 0 when it names no preset.
int PresetNumberOf(int ref);

// Moves the steps whose action is not "None" up to the first positions, in
// their order, with their DEVICE and LEVEL, and clears the positions after
// them. Returns true when any step moved.
bool CompactPresetActions(QVPresetItem& item);

// The power-on setting of a dimming channel: FIXED set and STATE clear is
// Zero, both set is Max, FIXED clear is Last whatever STATE holds.
enum class DimPowerOn { Zero, Last, Max };
DimPowerOn GetDimPowerOn(uint32_t fixed, uint32_t state, int dimmer);
void SetDimPowerOn(uint32_t& fixed, uint32_t& state, int dimmer, DimPowerOn setting);

} // namespace qv

namespace qv {

// The photocell range a dimmer's task level is expressed in: the RANGE of
// input number `photo` (from 1) when that input is in use as a photocell,
// else range 0 (percent). A range outside the table also gives 0.
int TaskLevelRange(const QVRecord& rec, int photo);

} // namespace qv
