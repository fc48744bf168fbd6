#pragma once

#include <memory>

#include "app/app_context.h"
#include "app/list_turn.h"
#include "core/stop_signal.h"

namespace zorvik {

// The backup worker's body: adds every pair of the title and link lists
// that the backup arrays do not hold yet, in list order, then starts the
// search worker on the same turn. It backs up every pair also when a later
// read-back has taken the lists over (that read-back waits for it), but then
// writes no status. Once stopped it writes nothing more and ends at once.
void BackupLists(AppContext& app, const std::shared_ptr<ListTurn>& turn, const StopSignal& stop);
void BackupListsThread(AppContext& app, const std::shared_ptr<ListTurn>& turn,
                       const StopSignal& stop);

}  // namespace zorvik
