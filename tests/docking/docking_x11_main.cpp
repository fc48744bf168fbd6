// The main of the docking test programs on an X server. Listing the tests
// needs no display. Otherwise the tests run on the X server that the test
// run gives them, on a bare server of their own (ZORVIK_OWN_X_SERVER), or on
// a server of their own under a window manager (ZORVIK_UNDER_WINDOW_MANAGER):
// mutter, or the one that --window-manager=NAME names.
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
    const auto server = zorvik::docking::BareXServer::Start(1920, 1080, error);
#endif
#if defined(ZORVIK_UNDER_WINDOW_MANAGER) || defined(ZORVIK_OWN_X_SERVER)
    if (!server) {
        std::cerr << error << "\n";
        return 1;
    }
#endif
    return RunOnDisplay(argc, argv);
}
