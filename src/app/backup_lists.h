#pragma once

#include "app/app_context.h"
#include "core/stop_signal.h"

namespace zorvik {

// The backup worker's body: adds every pair of the title and link lists
// that the backup arrays do not hold yet, in list order, then starts the
// search worker.
// Once stopped it writes nothing more and ends at once.
void BackupLists(AppContext& app, const StopSignal& stop);
void BackupListsThread(AppContext& app, const StopSignal& stop);

}  // namespace zorvik
