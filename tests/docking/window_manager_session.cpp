#include "window_manager_session.h"

#include <X11/Xlib.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <utility>

namespace zorvik::docking {
namespace {

using namespace std::chrono_literals;

// Generous: on a loaded machine mutter takes seconds to come up.
constexpr auto kStartTimeout = 60s;
constexpr int kServerAttempts = 10;
constexpr auto kProbeRetry = 2s;

// Starts `argv` in a process group of its own, its output going to `log`.
pid_t Spawn(const char* const argv[], const std::string& log) {
    const pid_t child = fork();
    if (child == 0) {
        setpgid(0, 0);
        const int null = open("/dev/null", O_RDWR);
        const int output = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(null, STDIN_FILENO);
        dup2(output, STDOUT_FILENO);
        dup2(output, STDERR_FILENO);
        execvp(argv[0], const_cast<char* const*>(argv));
        _exit(127);
    }
    return child;
}

// Ends the process group that `group` leads.
void End(pid_t group) {
    if (group > 0) {
        kill(-group, SIGTERM);
        int status = 0;
        waitpid(group, &status, 0);
    }
}

bool Exited(pid_t child) {
    int status = 0;
    return waitpid(child, &status, WNOHANG) == child;
}

bool ServerAnswers(const std::string& name) {
    Display* display = XOpenDisplay(name.c_str());
    if (display == nullptr) {
        return false;
    }
    XCloseDisplay(display);
    return true;
}

// Starts Xvfb on a display number of its own choice; the display's name
// once the server answers there, else empty.
std::string StartServer(pid_t& server, const std::string& log,
                        std::chrono::steady_clock::time_point deadline) {
    int numberPipe[2];
    if (pipe(numberPipe) != 0) {
        return {};
    }
    const std::string numberFd = std::to_string(numberPipe[1]);
    const char* const argv[] = {"Xvfb",      "-displayfd", numberFd.c_str(),
                                "-screen",   "0",          "1280x1024x24",
                                "-nolisten", "tcp",        nullptr};
    server = Spawn(argv, log);
    close(numberPipe[1]);
    std::string number;
    char digit = 0;
    pollfd reading{numberPipe[0], POLLIN, 0};
    while (std::chrono::steady_clock::now() < deadline && poll(&reading, 1, 100) >= 0) {
        if ((reading.revents & (POLLIN | POLLHUP)) == 0) {
            continue;
        }
        if (read(numberPipe[0], &digit, 1) != 1 || digit == '\n') {
            break;
        }
        number += digit;
    }
    close(numberPipe[0]);
    const std::string name = ":" + number;
    return digit == '\n' && !number.empty() && ServerAnswers(name) ? name : std::string();
}

// Whether `window` has the property `name`, of any type.
bool HasProperty(Display* display, Window window, const char* name) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    const bool has =
        XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 1, False,
                           AnyPropertyType, &type, &format, &count, &after, &data) == Success &&
        count == 1;
    if (data != nullptr) {
        XFree(data);
    }
    return has;
}

// A window manager announces itself on the root window.
bool Announced(Display* display) {
    return HasProperty(display, DefaultRootWindow(display), "_NET_SUPPORTING_WM_CHECK");
}

// A window manager gives each window it manages a WM_STATE.
bool Managed(Display* display, Window window) {
    return HasProperty(display, window, "WM_STATE");
}

// Waits until the window manager manages a window mapped now. Under load a
// connection to a new server can fail at first; it is tried again. A manager
// that has announced itself may still be starting and drop a request to
// map a window meanwhile, so the probe is mapped anew every two seconds
// once the manager has announced itself; one that gives up (it can lose the
// race for a new server) is started again.
bool ManagesWindows(pid_t& manager, const char* const argv[], const std::string& log,
                    std::chrono::steady_clock::time_point deadline) {
    Display* display = nullptr;
    while ((display = XOpenDisplay(nullptr)) == nullptr) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(50ms);
    }
    const Window probe =
        XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 10, 10, 0, 0, 0);
    auto asked = std::chrono::steady_clock::time_point();
    bool managed = false;
    while (!(managed = Managed(display, probe)) && std::chrono::steady_clock::now() < deadline) {
        if (Exited(manager)) {
            End(manager);  // what is left of its group
            manager = Spawn(argv, log);
        }
        if (std::chrono::steady_clock::now() - asked > kProbeRetry && Announced(display)) {
            XUnmapWindow(display, probe);
            XMapWindow(display, probe);
            XSync(display, False);
            asked = std::chrono::steady_clock::now();
        }
        std::this_thread::sleep_for(50ms);
    }
    XDestroyWindow(display, probe);
    XCloseDisplay(display);
    return managed;
}

