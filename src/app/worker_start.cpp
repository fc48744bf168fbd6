/*
 * Wraps a worker body and its list turn into one routine for the worker pool; the turn lives as
 * long as the thread.
 */
#include "app/worker_start.h"

#include <utility>

namespace zorvik {

bool StartThread(AppContext& app, WorkerRoutine routine, std::shared_ptr<ListTurn> turn) {
    return app.threads.start([&app, routine, turn = std::move(turn)](const StopSignal& stop) {
        routine(app, turn, stop);
    }) != nullptr;
}

}  // namespace zorvik
