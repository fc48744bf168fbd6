/*
 * Runs the program's whole life on RunProgram's stack. The globals, controls, worker threads and
 * cookie store are made there and tied together in an AppContext, and they outlive the main
 * window's event loop. LoadMainWindow wires each window event to its handler and returns once the
 * window is gone. Only then are the workers stopped and joined and the globals freed, in that
 * order.
 */
#include "app/program.h"

#include <memory>

#include "app/board_discovery.h"
#include "app/board_harvest.h"
#include "app/forum_address.h"
#include "app/keyword_key.h"
#include "app/main_window_docking.h"
#include "app/main_window_services.h"
#include "app/read_back.h"
#include "app/search_button.h"
#include "app/title_list.h"
#include "docking/docking.h"
#include "platform/cookie_store/session_cookie_store.h"
#include "platform/input/program_pointer_input.h"
#include "platform/ui/gui_runtime.h"
#include "platform/ui/main_window.h"

namespace zorvik {
namespace {

// Every worker still running when the window is gone is stopped (its writes
// dropped, its request cut short) and joined before the shared state goes.
void EndWorkers(AppContext& app) {
    app.threads.stopAndJoinAll([&](StopSignal& stop) { app.controls.hub.stop(stop); });
}

}  // namespace

int ProgramStart() {
    return RunProgram(BuiltInForumHost());
}

int RunProgram(const Text& forumHost) {
    ProgramGlobals globals;
    ui::MainWindowControls controls;
    WorkerThreads threads;
    SessionCookieStore cookieStore;
    AppContext app{controls, globals, threads, forumHost, cookieStore};

    InitBackupArrays(globals);
    CallStartupRoutine();
    LoadMainWindow(app);
    // EndWorkers comes before FreeGlobals, so no worker still writes CurrentBoardId, LastPageText
    // or Backup when they are reset.
    EndWorkers(app);
    FreeGlobals(globals);
    return 0;
}

void InitBackupArrays(ProgramGlobals& globals) {
    globals.Backup.clear();
}

void StartupRoutine() {}

int CallStartupRoutine() {
    StartupRoutine();
    return 0;
}

int LoadMainWindow(AppContext& app) {
    std::unique_ptr<MainWindowDocking> dockedWindow;
    std::unique_ptr<docking::Docking> windowDocking;
    std::unique_ptr<MainWindowServices> services;
    // app.pointer is set before the window loads, so OnKeywordKey can use it from the first key
    // event.
    const std::unique_ptr<input::PointerInput> pointer = input::OpenProgramPointerInput();
    app.pointer = pointer.get();
    ui::MainWindowEvents events;
    // The docking and services objects are made in the created event because they need the window;
    // they live in this call's unique_ptrs.
    events.created = [&app, &services, &dockedWindow, &windowDocking](ui::MainWindow& window) {
        dockedWindow = std::make_unique<MainWindowDocking>(window);
        windowDocking = std::make_unique<docking::Docking>(*dockedWindow);
        docking::SetUpDocking(*windowDocking);
        services = std::make_unique<MainWindowServices>(window);
        app.window = services.get();
        OnMainWindowCreated(app);
    };
    events.boardPicked = [&app] { OnBoardPicked(app); };
    events.searchClicked = [&app] { OnSearchButtonClicked(app); };
    events.readBackClicked = [&app] { OnReadBackClicked(app); };
    events.titlePressed = [&app](int index) { OnTitleSelected(app, index); };
    events.titleRightClicked = [&app](int index) { OnTitleRightClicked(app, index); };
    events.titleDoubleClicked = [&app](int x, int y, int buttons) {
        OnTitleDoubleClicked(app, x, y, buttons);
    };
    events.keywordKey = [&app](int keyCode, int isDown) { OnKeywordKey(app, keyCode, isDown); };
    ui::LoadMainWindow(app.controls, events);
    // Both are cleared because the services and the pointer input are destroyed as this call
    // returns, while app outlives it.
    app.window = nullptr;
    app.pointer = nullptr;
    return 0;
}

void FreeGlobals(ProgramGlobals& globals) {
    globals.CurrentBoardId.set({});
    globals.LastPageText.set({});
    globals.Backup.clear();
}

}  // namespace zorvik
