/*
 * Chains DockWindowProc ahead of the window's procedure and sets a 15-pixel slide step and a
 * 3-pixel visible strip.
 */
#include "docking/docking.h"

namespace zorvik::docking {

void SetUpDocking(Docking& docking) {
    docking.state.PreviousWindowProc = docking.window.setProcedure(
        [&docking](ui::WindowMessage& message) { DockWindowProc(docking, message); });
    docking.state.SlideStep = 15;
    docking.state.VisibleStrip = 3;
}

}  // namespace zorvik::docking
