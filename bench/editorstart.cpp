// The editor program itself (its own main(), linked here unchanged) with the
// first-frame watch installed as the application object is made: the start-up
// figures of the benchmark are those of the program as users start it.

#include <QCoreApplication>

#include "firstframe.h"

namespace {

void InstallFirstFrameWatch() { new qvbench::FirstFrameWatch; }

} // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallFirstFrameWatch)
