#pragma once

#include "app/app_context.h"

namespace zorvik {

// Handler of the main window's created event, before the window is shown:
// finds the boards, shows the first one and starts its harvest.
void OnMainWindowCreated(AppContext& app);

// Reads the forum's home page and fills the board drop-downs (names and
// identifiers, in step) and the status line. Blocks until the page is in.
void DiscoverBoards(AppContext& app);

}  // namespace zorvik
