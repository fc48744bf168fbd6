#pragma once

#include "app/shared_text.h"
#include "app/worker_thread.h"
#include "core/text_array.h"

namespace zorvik {

// The state the program's handlers and workers share for the whole run.
struct ProgramGlobals {
    // The board being harvested; the harvest reads it for every page.
    SharedText CurrentBoardId;
    // The most recently started harvest worker (user-interface thread only).
    ThreadHandle HarvestThreadHandle;
    // What follows the last-page marker on the page just processed.
    SharedText LastPageText;
    TextArray BackupTitles;
    TextArray BackupLinks;
    int PreviewShown = 0;
    int FilteredTotal = 0;
};

}  // namespace zorvik
