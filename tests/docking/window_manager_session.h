#pragma once

#include <sys/types.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace zorvik::docking {

// The window managers that the tests run under: GNOME's, Xfce's and a
// stand-alone one. Each frames and places windows in its own way.
enum class WindowManager { Mutter, Xfwm4, Openbox };

// "mutter", "xfwm4", "openbox".
std::string_view NameOf(WindowManager manager);
std::optional<WindowManager> WindowManagerNamed(std::string_view name);
// Takes "--window-manager=NAME" out of a test program's arguments: the
// manager it names, mutter when it is not given, none for an unknown name.
std::optional<WindowManager> TakeWindowManagerOption(int& argc, char** argv);

// An X server of its own (Xvfb, 1280 x 1024) with a real window manager
// managing its windows: a real desktop for the tests. DISPLAY names that
// server while the session lives; both processes end with it.
class WindowManagerSession final {
public:
    // None when either cannot be started; `error` says why.
    static std::unique_ptr<WindowManagerSession> Start(
        std::string& error, WindowManager manager = WindowManager::Mutter);
    ~WindowManagerSession();
    WindowManagerSession(const WindowManagerSession&) = delete;
    WindowManagerSession& operator=(const WindowManagerSession&) = delete;

private:
    WindowManagerSession() = default;

    pid_t m_server = 0;
    pid_t m_manager = 0;  // the leader of the manager's process group
    // The logs' paths, once the session came up.
    std::string m_serverLog;
    std::string m_managerLog;
};

}  // namespace zorvik::docking
