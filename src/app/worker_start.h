#pragma once

#include <memory>

#include "app/app_context.h"
#include "app/list_turn.h"
#include "core/stop_signal.h"

namespace zorvik {

// The start routine of a search's or a read-back's worker thread: runs the
// worker's body with the turn at the lists that its click took.
using WorkerRoutine = void (*)(AppContext& app, const std::shared_ptr<ListTurn>& turn,
                               const StopSignal& stop);

// Starts `routine` on a new thread and returns at once, keeping no handle:
// nothing waits for the worker and nothing stops it but the end of the
// program. False when it could not be started; nothing is reported then.
bool StartThread(AppContext& app, WorkerRoutine routine, std::shared_ptr<ListTurn> turn);

}  // namespace zorvik
