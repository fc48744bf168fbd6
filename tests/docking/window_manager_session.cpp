#include "window_manager_session.h"

#include <X11/Xlib.h>
#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

namespace zorvik::docking {
namespace {

using namespace std::chrono_literals;

// Generous: on a loaded machine mutter takes seconds to come up.
constexpr auto kStartTimeout = 60s;

// Starts `argv` in a process group of its own, its output dropped; the
// descriptor `keepOpen` (or -1) stays open in it.
pid_t Spawn(const char* const argv[], int keepOpen) {
    const pid_t child = fork();
    if (child == 0) {
        setpgid(0, 0);
        const int null = open("/dev/null", O_RDWR);
        dup2(null, STDIN_FILENO);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        if (keepOpen >= 0) {
            fcntl(keepOpen, F_SETFD, 0);
        }
        execvp(argv[0], const_cast<char* const*>(argv));
        _exit(127);
    }
    return child;
}

void End(pid_t group) {
    if (group > 0) {
        kill(-group, SIGTERM);
        int status = 0;
        waitpid(group, &status, 0);
    }
}

// Xvfb writes the number of the display it has taken to `fd`.
bool ReadDisplayNumber(int fd, std::string& number) {
    char letter = 0;
    while (read(fd, &letter, 1) == 1) {
        if (letter == '\n') {
            return !number.empty();
        }
        number += letter;
    }
    return false;
}

bool WindowManagerRuns() {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        return false;
    }
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    const bool runs =
        XGetWindowProperty(display, DefaultRootWindow(display),
                           XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False), 0, 1, False,
                           AnyPropertyType, &type, &format, &count, &after, &data) == Success &&
        count == 1;
    if (data != nullptr) {
        XFree(data);
    }
    XCloseDisplay(display);
    return runs;
}

}  // namespace

std::unique_ptr<WindowManagerSession> WindowManagerSession::Start(std::string& error) {
    std::unique_ptr<WindowManagerSession> session(new WindowManagerSession);
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) {
        error = "no pipe";
        return nullptr;
    }
    const std::string fd = std::to_string(pipeEnds[1]);
    const char* const server[] = {"Xvfb",         "-displayfd", fd.c_str(), "-screen", "0",
                                  "1280x1024x24", "-nolisten",  "tcp",      nullptr};
    session->m_server = Spawn(server, pipeEnds[1]);
    close(pipeEnds[1]);
    std::string number;
    const bool started = ReadDisplayNumber(pipeEnds[0], number);
    close(pipeEnds[0]);
    if (session->m_server <= 0 || !started) {
        error = "Xvfb did not start";
        return nullptr;
    }
    setenv("DISPLAY", (":" + number).c_str(), 1);

    const char* const manager[] = {"dbus-run-session", "mutter",       "--x11",
                                   "--replace",        "--sm-disable", nullptr};
    session->m_manager = Spawn(manager, -1);
    const auto deadline = std::chrono::steady_clock::now() + kStartTimeout;
    while (!WindowManagerRuns()) {
        if (std::chrono::steady_clock::now() > deadline) {
            error = "mutter did not start (is it installed? tools/setup.sh installs it)";
            return nullptr;
        }
        std::this_thread::sleep_for(100ms);
    }
    return session;
}

WindowManagerSession::~WindowManagerSession() {
    End(m_manager);
    End(m_server);
}

}  // namespace zorvik::docking
