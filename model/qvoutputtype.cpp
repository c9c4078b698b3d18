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

int OutputRefCode(int control, int device) { return control * kOutputScheduleBase + device; }

void SetOutputRef(int code, int& control, int& device)
{
    const bool schedule = code > kOutputScheduleBase;
    control = schedule ? 1 : 0;
    device = schedule ? code - kOutputScheduleBase : code;
}

} // namespace qv
