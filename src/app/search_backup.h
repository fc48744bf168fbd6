#pragma once

#include <memory>

#include "app/app_context.h"
#include "app/list_turn.h"
#include "core/stop_signal.h"

namespace zorvik {

// The search worker's body: fills the emptied lists again with the backed-up
// pairs whose title holds the keyword (ASCII letters in either case), in
// backup order, then unlocks the controls the search locked. Once a later
// search or read-back has taken the lists over it changes them no more and
// writes no status, but still unlocks the controls. Once stopped it writes
// nothing more and ends at once.
void SearchBackup(AppContext& app, const std::shared_ptr<ListTurn>& turn, const StopSignal& stop);
void SearchBackupThread(AppContext& app, const std::shared_ptr<ListTurn>& turn,
                        const StopSignal& stop);

}  // namespace zorvik
