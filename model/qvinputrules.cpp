#include "qvinputrules.h"

namespace qv {

bool PhotocellThresholdsInOrder(std::optional<int> onPercent, std::optional<int> offPercent)
{
    return !onPercent || !offPercent || *offPercent > *onPercent;
}

} // namespace qv
