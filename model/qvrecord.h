#pragma once
// The configuration record: one flat, fixed-size record per configuration.
// Field names are the keys of the .qv file; items are in use when VALID is 1.
// Texts are byte strings (one byte per character, Windows-1252 as stored in
// the files) kept NUL-terminated in fixed buffers, so the record never
// allocates per item.

#include <cstddef>
#include <cstdint>
#include <string>

namespace qv {

constexpr int kNameMax = 19;      // characters kept in an item name
constexpr int kInfoTextMax = 201; // characters kept in PREFS.INFO_TEXT

constexpr int kOpenCloseCount = 4;
constexpr int kRelayCount = 48;
constexpr int kGroupCount = 32;
constexpr int kScheduleCount = 64;
constexpr int kHolidayCount = 99;
constexpr int kHolSchCount = 4;
constexpr int kInputCount = 60;
constexpr int kOutputCount = 6;
constexpr int kUserCount = 10;
constexpr int kPresetCount = 32;
constexpr int kDimmerCount = 32;
constexpr int kDimInpCount = 16;
constexpr int kPresetSteps = 8;
constexpr int kDimInpSwitches = 6;

// Time types of a time block or a single time.
enum TimeType : uint8_t {
    TT_UNDEFINED = 0,
    TT_CLOCK = 1,
    TT_SUNRISE = 2,
    TT_SUNSET = 3,
    TT_OPEN1 = 4, // open of OC(n) is 4 + 2(n-1), close is 5 + 2(n-1)
    TT_CLOSE4 = 11,
};

// Days types of a time block.
enum DaysType : uint8_t { DT_UNDEFINED = 0, DT_MONFRI = 1, DT_MONFRISAT = 2, DT_FULLWEEK = 3 };

constexpr uint8_t kDaysHolidayBlock = 0x80; // DAYS bit 7: blocked by holidays

// The time block shared by open/close items, schedules and input masks.
// Open/close items call the halves OPEN/CLOSE and inputs prefix them with
// MASK_ in the file; the layout is the same everywhere.
struct QVTimeBlock {
    uint8_t ON_TYPE;
    uint8_t OFF_TYPE;
    uint8_t DAYS_TYPE;
    uint8_t DAYS;
    int16_t ON[7];
    int16_t OFF[7];
    uint8_t DATE_RANGE[4];
};

struct QVPrefs {
    uint8_t DATE_FMT;
    uint8_t TIME_24HR;
    int16_t TIME_ZONE;
    uint8_t USE_DST;
    char PANEL_NAME_M[kNameMax + 1];
    char PANEL_NAME_S[kNameMax + 1];
    int16_t ASTRO_LONG;
    int16_t ASTRO_LAT;
    uint16_t DST_SPRING;
    uint16_t DST_FALL;
    uint8_t BL_ON_LEVEL;
    uint8_t BL_DIM_LEVEL;
    uint8_t BL_ON_TIME;
    uint8_t BL_DIM_TIME;
    uint8_t UI_TIMEOUT;
    uint8_t CLOCK_ADJ;
    uint32_t INFO_FLAGS;
    char INFO_TEXT[kInfoTextMax + 1];
};

struct QVPowerOn {
    uint32_t FIXED[2];
    uint32_t STATE[2];
};

struct QVDimPowerOn {
    uint32_t FIXED;
    uint32_t STATE;
};

struct QVSweep {
    uint8_t SWEEP_TYPE;
    uint8_t SWEEP_NUM;
    uint8_t SWEEP_INT;
    int16_t SWEEP_TIME;
    uint32_t RELAYS[2];
};

struct QVBlinkAlert {
    uint8_t WARN_TIME;
    uint8_t EXT_TIME;
};

struct QVAutoHol {
    uint32_t ENABLE;
};

struct QVOpenCloseItem {
    char NAME[kNameMax + 1];
    uint8_t VALID;
    QVTimeBlock TIME; // OPEN_TYPE, CLOSE_TYPE, DAYS_TYPE, DAYS, OPEN, CLOSE, DATE_RANGE
};

struct QVRelayItem {
    char NAME[kNameMax + 1];
    uint8_t VALID;
    uint8_t FUNC;
};

struct QVGroupItem {
    char NAME[kNameMax + 1];
    uint8_t VALID;
    uint8_t DIMMODE;
    uint8_t DIMON;
    uint8_t DIMOFF;
    uint32_t RELAYS[2];
    uint32_t DIMMERS;
};

struct QVScheduleItem {
    char NAME[kNameMax + 1];
    uint8_t VALID;
    uint8_t DEVICE;
    uint8_t PRI_ON;
    uint8_t PRI_OFF;
    QVTimeBlock TIME;
};

struct QVHolidayItem {
    char NAME[kNameMax + 1];
    uint8_t VALID;
    uint8_t SCHEDULE;
    uint8_t YEAR;
    uint8_t DATE_RANGE[4];
};

struct QVHolSchItem {
    char NAME[kNameMax + 1];
    uint8_t VALID;
    uint8_t DEVICE;
    uint8_t PRI_ON;
    uint8_t PRI_OFF;
    uint8_t ON_TYPE;
    uint8_t OFF_TYPE;
    int16_t ON;
    int16_t OFF;
};

struct QVInputItem {
    char NAME[kNameMax + 1];
    uint8_t VALID;
    uint8_t DEVICE;
    uint8_t PRI_ON;
    uint8_t PRI_OFF;
    uint8_t TYPE;
    uint16_t INFO1;
    uint8_t INFO2;
    uint8_t INFO3;
    uint8_t RANGE;
    uint8_t SENSORLVL;
    uint8_t DESIGNLVL;
    uint8_t MASK_TYPE;
    QVTimeBlock MASK; // MASK_ON_TYPE .. MASK_OFF, DATE_RANGE
};

struct QVOutputItem {
    char NAME[kNameMax + 1];
    uint8_t VALID;
    uint8_t TYPE;
    uint8_t CONTROL;
    uint8_t DEVICE;
    uint8_t SWEEP;
};

struct QVUserItem {
    char NAME[kNameMax + 1];
    uint8_t VALID;
    uint8_t USERLEVEL;
    uint16_t PASSWORD;
};

struct QVPresetItem {
    char NAME[kNameMax + 1];
    uint8_t VALID;
    uint8_t ACTION[kPresetSteps];
    uint8_t DEVICE[kPresetSteps];
    uint8_t LEVEL[kPresetSteps];
};

struct QVDimming {
    uint8_t DEMANDINP;
    uint8_t DEMANDPCT;
};

struct QVDimmerItem {
    char NAME[kNameMax + 1];
    uint8_t VALID;
    uint8_t DIMTOOFF;
    uint8_t DTOFFLVL;
    uint8_t DTOFFTM;
    uint8_t FADEDNTM;
    uint8_t FADEUPTM;
    uint8_t RLSWITCH;
    uint8_t RLMODE;
    uint8_t RLRATE;
    uint8_t TASKLVL;
    uint8_t PHOTO;
    uint8_t RELAY;
};

struct QVDimInpItem {
    char NAME[kNameMax + 1];
    uint8_t VALID;
    uint8_t DEVICE[kDimInpSwitches];
    uint8_t TYPE[kDimInpSwitches];
    uint16_t INFO[kDimInpSwitches];
    uint8_t PRI_ON[kDimInpSwitches];
    uint8_t PRI_OFF[kDimInpSwitches];
};

// The whole record, sections in record order.
struct QVRecord {
    QVPrefs PREFS;
    QVPowerOn POWER_ON;
    QVDimPowerOn DIMPOWERON;
    QVSweep SWEEP;
    QVBlinkAlert BLINK_ALERT;
    QVAutoHol AUTO_HOL;
    QVOpenCloseItem OPEN_CLOSE[kOpenCloseCount];
    QVRelayItem RELAYS[kRelayCount];
    QVGroupItem GROUPS[kGroupCount];
    QVScheduleItem SCHEDULE[kScheduleCount];
    QVHolidayItem HOLIDAY[kHolidayCount];
    QVHolSchItem HOL_SCH[kHolSchCount];
    QVInputItem INPUTS[kInputCount];
    QVOutputItem OUTPUTS[kOutputCount];
    QVUserItem USERS[kUserCount];
    QVPresetItem PRESETS[kPresetCount];
    QVDimming DIMMING;
    QVDimmerItem DIMMERS[kDimmerCount];
    QVDimInpItem DIMINPS[kDimInpCount];
};

// Copies text into a fixed text field, cut to maxChars, stopping at a NUL
// and dropping trailing blanks, the way the reader stores texts.
void SetText(char* field, int maxChars, const std::string& text);

template <std::size_t N>
void SetText(char (&field)[N], const std::string& text)
{
    SetText(field, static_cast<int>(N) - 1, text);
}

// Relay masks: bit n of the pair is relay n (0..23 master, 24..47 secondary).
inline bool MaskBit(const uint32_t* mask, int n) { return (mask[n / 32] >> (n % 32)) & 1u; }
inline void SetMaskBit(uint32_t* mask, int n, bool on)
{
    if (on)
        mask[n / 32] |= 1u << (n % 32);
    else
        mask[n / 32] &= ~(1u << (n % 32));
}

// Date range: a zero month or 1/1 to 12/31 is the whole year.
inline bool IsAllYear(const uint8_t* range)
{
    return range[0] == 0 || range[2] == 0 ||
           (range[0] == 1 && range[1] == 1 && range[2] == 12 && range[3] == 31);
}

} // namespace qv
