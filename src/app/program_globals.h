#pragma once

#include "app/backup_arrays.h"
#include "app/filtered_total.h"
#include "app/list_turn.h"
#include "app/shared_text.h"
#include "app/worker_thread.h"

namespace zorvik {

// The state the program's handlers and workers share for the whole run.
struct ProgramGlobals {
    // The board being harvested; the harvest reads it for every page.
    SharedText CurrentBoardId;
    // The most recently started harvest worker (user-interface thread only).
    ThreadHandle HarvestThreadHandle;
    // What follows the last-page marker on the page just processed.
    SharedText LastPageText;
    // `BackupTitles` and `BackupLinks`, kept in step.
    BackupArrays Backup;
    // 1 while a thread is previewed (user-interface thread only).
    int PreviewShown = 0;
    FilteredTotalState FilteredTotal;
    // Which search or read-back may fill the lists: the one clicked last
    // (user-interface thread only).
    ListTurns Turns;
};

}  // namespace zorvik
