#include "app/worker_start.h"

namespace zorvik {

bool StartThread(AppContext& app, WorkerRoutine routine) {
    return app.threads.start([&app, routine](const StopSignal& stop) { routine(app, stop); }) !=
           nullptr;
}

}  // namespace zorvik
