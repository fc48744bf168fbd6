// Test main for programs that run the program's own GUI runtime, on the
// platform the environment names. Listing the tests needs no display.
#include <gtest/gtest.h>

#include "platform/ui/gui_runtime.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) {
        return RUN_ALL_TESTS();
    }
    zorvik::ui::GuiRuntime runtime(argc, argv);
    return RUN_ALL_TESTS();
}
