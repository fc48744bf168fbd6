#pragma once

#include "app/app_context.h"
#include "core/stop_signal.h"

namespace zorvik {

// The backup worker's body: copies every pair of the title and link lists
// into the backup arrays (emptied first), then starts the search worker.
// Once stopped it writes nothing more and ends at once.
void BackupLists(AppContext& app, const StopSignal& stop);
void BackupListsThread(AppContext& app, const StopSignal& stop);

}  // namespace zorvik
