#include "qvoutputtype.h"

#include "qvdeviceref.h"

namespace qv {

namespace {

// Each CONTROL kind has a run of codes: number n from 1 of kind k is
// k x kControlStep + n, so CONTROL 1 (schedules) starts at kScheduleRefFirst.
constexpr int kControlStep = kScheduleRefFirst - kItemNumberFirst;
static_assert(kInputRefFirst == kItemNumberFirst, "input n is code n");

} // namespace

bool IsMomentaryOutput(int stored) { return stored == 2 || stored == 3; }

int OutputTypeToStore(int stored, bool momentary)
{
    if (IsMomentaryOutput(stored) == momentary)
        return stored;
    const int closed = stored >= 0 && stored <= 3 ? stored & kOutputNormallyClosed : 0;
    return (momentary ? kOutputMomentary : 0) | closed;
}

int OutputRefCode(int control, int device) { return control * kControlStep + device; }

void SetOutputRef(int code, int& control, int& device)
{
    const bool schedule = code > kControlStep;
    control = schedule ? 1 : 0;
    device = schedule ? code - kControlStep : code;
}

} // namespace qv
