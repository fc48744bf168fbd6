/*
 * Runs the program inside a GUI runtime, and returns 1 when no display is reachable.
 */
#include "app/program.h"
#include "platform/ui/gui_runtime.h"

int main(int argc, char** argv) {
    if (!zorvik::ui::DisplayReachable()) {
        return 1;  // it has said why
    }
    zorvik::ui::GuiRuntime runtime(argc, argv);
    return zorvik::ProgramStart();
}
