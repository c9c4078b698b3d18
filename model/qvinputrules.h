#pragma once
// Rules of the low-voltage inputs (INPUTS items) that the Inputs page, the
// scenario dialog, the report and the configuration check share.

#include <cstdint>
#include <optional>

namespace qv {

struct QVInputItem;

// Input types (INPUTS.TYPE).
enum InputType : uint8_t {
    IT_SWITCH = 0,       // INFO1 is the switch type
    IT_MOTION = 1,
    IT_PHOTOCELL = 2,    // RANGE, INFO1..INFO3, SENSORLVL, DESIGNLVL
    IT_TIMED_ON_OFF = 3, // INFO1 is the timed-ON minutes
    IT_TIMED_EXTEND = 4, // likewise
};
constexpr int kInputTypeCount = 5;

// Whether INFO1 of an input of this type holds timed-ON minutes.
constexpr bool IsTimedInput(int type) { return type == IT_TIMED_ON_OFF || type == IT_TIMED_EXTEND; }

// Gives an input a type. A new type starts its own settings (RANGE and
// INFO1..INFO3, whose meaning depends on the type) from zero, so nothing of
// the old type is read as a setting of the new one; the same type keeps them.
void SetInputType(QVInputItem& item, int type);

// "OFF must be higher than ON": a photocell's OFF threshold lies above its
// ON threshold, compared as stored percentages. A threshold that could not
// be read (nullopt) is not compared, since its own check has failed already
// and a guess would add a second, misleading message. True when the pair
// may stand.
bool PhotocellThresholdsInOrder(std::optional<int> onPercent, std::optional<int> offPercent);

} // namespace qv
