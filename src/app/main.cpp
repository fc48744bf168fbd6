#include "app/program.h"
#include "platform/ui/gui_runtime.h"

int main(int argc, char** argv) {
    zorvik::ui::GuiRuntime runtime(argc, argv);
    return zorvik::ProgramStart();
}
