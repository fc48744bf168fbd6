// The main of the docking test programs on an X server. Listing the tests
// needs no display. Otherwise the tests run on a bare server of their own
// (ZORVIK_OWN_X_SERVER, its screen as large as the build says), or on a
// server of their own under a window manager (ZORVIK_UNDER_WINDOW_MANAGER):
// mutter, or the one that --window-manager=NAME names. They never use the
// display they are started on.
#include <gtest/gtest.h>

#include <iostream>
#include <string>

#include "platform/ui/gui_runtime.h"
#if defined(ZORVIK_UNDER_WINDOW_MANAGER)
#include "window_manager_session.h"
#elif defined(ZORVIK_OWN_X_SERVER)
#include "bare_x_server.h"
#endif

namespace {

int RunOnDisplay(int& argc, char** argv) {
    zorvik::ui::GuiRuntime runtime(argc, argv);
    return RUN_ALL_TESTS();
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) {
        return RUN_ALL_TESTS();
    }
#if defined(ZORVIK_UNDER_WINDOW_MANAGER)
    const auto manager = zorvik::docking::TakeWindowManagerOption(argc, argv);
    if (!manager) {
        std::cerr << "unknown window manager\n";
        return 1;
    }
    std::string error;
    const auto server = zorvik::docking::WindowManagerSession::Start(error, *manager);
#elif defined(ZORVIK_OWN_X_SERVER)
    std::string error;
    const auto server = zorvik::docking::BareXServer::Start(ZORVIK_OWN_X_SERVER_WIDTH,
                                                            ZORVIK_OWN_X_SERVER_HEIGHT, error);
#endif
    if (!server) {
        std::cerr << error << "\n";
        return 1;
    }
    return RunOnDisplay(argc, argv);
}
