/*
 * Describes every section and key of the configuration record as data. Each key carries a name, a
 * type code, a default and a byte offset within its item; each section carries the offset, item
 * size and item count of its part of QVRecord. A lookup matches an upper-case name of a given
 * length; SectionBase plus the key's offset gives the field's address, and StoreNumber and
 * LoadNumber move values in and out by value type. ResetToDefaults walks the same tables, and
 * every table ends in a null-name entry that each loop stops at.
 */
#include "qvschema.h"

#include <cstring>
#include <type_traits>

namespace qv {

// Offsets from offsetof and byte arithmetic on the record are only defined for standard layout,
// and writing fields through memcpy and memset needs a trivially copyable type.
static_assert(std::is_standard_layout<QVRecord>::value, "offsets need a standard-layout record");
static_assert(std::is_trivially_copyable<QVRecord>::value, "the record is plain data");

namespace {

// Offset of a field inside a nested time block.
#define TBK(item, block, field) (offsetof(item, block) + offsetof(QVTimeBlock, field))
// NUM keys carry a numeric default and a null text default, and TXT keys carry a text default with
// numeric 0. The second argument is the type code that Code(), Count() and IsArray() read.
#define NUM(name, type, def, off) {name, type, def, nullptr, off}
#define TXT(name, type, def, off) {name, type, 0, def, off}
// The null name is the sentinel at which FindKey and ResetToDefaults stop, so every key list must
// end with it.
#define END {nullptr, 0, 0, nullptr, 0}

// These defaults are what ResetToDefaults writes. Text defaults pass through SetText, so they are
// cut to the key's Count() and lose any trailing spaces.
const QVKeyDesc kPrefsKeys[] = {
    NUM("DATE_FMT", 0x0000, 1, offsetof(QVPrefs, DATE_FMT)),
    NUM("TIME_24HR", 0x0009, 0, offsetof(QVPrefs, TIME_24HR)),
    NUM("TIME_ZONE", 0x0004, -600, offsetof(QVPrefs, TIME_ZONE)),
    NUM("USE_DST", 0x0009, 1, offsetof(QVPrefs, USE_DST)),
    TXT("PANEL_NAME_M", 0x130A, "MASTER PANEL", offsetof(QVPrefs, PANEL_NAME_M)),
    TXT("PANEL_NAME_S", 0x130A, "SECONDARY PANEL", offsetof(QVPrefs, PANEL_NAME_S)),
    NUM("ASTRO_LONG", 0x0004, -977, offsetof(QVPrefs, ASTRO_LONG)),
    NUM("ASTRO_LAT", 0x0004, 303, offsetof(QVPrefs, ASTRO_LAT)),
    NUM("DST_SPRING", 0x0043, 0, offsetof(QVPrefs, DST_SPRING)),
    NUM("DST_FALL", 0x0043, 0, offsetof(QVPrefs, DST_FALL)),
    NUM("BL_ON_LEVEL", 0x0040, 100, offsetof(QVPrefs, BL_ON_LEVEL)),
    NUM("BL_DIM_LEVEL", 0x0040, 0, offsetof(QVPrefs, BL_DIM_LEVEL)),
    NUM("BL_ON_TIME", 0x0040, 3, offsetof(QVPrefs, BL_ON_TIME)),
    NUM("BL_DIM_TIME", 0x0040, 0, offsetof(QVPrefs, BL_DIM_TIME)),
    NUM("UI_TIMEOUT", 0x0040, 2, offsetof(QVPrefs, UI_TIMEOUT)),
    NUM("CLOCK_ADJ", 0x0040, 0, offsetof(QVPrefs, CLOCK_ADJ)),
    NUM("INFO_FLAGS", 0x0048, 0, offsetof(QVPrefs, INFO_FLAGS)),
    TXT("INFO_TEXT", 0xC90A, "", offsetof(QVPrefs, INFO_TEXT)),
    END,
};

const QVKeyDesc kPowerOnKeys[] = {
    NUM("FIXED", 0x0208, 0, offsetof(QVPowerOn, FIXED)),
    NUM("STATE", 0x0208, 0, offsetof(QVPowerOn, STATE)),
    END,
};

const QVKeyDesc kSweepKeys[] = {
    NUM("RELAYS", 0x0208, 0, offsetof(QVSweep, RELAYS)),
    NUM("SWEEP_NUM", 0x0000, 0, offsetof(QVSweep, SWEEP_NUM)),
    NUM("SWEEP_INT", 0x0000, 0, offsetof(QVSweep, SWEEP_INT)),
    NUM("SWEEP_TYPE", 0x0000, 0, offsetof(QVSweep, SWEEP_TYPE)),
    NUM("SWEEP_TIME", 0x0004, 0, offsetof(QVSweep, SWEEP_TIME)),
    END,
};

const QVKeyDesc kBlinkKeys[] = {
    NUM("WARN_TIME", 0x0000, 0, offsetof(QVBlinkAlert, WARN_TIME)),
    NUM("EXT_TIME", 0x0000, 0, offsetof(QVBlinkAlert, EXT_TIME)),
    END,
};

const QVKeyDesc kAutoHolKeys[] = {
    NUM("ENABLE", 0x0008, 0, offsetof(QVAutoHol, ENABLE)),
    END,
};

// OPEN and CLOSE address the ON and OFF arrays of the item's QVTimeBlock through TBK, so one block
// layout serves open/close items, schedules and input masks under different key names.
const QVKeyDesc kOpenCloseKeys[] = {
    NUM("VALID", 0x000B, 0, offsetof(QVOpenCloseItem, VALID)),
    TXT("NAME", 0x130A, "", offsetof(QVOpenCloseItem, NAME)),
    NUM("OPEN_TYPE", 0x0000, 0, TBK(QVOpenCloseItem, TIME, ON_TYPE)),
    NUM("CLOSE_TYPE", 0x0000, 0, TBK(QVOpenCloseItem, TIME, OFF_TYPE)),
    NUM("DAYS_TYPE", 0x0000, 0, TBK(QVOpenCloseItem, TIME, DAYS_TYPE)),
    NUM("DAYS", 0x0002, 0, TBK(QVOpenCloseItem, TIME, DAYS)),
    NUM("OPEN", 0x0704, 0, TBK(QVOpenCloseItem, TIME, ON)),
    NUM("CLOSE", 0x0704, 0, TBK(QVOpenCloseItem, TIME, OFF)),
    NUM("DATE_RANGE", 0x0400, 0, TBK(QVOpenCloseItem, TIME, DATE_RANGE)),
    END,
};

const QVKeyDesc kRelayKeys[] = {
    NUM("VALID", 0x000B, 0, offsetof(QVRelayItem, VALID)),
    TXT("NAME", 0x130A, "", offsetof(QVRelayItem, NAME)),
    NUM("FUNC", 0x0000, 0, offsetof(QVRelayItem, FUNC)),
    END,
};

const QVKeyDesc kGroupKeys[] = {
    NUM("VALID", 0x000B, 0, offsetof(QVGroupItem, VALID)),
    TXT("NAME", 0x130A, "", offsetof(QVGroupItem, NAME)),
    NUM("DIMMODE", 0x0040, 0, offsetof(QVGroupItem, DIMMODE)),
    NUM("DIMON", 0x0040, 100, offsetof(QVGroupItem, DIMON)),
    NUM("DIMOFF", 0x0040, 0, offsetof(QVGroupItem, DIMOFF)),
    NUM("RELAYS", 0x0208, 0, offsetof(QVGroupItem, RELAYS)),
    NUM("DIMMERS", 0x0108, 0, offsetof(QVGroupItem, DIMMERS)),
    END,
};

// Schedules, holiday schedules and inputs default both priorities to 1, while dim inputs default
// them to 0.
const QVKeyDesc kScheduleKeys[] = {
    NUM("VALID", 0x000B, 0, offsetof(QVScheduleItem, VALID)),
    TXT("NAME", 0x130A, "", offsetof(QVScheduleItem, NAME)),
    NUM("DEVICE", 0x0000, 0, offsetof(QVScheduleItem, DEVICE)),
    NUM("PRI_ON", 0x0000, 1, offsetof(QVScheduleItem, PRI_ON)),
    NUM("PRI_OFF", 0x0000, 1, offsetof(QVScheduleItem, PRI_OFF)),
    NUM("ON_TYPE", 0x0000, 0, TBK(QVScheduleItem, TIME, ON_TYPE)),
    NUM("OFF_TYPE", 0x0000, 0, TBK(QVScheduleItem, TIME, OFF_TYPE)),
    NUM("DAYS_TYPE", 0x0000, 0, TBK(QVScheduleItem, TIME, DAYS_TYPE)),
    NUM("DAYS", 0x0002, 0, TBK(QVScheduleItem, TIME, DAYS)),
    NUM("ON", 0x0704, 0, TBK(QVScheduleItem, TIME, ON)),
    NUM("OFF", 0x0704, 0, TBK(QVScheduleItem, TIME, OFF)),
    NUM("DATE_RANGE", 0x0400, 0, TBK(QVScheduleItem, TIME, DATE_RANGE)),
    END,
};

const QVKeyDesc kHolSchKeys[] = {
    NUM("VALID", 0x000B, 0, offsetof(QVHolSchItem, VALID)),
    TXT("NAME", 0x130A, "", offsetof(QVHolSchItem, NAME)),
    NUM("DEVICE", 0x0000, 0, offsetof(QVHolSchItem, DEVICE)),
    NUM("PRI_ON", 0x0000, 1, offsetof(QVHolSchItem, PRI_ON)),
    NUM("PRI_OFF", 0x0000, 1, offsetof(QVHolSchItem, PRI_OFF)),
    NUM("ON_TYPE", 0x0000, 0, offsetof(QVHolSchItem, ON_TYPE)),
    NUM("OFF_TYPE", 0x0000, 0, offsetof(QVHolSchItem, OFF_TYPE)),
    NUM("ON", 0x0004, 0, offsetof(QVHolSchItem, ON)),
    NUM("OFF", 0x0004, 0, offsetof(QVHolSchItem, OFF)),
    END,
};

const QVKeyDesc kHolidayKeys[] = {
    NUM("VALID", 0x000B, 0, offsetof(QVHolidayItem, VALID)),
    TXT("NAME", 0x130A, "", offsetof(QVHolidayItem, NAME)),
    NUM("SCHEDULE", 0x0000, 0, offsetof(QVHolidayItem, SCHEDULE)),
    NUM("YEAR", 0x0000, 0, offsetof(QVHolidayItem, YEAR)),
    NUM("DATE_RANGE", 0x0400, 0, offsetof(QVHolidayItem, DATE_RANGE)),
    END,
};

const QVKeyDesc kInputKeys[] = {
    NUM("VALID", 0x000B, 0, offsetof(QVInputItem, VALID)),
    TXT("NAME", 0x130A, "", offsetof(QVInputItem, NAME)),
    NUM("TYPE", 0x0000, 0, offsetof(QVInputItem, TYPE)),
    NUM("DEVICE", 0x0000, 0, offsetof(QVInputItem, DEVICE)),
    NUM("PRI_ON", 0x0000, 1, offsetof(QVInputItem, PRI_ON)),
    NUM("PRI_OFF", 0x0000, 1, offsetof(QVInputItem, PRI_OFF)),
    NUM("INFO1", 0x0003, 0, offsetof(QVInputItem, INFO1)),
    NUM("INFO2", 0x0000, 0, offsetof(QVInputItem, INFO2)),
    NUM("INFO3", 0x0000, 0, offsetof(QVInputItem, INFO3)),
    NUM("RANGE", 0x0000, 0, offsetof(QVInputItem, RANGE)),
    NUM("SENSORLVL", 0x0040, 0, offsetof(QVInputItem, SENSORLVL)),
    NUM("DESIGNLVL", 0x0040, 0, offsetof(QVInputItem, DESIGNLVL)),
    NUM("MASK_TYPE", 0x0000, 0, offsetof(QVInputItem, MASK_TYPE)),
    NUM("MASK_ON_TYPE", 0x0000, 0, TBK(QVInputItem, MASK, ON_TYPE)),
    NUM("MASK_OFF_TYPE", 0x0000, 0, TBK(QVInputItem, MASK, OFF_TYPE)),
    NUM("MASK_DAYS_TYPE", 0x0000, 0, TBK(QVInputItem, MASK, DAYS_TYPE)),
    NUM("MASK_DAYS", 0x0002, 0, TBK(QVInputItem, MASK, DAYS)),
    NUM("MASK_ON", 0x0704, 0, TBK(QVInputItem, MASK, ON)),
    NUM("MASK_OFF", 0x0704, 0, TBK(QVInputItem, MASK, OFF)),
    NUM("DATE_RANGE", 0x0400, 0, TBK(QVInputItem, MASK, DATE_RANGE)),
    END,
};

const QVKeyDesc kOutputKeys[] = {
    NUM("VALID", 0x000B, 0, offsetof(QVOutputItem, VALID)),
    TXT("NAME", 0x130A, "", offsetof(QVOutputItem, NAME)),
    NUM("TYPE", 0x0000, 0, offsetof(QVOutputItem, TYPE)),
    NUM("CONTROL", 0x0000, 0, offsetof(QVOutputItem, CONTROL)),
    NUM("DEVICE", 0x0000, 0, offsetof(QVOutputItem, DEVICE)),
    NUM("SWEEP", 0x0000, 0, offsetof(QVOutputItem, SWEEP)),
    END,
};

const QVKeyDesc kUserKeys[] = {
    NUM("VALID", 0x000B, 0, offsetof(QVUserItem, VALID)),
    TXT("NAME", 0x130A, "", offsetof(QVUserItem, NAME)),
    NUM("USERLEVEL", 0x0000, 0, offsetof(QVUserItem, USERLEVEL)),
    NUM("PASSWORD", 0x0003, 0, offsetof(QVUserItem, PASSWORD)),
    END,
};

const QVKeyDesc kPresetKeys[] = {
    NUM("VALID", 0x000B, 0, offsetof(QVPresetItem, VALID)),
    TXT("NAME", 0x130A, "", offsetof(QVPresetItem, NAME)),
    NUM("ACTION", 0x0800, 0, offsetof(QVPresetItem, ACTION)),
    NUM("DEVICE", 0x0800, 0, offsetof(QVPresetItem, DEVICE)),
    NUM("LEVEL", 0x0800, 0, offsetof(QVPresetItem, LEVEL)),
    END,
};

const QVKeyDesc kDimmingKeys[] = {
    NUM("DEMANDINP", 0x0000, 0, offsetof(QVDimming, DEMANDINP)),
    NUM("DEMANDPCT", 0x0000, 90, offsetof(QVDimming, DEMANDPCT)),
    END,
};

const QVKeyDesc kDimmerKeys[] = {
    NUM("VALID", 0x000B, 0, offsetof(QVDimmerItem, VALID)),
    TXT("NAME", 0x130A, "", offsetof(QVDimmerItem, NAME)),
    NUM("DIMTOOFF", 0x0040, 0, offsetof(QVDimmerItem, DIMTOOFF)),
    NUM("DTOFFLVL", 0x0040, 0, offsetof(QVDimmerItem, DTOFFLVL)),
    NUM("DTOFFTM", 0x0040, 0, offsetof(QVDimmerItem, DTOFFTM)),
    NUM("FADEDNTM", 0x0040, 0, offsetof(QVDimmerItem, FADEDNTM)),
    NUM("FADEUPTM", 0x0040, 0, offsetof(QVDimmerItem, FADEUPTM)),
    NUM("RLSWITCH", 0x0040, 0, offsetof(QVDimmerItem, RLSWITCH)),
    NUM("RLMODE", 0x0040, 0, offsetof(QVDimmerItem, RLMODE)),
    NUM("RLRATE", 0x0040, 1, offsetof(QVDimmerItem, RLRATE)),
    NUM("TASKLVL", 0x0040, 0, offsetof(QVDimmerItem, TASKLVL)),
    NUM("PHOTO", 0x0040, 0, offsetof(QVDimmerItem, PHOTO)),
    NUM("RELAY", 0x0040, 0, offsetof(QVDimmerItem, RELAY)),
    END,
};

const QVKeyDesc kDimInpKeys[] = {
    NUM("VALID", 0x000B, 0, offsetof(QVDimInpItem, VALID)),
    TXT("NAME", 0x130A, "", offsetof(QVDimInpItem, NAME)),
    NUM("DEVICE", 0x0600, 0, offsetof(QVDimInpItem, DEVICE)),
    NUM("TYPE", 0x0600, 0, offsetof(QVDimInpItem, TYPE)),
    NUM("INFO", 0x0603, 0, offsetof(QVDimInpItem, INFO)),
    NUM("PRI_ON", 0x0600, 0, offsetof(QVDimInpItem, PRI_ON)),
    NUM("PRI_OFF", 0x0600, 0, offsetof(QVDimInpItem, PRI_OFF)),
    END,
};

// DIMPOWERON's masks are arrays of one element.
const QVKeyDesc kDimPowerOnKeys[] = {
    NUM("FIXED", 0x0108, 0, offsetof(QVDimPowerOn, FIXED)),
    NUM("STATE", 0x0108, 0, offsetof(QVDimPowerOn, STATE)),
    END,
};

// A SINGLE section uses the size of its one field and an item count of 0. An ARRAY section uses
// the element type's size as the stride between items and the declared count as the number of
// items.
#define SINGLE(name, keys, field) {name, keys, offsetof(QVRecord, field), sizeof(QVRecord::field), 0}
#define ARRAY(name, keys, field, type, count) \
    {name, keys, offsetof(QVRecord, field), sizeof(type), count}

// ResetToDefaults visits the sections in this order, and FindSection returns the first matching
// name. The closing null-name entry ends both loops.
const QVSectionDesc kSections[] = {
    SINGLE("PREFS", kPrefsKeys, PREFS),
    SINGLE("POWER_ON", kPowerOnKeys, POWER_ON),
    SINGLE("SWEEP", kSweepKeys, SWEEP),
    SINGLE("BLINK_ALERT", kBlinkKeys, BLINK_ALERT),
    SINGLE("AUTO_HOL", kAutoHolKeys, AUTO_HOL),
    ARRAY("OPEN_CLOSE", kOpenCloseKeys, OPEN_CLOSE, QVOpenCloseItem, kOpenCloseCount),
    ARRAY("RELAYS", kRelayKeys, RELAYS, QVRelayItem, kRelayCount),
    ARRAY("GROUPS", kGroupKeys, GROUPS, QVGroupItem, kGroupCount),
    ARRAY("SCHEDULE", kScheduleKeys, SCHEDULE, QVScheduleItem, kScheduleCount),
    ARRAY("HOL_SCH", kHolSchKeys, HOL_SCH, QVHolSchItem, kHolSchCount),
    ARRAY("HOLIDAY", kHolidayKeys, HOLIDAY, QVHolidayItem, kHolidayCount),
    ARRAY("INPUTS", kInputKeys, INPUTS, QVInputItem, kInputCount),
    ARRAY("OUTPUTS", kOutputKeys, OUTPUTS, QVOutputItem, kOutputCount),
    ARRAY("USERS", kUserKeys, USERS, QVUserItem, kUserCount),
    ARRAY("PRESETS", kPresetKeys, PRESETS, QVPresetItem, kPresetCount),
    SINGLE("DIMMING", kDimmingKeys, DIMMING),
    ARRAY("DIMMERS", kDimmerKeys, DIMMERS, QVDimmerItem, kDimmerCount),
    ARRAY("DIMINPS", kDimInpKeys, DIMINPS, QVDimInpItem, kDimInpCount),
    SINGLE("DIMPOWERON", kDimPowerOnKeys, DIMPOWERON),
    {nullptr, nullptr, 0, 0, 0},
};

// strncmp compares the first len characters, and name[len] == '\0' then requires the stored name
// to end exactly there. So the given text need not be NUL-terminated, and a prefix never matches:
// "RELAY" with len 5 fails against "RELAYS" because name[5] is 'S'. The match is case-sensitive,
// so callers pass upper case.
bool NameIs(const char* name, const char* upper, std::size_t len)
{
    return std::strncmp(name, upper, len) == 0 && name[len] == '\0';
}

} // namespace

// Stores a number into a field of the given code, truncated to its width.
void StoreNumber(uint8_t* p, ValueType code, int64_t v)
{
    // BOOL and VALID turn any nonzero value into 1. Wider types keep the low bits after an
    // unsigned cast: -600 stored as VT_S16 becomes 0xFDA8, which LoadNumber turns back into -600,
    // while 300 stored as VT_U8 becomes 44. memcpy writes in host byte order at any alignment, and
    // text is left to SetText.
    switch (code) {
    case VT_BOOL:
    case VT_VALID:
        *p = v != 0 ? 1 : 0;
        break;
    case VT_U8:
    case VT_S8:
    case VT_MASK8: {
        uint8_t b = static_cast<uint8_t>(v);
        std::memcpy(p, &b, 1);
        break;
    }
    case VT_U16:
    case VT_S16:
    case VT_MASK16: {
        uint16_t w = static_cast<uint16_t>(v);
        std::memcpy(p, &w, 2);
        break;
    }
    case VT_U32:
    case VT_S32:
    case VT_MASK32: {
        uint32_t d = static_cast<uint32_t>(v);
        std::memcpy(p, &d, 4);
        break;
    }
    case VT_TEXT:
        break;
    }
}


int64_t LoadNumber(const uint8_t* p, ValueType code)
{
    // Signed codes sign-extend and unsigned and mask codes zero-extend, so a byte 0xFF reads as -1
    // under VT_S8 but as 255 under VT_U8. VT_U8, VT_MASK8, VT_BOOL, VT_VALID and VT_TEXT all reach
    // the default, which reads one unsigned byte.
    switch (code) {
    case VT_S8: {
        int8_t v;
        std::memcpy(&v, p, 1);
        return v;
    }
    case VT_U16:
    case VT_MASK16: {
        uint16_t v;
        std::memcpy(&v, p, 2);
        return v;
    }
    case VT_S16: {
        int16_t v;
        std::memcpy(&v, p, 2);
        return v;
    }
    case VT_U32:
    case VT_MASK32: {
        uint32_t v;
        std::memcpy(&v, p, 4);
        return v;
    }
    case VT_S32: {
        int32_t v;
        std::memcpy(&v, p, 4);
        return v;
    }
    default:
        return *p;
    }
}

std::size_t QVKeyDesc::ElementSize() const
{
    // ResetToDefaults multiplies this width by Count() to clear array keys. Codes not listed here,
    // text included, count as one byte per element.
    switch (Code()) {
    case VT_U16:
    case VT_S16:
    case VT_MASK16:
        return 2;
    case VT_U32:
    case VT_S32:
    case VT_MASK32:
        return 4;
    default:
        return 1;
    }
}

const QVKeyDesc* QVSectionDesc::FindKey(const char* upperName, std::size_t len) const
{
    // Linear scan of this section's keys up to the null-name sentinel; nullptr means the name is
    // not a key of this section.
    for (const QVKeyDesc* k = keys; k->name; ++k)
        if (NameIs(k->name, upperName, len))
            return k;
    return nullptr;
}

// The first entry of the section table; callers iterate until they reach a null name.
const QVSectionDesc* Schema() { return kSections; }

// Same matching as FindKey, applied to the section table.
const QVSectionDesc* FindSection(const char* upperName, std::size_t len)
{
    for (const QVSectionDesc* s = kSections; s->name; ++s)
        if (NameIs(s->name, upperName, len))
            return s;
    return nullptr;
}

// item is the array index, and it must be 0 for a single section; it is not checked against
// itemCount. For example, RELAYS item 3 lies at the RELAYS offset plus 3 * sizeof(QVRelayItem),
// and adding a key's offset gives the field.
uint8_t* SectionBase(QVRecord& rec, const QVSectionDesc& sec, int item)
{
    return reinterpret_cast<uint8_t*>(&rec) + sec.offset + static_cast<std::size_t>(item) * sec.itemSize;
}

// Read-only twin of the address computation above, for const records.
const uint8_t* SectionBase(const QVRecord& rec, const QVSectionDesc& sec, int item)
{
    return reinterpret_cast<const uint8_t*>(&rec) + sec.offset +
           static_cast<std::size_t>(item) * sec.itemSize;
}

// Takes at most maxChars characters, stopping early at an embedded NUL, then drops trailing spaces
// and writes the terminator at field[n]. The field therefore needs maxChars + 1 bytes. "AB  "
// becomes "AB", an all-space text becomes empty, and bytes after the terminator are not cleared.
void SetText(char* field, int maxChars, const std::string& text)
{
    std::size_t n = 0;
    while (n < text.size() && n < static_cast<std::size_t>(maxChars) && text[n] != '\0')
        ++n;
    while (n > 0 && text[n - 1] == ' ')
        --n;
    std::memcpy(field, text.data(), n);
    field[n] = '\0';
}

// Every item of every section gets each key's default: text through SetText, array keys zeroed
// whatever their numeric default, and plain numbers through StoreNumber. For example, each of the
// kInputCount inputs gets PRI_ON and PRI_OFF set to 1. Bytes that no key describes are not
// touched.
void ResetToDefaults(QVRecord& rec)
{
    for (const QVSectionDesc* sec = Schema(); sec->name; ++sec) {
        // A single section counts as one item at its own offset.
        const int items = sec->IsArray() ? sec->itemCount : 1;
        for (int i = 0; i < items; ++i) {
            uint8_t* base = SectionBase(rec, *sec, i);
            for (const QVKeyDesc* k = sec->keys; k->name; ++k) {
                uint8_t* p = base + k->offset;
                if (k->Code() == VT_TEXT)
                    SetText(reinterpret_cast<char*>(p), k->Count(), k->defText);
                else if (k->IsArray())
                    std::memset(p, 0, k->ElementSize() * static_cast<std::size_t>(k->Count()));
                else
                    StoreNumber(p, k->Code(), k->defNumber);
            }
        }
    }
}

} // namespace qv
