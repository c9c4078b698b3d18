// Rules of the dimming side of the record: preset step compaction, preset
// references and the dimmer power-on masks.

#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "qvdimrules.h"

using namespace qv;

namespace {

using Steps = std::array<uint8_t, kPresetSteps>;

// Value-initialising the item zeroes every field not set from the three step arrays.
QVPresetItem PresetWith(const Steps& action, const Steps& device, const Steps& level)
{
    QVPresetItem item{};
    std::memcpy(item.ACTION, action.data(), kPresetSteps);
    std::memcpy(item.DEVICE, device.data(), kPresetSteps);
    std::memcpy(item.LEVEL, level.data(), kPresetSteps);
    return item;
}

// The field is copied into a std::array so that whole steps compare with == and print on failure.
Steps StepsOf(const uint8_t* field)
{
    Steps s{};
    std::memcpy(s.data(), field, kPresetSteps);
    return s;
}

// A step is in use when its ACTION is non-zero. Used steps move up in their order, each with its
// DEVICE and LEVEL, and every step after them comes back all zero. For example, in "blocks 2 and
// 5" steps 2 and 5 become steps 1 and 2, and the stray 9s of the empty steps are cleared. The
// return value is true only in the cases where a step moved.
TEST(PresetCompaction, MovesActionsUpInOrderAndClearsTheRest)
{
    struct Case {
        const char* name;
        Steps action, device, level;
        bool moved;
        Steps wantAction, wantDevice, wantLevel;
    };
    const Case cases[] = {
        {"blocks 2 and 5", {0, PA_DIM, 0, 0, PA_ON, 0, 0, 0}, {9, 3, 9, 0, 12, 0, 0, 0}, {9, 55, 0, 0, 2, 0, 0, 0},
         true, {PA_DIM, PA_ON, 0, 0, 0, 0, 0, 0}, {3, 12, 0, 0, 0, 0, 0, 0}, {55, 2, 0, 0, 0, 0, 0, 0}},
        {"already packed", {PA_ON, PA_PRESET, 0, 0, 0, 0, 0, 0}, {1, 203, 0, 0, 0, 0, 0, 0},
         {4, 0, 0, 0, 0, 0, 0, 0}, false, {PA_ON, PA_PRESET, 0, 0, 0, 0, 0, 0}, {1, 203, 0, 0, 0, 0, 0, 0},
         {4, 0, 0, 0, 0, 0, 0, 0}},
        {"only the last", {0, 0, 0, 0, 0, 0, 0, PA_OFF_DIM}, {0, 0, 0, 0, 0, 0, 0, 32}, {0, 0, 0, 0, 0, 0, 0, 100},
         true, {PA_OFF_DIM, 0, 0, 0, 0, 0, 0, 0}, {32, 0, 0, 0, 0, 0, 0, 0}, {100, 0, 0, 0, 0, 0, 0, 0}},
        {"none at all", {}, {}, {}, false, {}, {}, {}},
        {"all eight", {1, 2, 3, 4, 5, 6, 7, 8}, {1, 2, 3, 204, 5, 6, 7, 8}, {1, 2, 3, 0, 1, 2, 3, 4}, false,
         {1, 2, 3, 4, 5, 6, 7, 8}, {1, 2, 3, 204, 5, 6, 7, 8}, {1, 2, 3, 0, 1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QVPresetItem item = PresetWith(c.action, c.device, c.level);
        EXPECT_EQ(CompactPresetActions(item), c.moved);
        EXPECT_EQ(StepsOf(item.ACTION), c.wantAction);
        EXPECT_EQ(StepsOf(item.DEVICE), c.wantDevice);
        EXPECT_EQ(StepsOf(item.LEVEL), c.wantLevel);
    }
}

// The kinds table is indexed by action code. It needs kPresetActionCount+1 entries, because the
// loop also checks the first code past the last action.
TEST(PresetStepKind, EachActionCodeNamesWhatItsStepHolds)
{
    // By code: None, On, Off, Dim, Preset, Toggle, Off->On, Off->Off, Off->Dim, and a code no action has.
    const PresetStepKind kinds[] = {PresetStepKind::None,   PresetStepKind::Device, PresetStepKind::Device,
                                    PresetStepKind::Dimmer, PresetStepKind::Preset, PresetStepKind::Device,
                                    PresetStepKind::Device, PresetStepKind::Device, PresetStepKind::Dimmer,
                                    PresetStepKind::None};
    for (int action = 0; action <= kPresetActionCount; ++action) {
        SCOPED_TRACE(action);
        EXPECT_EQ(PresetStepKindOf(action), kinds[action]);
    }
}

// Only preset numbers 1-32 map to 200+n, and anything else maps to 0. PresetNumberOf undoes this
// and gives 0 for any code that names no preset.
TEST(PresetReference, IsTwoHundredPlusThePresetNumber)
{
    EXPECT_EQ(PresetRefOf(3), 203);
    EXPECT_EQ(PresetRefOf(32), 232);
    EXPECT_EQ(PresetRefOf(0), 0);
    EXPECT_EQ(PresetRefOf(33), 0);
    EXPECT_EQ(PresetNumberOf(203), 3);
    EXPECT_EQ(PresetNumberOf(200), 0); // names no preset
    EXPECT_EQ(PresetNumberOf(233), 0);
    EXPECT_EQ(PresetNumberOf(12), 0);  // a relay, not a preset
}

// Each channel n uses bit n of both masks. If the FIXED bit is clear, the channel reads Last
// whatever STATE holds. If FIXED is set, STATE set reads Max and STATE clear reads Zero. Channel
// 31 is the top bit, 0x80000000. Channels outside 0-31 are left alone on write and read as Last.
TEST(DimPowerOnMasks, SettingsReadAndWriteTheirBits)
{
    uint32_t fixed = 0, state = 0x4; // a stray STATE bit under a clear FIXED bit reads Last
    EXPECT_EQ(GetDimPowerOn(fixed, state, 2), DimPowerOn::Last);
    SetDimPowerOn(fixed, state, 2, DimPowerOn::Max);
    EXPECT_EQ(fixed, 0x4u);
    EXPECT_EQ(state, 0x4u);
    EXPECT_EQ(GetDimPowerOn(fixed, state, 2), DimPowerOn::Max);
    SetDimPowerOn(fixed, state, 31, DimPowerOn::Zero);
    EXPECT_EQ(fixed, 0x80000004u);
    EXPECT_EQ(state, 0x4u);
    EXPECT_EQ(GetDimPowerOn(fixed, state, 31), DimPowerOn::Zero);
    SetDimPowerOn(fixed, state, 2, DimPowerOn::Last); // clears both bits
    EXPECT_EQ(fixed, 0x80000000u);
    EXPECT_EQ(state, 0u);
    SetDimPowerOn(fixed, state, 32, DimPowerOn::Max); // beyond the channels: nothing
    EXPECT_EQ(fixed, 0x80000000u);
    EXPECT_EQ(GetDimPowerOn(~0u, ~0u, -1), DimPowerOn::Last);
}

} // namespace

namespace {

// The input number is 1-based, so 5 reads INPUTS[4]. The range is returned only when that input is
// in use (VALID 1), is a photocell (TYPE 2) and has a RANGE of at most 7. Otherwise the result is
// 0.
TEST(TaskLevelRange, IsTheRangeOfAnInputInUseAsPhotocell)
{
    QVRecord rec{};
    rec.INPUTS[4] = {};
    rec.INPUTS[4].VALID = 1;
    rec.INPUTS[4].TYPE = 2;
    rec.INPUTS[4].RANGE = 3;
    EXPECT_EQ(TaskLevelRange(rec, 5), 3);
    EXPECT_EQ(TaskLevelRange(rec, 0), 0);   // no photocell
    EXPECT_EQ(TaskLevelRange(rec, 61), 0);  // beyond the inputs
    rec.INPUTS[4].RANGE = 8;                // beyond the range table
    EXPECT_EQ(TaskLevelRange(rec, 5), 0);
    rec.INPUTS[4].RANGE = 7;
    EXPECT_EQ(TaskLevelRange(rec, 5), 7);
    rec.INPUTS[4].TYPE = 1;                 // not a photocell
    EXPECT_EQ(TaskLevelRange(rec, 5), 0);
    rec.INPUTS[4].TYPE = 2;
    rec.INPUTS[4].VALID = 0;                // not in use
    EXPECT_EQ(TaskLevelRange(rec, 5), 0);
}

} // namespace
