#pragma once

#include <memory>

#include "platform/input/pointer_input.h"

namespace zorvik::input {

// The pointer input of the running GUI runtime: XTest on the program's own
// X connection. Null when the program does not run on X11 or the server has
// no XTest; nothing can be injected then. The runtime must outlive it.
std::unique_ptr<PointerInput> OpenProgramPointerInput();

}  // namespace zorvik::input
