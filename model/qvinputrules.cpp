/*
 * Implements the photocell threshold-order check and the input type change that zeroes
 * type-specific settings.
 */
#include "qvinputrules.h"

#include "qvrecord.h"

namespace qv {

bool PhotocellThresholdsInOrder(std::optional<int> onPercent, std::optional<int> offPercent)
{
    return !onPercent || !offPercent || *offPercent > *onPercent;
}

void SetInputType(QVInputItem& item, int type)
{
    // Reselecting the current type keeps its settings.
    if (item.TYPE == type)
        return;
    item.TYPE = static_cast<uint8_t>(type);
    item.RANGE = 0;
    item.INFO1 = 0;
    item.INFO2 = 0;
    item.INFO3 = 0;
}

} // namespace qv