// Each runs on a D-Bus session of its own, as on a desktop: mutter and
// xfwm4 look for their settings there.
struct ManagerCommand {
    WindowManager manager;
    std::string_view name;
    const char* argv[8];
};

constexpr ManagerCommand kManagers[] = {
    {WindowManager::Mutter,
     "mutter",
     {"dbus-run-session", "mutter", "--x11", "--replace", "--sm-disable", nullptr}},
    {WindowManager::Xfwm4,
     "xfwm4",
     {"dbus-run-session", "xfwm4", "--replace", "--compositor=off", "--sm-client-disable",
      nullptr}},
    {WindowManager::Openbox,
     "openbox",
     {"dbus-run-session", "openbox", "--replace", "--sm-disable", nullptr}},
};

const ManagerCommand& CommandOf(WindowManager manager) {
    for (const ManagerCommand& command : kManagers) {
        if (command.manager == manager) {
            return command;
        }
    }
    return kManagers[0];
}

}  // namespace

std::string_view NameOf(WindowManager manager) {
    return CommandOf(manager).name;
}

std::optional<WindowManager> WindowManagerNamed(std::string_view name) {
    for (const ManagerCommand& command : kManagers) {
        if (command.name == name) {
            return command.manager;
        }
    }
    return std::nullopt;
}

std::optional<WindowManager> TakeWindowManagerOption(int& argc, char** argv) {
    constexpr std::string_view kOption = "--window-manager=";
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument.starts_with(kOption)) {
            std::copy(argv + i + 1, argv + argc + 1, argv + i);
            --argc;
            return WindowManagerNamed(argument.substr(kOption.size()));
        }
    }
    return WindowManager::Mutter;
}

// Xvfb picks a free display number itself and tells it through a pipe, so
// that two tests starting at once never share a server. A window manager
// that gives up (it can lose the race for a new server) is started again.
std::unique_ptr<WindowManagerSession> WindowManagerSession::Start(std::string& error,
                                                                  WindowManager manager) {
    std::unique_ptr<WindowManagerSession> session(new WindowManagerSession);
    const std::string logs = "/tmp/zorvik-wm-session-" + std::to_string(getpid());
    const ManagerCommand& command = CommandOf(manager);
    const std::string managerLog = logs + "-" + std::string(command.name) + ".log";
    const auto deadline = std::chrono::steady_clock::now() + kStartTimeout;
    std::string display;
    for (int attempt = 0; display.empty(); ++attempt) {
        if (attempt == kServerAttempts) {
            error = "Xvfb did not start";
            return nullptr;
        }
        display = StartServer(session->m_server, logs + "-xvfb.log", deadline);
        if (display.empty()) {
            End(std::exchange(session->m_server, 0));
        }
    }
    setenv("DISPLAY", display.c_str(), 1);

    session->m_manager = Spawn(command.argv, managerLog);
    if (!ManagesWindows(session->m_manager, command.argv, managerLog, deadline)) {
        error = std::string(command.name) + " did not come up on " + display +
                " (tools/setup.sh installs it); see " + managerLog;
        return nullptr;
    }
    session->m_serverLog = logs + "-xvfb.log";
    session->m_managerLog = managerLog;
    return session;
}

// The logs of a session that came up are of no further use.
WindowManagerSession::~WindowManagerSession() {
    End(m_manager);
    End(m_server);
    if (!m_managerLog.empty()) {
        std::remove(m_serverLog.c_str());
        std::remove(m_managerLog.c_str());
    }
}

}  // namespace zorvik::docking
