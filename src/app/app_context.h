#pragma once

#include "app/program_globals.h"
#include "app/window_services.h"
#include "app/worker_thread.h"
#include "core/text.h"
#include "platform/controls/main_window_controls.h"
#include "platform/cookie_store/cookie_store.h"
#include "platform/input/pointer_input.h"

namespace zorvik {

// What the handlers and workers of one run work on: the window's controls,
// the shared state, the workers, the forum they read, the cookie store that
// every page request of the run reads and writes, the window's services
// (null until the window has been created) and the pointer input (null when
// the display offers none).
struct AppContext {
    ui::MainWindowControls& controls;
    ProgramGlobals& globals;
    WorkerThreads& threads;
    Text forumHost;
    CookieStore& cookieStore;
    WindowServices* window = nullptr;
    input::PointerInput* pointer = nullptr;
};

}  // namespace zorvik
