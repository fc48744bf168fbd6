#pragma once

#include "app/program_globals.h"
#include "app/worker_thread.h"
#include "core/text.h"
#include "platform/controls/main_window_controls.h"

namespace zorvik {

// What the handlers and workers of one run work on: the window's controls,
// the shared state, the workers, and the forum they read.
struct AppContext {
    ui::MainWindowControls& controls;
    ProgramGlobals& globals;
    WorkerThreads& threads;
    Text forumHost;
};

}  // namespace zorvik
