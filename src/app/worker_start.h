#pragma once

#include "app/app_context.h"
#include "core/stop_signal.h"

namespace zorvik {

// The start routine of a worker's thread: runs the worker's body.
using WorkerRoutine = void (*)(AppContext& app, const StopSignal& stop);

// Starts `routine` on a new thread and returns at once, keeping no handle:
// nothing waits for the worker and nothing stops it but the end of the
// program. False when it could not be started; nothing is reported then.
bool StartThread(AppContext& app, WorkerRoutine routine);

}  // namespace zorvik
