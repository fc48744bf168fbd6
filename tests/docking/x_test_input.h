#pragma once

#include <memory>
#include <string_view>

struct _XDisplay;

namespace zorvik::docking {

// Real pointer and key input on the X server named by DISPLAY, through the
// XTest extension on a connection of its own: the server delivers it as it
// would a user's. Each call returns once the server has taken it.
class XTestInput final {
public:
    XTestInput();
    ~XTestInput();
    XTestInput(const XTestInput&) = delete;
    XTestInput& operator=(const XTestInput&) = delete;

    bool valid() const { return m_display != nullptr; }
    void moveTo(int x, int y);
    void pressLeft();
    void releaseLeft();
    // Types lower-case ASCII letters and digits.
    void type(std::string_view text);

private:
    _XDisplay* m_display = nullptr;
};

}  // namespace zorvik::docking
