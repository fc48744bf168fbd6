#pragma once

#include <sys/types.h>

#include <memory>
#include <string>

namespace zorvik::docking {

// An X server of its own (Xvfb, 1280 x 1024) with GNOME's window manager,
// mutter, managing its windows: a real desktop for the tests. DISPLAY names
// that server while the session lives; both processes end with it.
class WindowManagerSession final {
public:
    // None when either cannot be started; `error` says why.
    static std::unique_ptr<WindowManagerSession> Start(std::string& error);
    ~WindowManagerSession();
    WindowManagerSession(const WindowManagerSession&) = delete;
    WindowManagerSession& operator=(const WindowManagerSession&) = delete;

private:
    WindowManagerSession() = default;

    pid_t m_server = 0;
    pid_t m_manager = 0;  // the leader of the manager's process group
    std::string m_logs;   // the start of the logs' paths, once it came up
};

}  // namespace zorvik::docking
