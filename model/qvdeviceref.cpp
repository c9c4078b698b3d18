/*
 * Decodes a device-reference byte into a kind and an index by testing each kind's run of codes in
 * turn. It also turns codes and relay indices into display text. The text of an unknown code keeps
 * its number.
 */
#include "qvdeviceref.h"

#include <cstdio>

#include "qvrecord.h"

namespace qv {

namespace {

constexpr int kMasterRelays = 24; // MR01..MR24, then SR01..SR24

std::string Format(const char* fmt, int value)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, fmt, value);
    return buf;
}

} // namespace

DeviceRef DecodeDeviceRef(int code)
{
    if (code == kDeviceRefNone)
        return {DeviceKind::None, 0};
    // Each run is half-open: the code kRelayRefFirst + kRelayCount already falls outside the relay
    // run and is tested against the later runs.
    if (code >= kRelayRefFirst && code < kRelayRefFirst + kRelayCount)
        return {DeviceKind::Relay, code - kRelayRefFirst};
    if (code >= kGroupRefFirst && code < kGroupRefFirst + kGroupCount)
        return {DeviceKind::Group, code - kGroupRefFirst};
    if (code >= kPresetRefFirst && code < kPresetRefFirst + kPresetCount)
        return {DeviceKind::Preset, code - kPresetRefFirst};
    return {DeviceKind::Invalid, 0};
}

bool IsValidDeviceRef(int code) { return DecodeDeviceRef(code).kind != DeviceKind::Invalid; }

std::string DeviceRefText(int code)
{
    const DeviceRef ref = DecodeDeviceRef(code);
    switch (ref.kind) {
    case DeviceKind::None:
        return "UNDEFINED";
    case DeviceKind::Relay:
        return "Relay " + RelayLabel(ref.index);
    case DeviceKind::Group:
        return Format("Group G%.2d", ref.index + 1);
    case DeviceKind::Preset:
        return Format("Preset PR%.2d", ref.index + 1);
    case DeviceKind::Invalid:
    default:
        return Format("INVALID (%d)", code);
    }
}

std::string RelayLabel(int index)
{
    // Index 0 gives "MR01" and index 24 gives "SR01", counted from the first secondary relay.
    return index < kMasterRelays ? Format("MR%.2d", index + 1) : Format("SR%.2d", index - kMasterRelays + 1);
}

} // namespace qv
