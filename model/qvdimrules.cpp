/*
 * Classifies preset actions and converts preset numbers to and from device references. It packs a
 * preset's used steps to the front and reads or writes one dimmer's bit in the FIXED and STATE
 * power-on masks. It also chooses the photocell range for a dimmer's task level from the input it
 * names.
 */
#include "qvdimrules.h"

#include "qvdeviceref.h"
#include "qvinputrules.h"

namespace qv {

PresetStepKind PresetStepKindOf(int action)
{
    switch (action) {
    case PA_ON:
    case PA_OFF:
    case PA_TOGGLE:
    case PA_OFF_ON:
    case PA_OFF_OFF:
        return PresetStepKind::Device;
    case PA_DIM:
    case PA_OFF_DIM:
        return PresetStepKind::Dimmer;
    case PA_PRESET:
        return PresetStepKind::Preset;
    default:
        return PresetStepKind::None;
    }
}

int PresetRefOf(int presetNumber)
{
    // Number 1 gives PresetRef(0), that is 201. A number of 0 or above kPresetCount gives 0.
    return presetNumber >= 1 && presetNumber <= kPresetCount ? PresetRef(presetNumber - 1) : 0;
}

int PresetNumberOf(int ref)
{
    const DeviceRef preset = DecodeDeviceRef(ref);
    return preset.kind == DeviceKind::Preset ? preset.index + 1 : 0;
}

bool CompactPresetActions(QVPresetItem& item)
{
    bool moved = false;
    int to = 0;
    // `to` trails `from`, so steps only move forward. Actions {1,0,3} become {1,3,0}, and the
    // result is true.
    for (int from = 0; from < kPresetSteps; ++from) {
        if (item.ACTION[from] == PA_NONE)
            continue;
        if (from != to) {
            item.ACTION[to] = item.ACTION[from];
            item.DEVICE[to] = item.DEVICE[from];
            item.LEVEL[to] = item.LEVEL[from];
            moved = true;
        }
        ++to;
    }
    // The trailing positions are cleared in all three arrays even when no step moved.
    for (; to < kPresetSteps; ++to)
        item.ACTION[to] = item.DEVICE[to] = item.LEVEL[to] = 0;
    return moved;
}

DimPowerOn GetDimPowerOn(uint32_t fixed, uint32_t state, int dimmer)
{
    // An index outside the dimmers reads as Last, and SetDimPowerOn ignores it.
    if (dimmer < 0 || dimmer >= kDimmerCount)
        return DimPowerOn::Last;
    const uint32_t bit = 1u << dimmer;
    if (!(fixed & bit))
        return DimPowerOn::Last;
    return (state & bit) ? DimPowerOn::Max : DimPowerOn::Zero;
}

void SetDimPowerOn(uint32_t& fixed, uint32_t& state, int dimmer, DimPowerOn setting)
{
    if (dimmer < 0 || dimmer >= kDimmerCount)
        return;
    const uint32_t bit = 1u << dimmer;
    // Last clears both bits, Zero sets FIXED and clears STATE, and Max sets both.
    if (setting == DimPowerOn::Last)
        fixed &= ~bit;
    else
        fixed |= bit;
    if (setting == DimPowerOn::Max)
        state |= bit;
    else
        state &= ~bit;
}

} // namespace qv

#include "qvphotocell.h"

namespace qv {

namespace {
}

int TaskLevelRange(const QVRecord& rec, int photo)
{
    // A photo of 0 names no input and falls back to percent.
    if (photo < 1 || photo > kInputCount)
        return kPhotocellPercentRange;
    const QVInputItem& input = rec.INPUTS[photo - 1];
    // The input must be in use as a photocell with a range that PhotocellRange accepts.
    if (input.VALID != 1 || input.TYPE != IT_PHOTOCELL || !PhotocellRange(input.RANGE))
        return kPhotocellPercentRange;
    return input.RANGE;
}

} // namespace qv
