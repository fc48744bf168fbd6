#pragma once

#include "app/app_context.h"
#include "core/stop_signal.h"

namespace zorvik {

// The search worker's body: fills the emptied lists again with the backed-up
// pairs whose title holds the keyword (ASCII letters in either case), in
// backup order, then unlocks the controls the search locked. Once stopped it
// writes nothing more and ends at once.
void SearchBackup(AppContext& app, const StopSignal& stop);
void SearchBackupThread(AppContext& app, const StopSignal& stop);

}  // namespace zorvik
