#pragma once
// Device references: the one byte with which an input, schedule, holiday
// schedule, dimmer input switch or preset step names what it switches.
// Each kind of item has a run of codes, and item index i of that kind is
// the run's first code + i: 0 none, 1..24 MR01..MR24, 25..48 SR01..SR24,
// 101..132 G01..G32, 201..232 PR01..PR32. Any other code is invalid.

#include <string>

namespace qv {

constexpr int kDeviceRefNone = 0;
constexpr int kRelayRefFirst = 1;    // MR01; SR01 is relay index 24
constexpr int kGroupRefFirst = 101;  // G01
constexpr int kPresetRefFirst = 201; // PR01

// The codes of the drop-down that chooses what drives a dry-contact output:
// input index i is i + 1, schedule index i is i + 101. The record keeps the
// kind and the number apart (OUTPUTS.CONTROL and DEVICE, qvoutputtype.h).
constexpr int kInputRefFirst = 1;
constexpr int kScheduleRefFirst = 101;

// Plain item references (an output's input or schedule, a holiday's
// holiday schedule, a dimmer's photocell): item index i is number i + 1.
constexpr int kItemNumberFirst = 1;

enum class DeviceKind { None, Relay, Group, Preset, Invalid };

// What a device reference names: the kind and the item index from 0 in the
// kind's array (0 for None and Invalid).
struct DeviceRef {
    DeviceKind kind;
    int index;
};
DeviceRef DecodeDeviceRef(int code);

constexpr int RelayRef(int index) { return kRelayRefFirst + index; }
constexpr int GroupRef(int index) { return kGroupRefFirst + index; }
constexpr int PresetRef(int index) { return kPresetRefFirst + index; }

bool IsValidDeviceRef(int code);
// "Relay MR01", "Group G03", "Preset PR02", "UNDEFINED" or "INVALID (n)".
std::string DeviceRefText(int code);
// The label of relay `index` (0-based): "MR01".."MR24" on the master panel,
// then "SR01".."SR24" on the secondary one.
std::string RelayLabel(int index);

} // namespace qv
