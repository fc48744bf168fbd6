#pragma once

#include "app/app_context.h"
#include "core/stop_signal.h"

namespace zorvik {

// The harvest worker's body: walks the current board's listing pages, from
// page 1 up to the last page that each page names, and appends every
// thread's title and link to the two lists. A page that fails ends the walk,
// and the final status names that page. Once `stop` has been requested
// through the controls' hub, it writes nothing more and returns after the
// step it is in (a request in flight is cut short).
void HarvestBoard(AppContext& app, const StopSignal& stop);

// Starts HarvestBoard on a new thread; returns at once.
ThreadHandle StartHarvestThread(AppContext& app);

// Stops the worker behind `handle`; false when there is none or it had
// already ended. Its writes are dropped from this moment on.
bool StopThread(AppContext& app, const ThreadHandle& handle);

// Handler of a board picked from the board drop-down.
void OnBoardPicked(AppContext& app);

}  // namespace zorvik
