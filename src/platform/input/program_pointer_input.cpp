#include "platform/input/program_pointer_input.h"

#include <QGuiApplication>

#include "platform/input/xtest_pointer_input.h"

namespace zorvik::input {

std::unique_ptr<PointerInput> OpenProgramPointerInput() {
    const auto* x11 = qGuiApp == nullptr
                          ? nullptr
                          : qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    Display* display = x11 == nullptr ? nullptr : x11->display();
    if (!XTestPointerInput::Available(display)) {
        return nullptr;
    }
    return std::make_unique<XTestPointerInput>(display);
}

}  // namespace zorvik::input
