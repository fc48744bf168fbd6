// The GUI runtime in a Wayland session: it asks for X11, which pointer input
// needs, and says once on standard error when it runs without it. Each case
// makes its runtime in a child process of its own, with the environment of
// that session.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>

#include "platform/ui/gui_runtime.h"

namespace zorvik::ui {
namespace {

// Makes the runtime in a Wayland session whose compositor cannot be
// reached, prints the platform it got and ends the process.
[[noreturn]] void StartInWaylandSession(const char* namedPlatform) {
    char runtimeFolder[] = "/tmp/zorvik-runtime-XXXXXX";  // a session has its own
    if (::mkdtemp(runtimeFolder) == nullptr) {
        std::_Exit(2);
    }
    ::setenv("XDG_RUNTIME_DIR", runtimeFolder, 1);
    ::setenv("XDG_SESSION_TYPE", "wayland", 1);
    ::setenv("WAYLAND_DISPLAY", "zorvik-no-such-compositor", 1);
    if (namedPlatform == nullptr) {
        ::unsetenv("QT_QPA_PLATFORM");
    } else {
        ::setenv("QT_QPA_PLATFORM", namedPlatform, 1);
    }
    int argc = 1;
    char name[] = "zorvik-search";
    char* argv[] = {name, nullptr};
    {
        GuiRuntime runtime(argc, argv);
        std::fprintf(stderr, "platform %s\n", qPrintable(QGuiApplication::platformName()));
    }
    ::rmdir(runtimeFolder);
    std::_Exit(0);
}

TEST(GuiRuntimeInWaylandSession, RunsOnXWaylandWhereThereIsOne) {
    EXPECT_EXIT(StartInWaylandSession(nullptr), ::testing::ExitedWithCode(0), "^platform xcb\n$");
}

TEST(GuiRuntimeInWaylandSession, SaysOnceThatItHasNoX11) {
    EXPECT_EXIT(StartInWaylandSession("offscreen"), ::testing::ExitedWithCode(0),
                "^zorvik-search: no X11 display \\(XWayland\\) in this Wayland session; the "
                "Enter key in the keyword box will not click the search button\\.\n"
                "platform offscreen\n$");
}

}  // namespace
}  // namespace zorvik::ui

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    return RUN_ALL_TESTS();
}
