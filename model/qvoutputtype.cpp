#include "qvoutputtype.h"

namespace qv {

bool IsMomentaryOutput(int stored) { return stored == 2 || stored == 3; }

int OutputTypeToStore(int stored, bool momentary)
{
    if (IsMomentaryOutput(stored) == momentary)
        return stored;
    const int closed = stored >= 0 && stored <= 3 ? stored & kOutputNormallyClosed : 0;
    return (momentary ? kOutputMomentary : 0) | closed;
}

} // namespace qv
