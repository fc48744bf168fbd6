// A small X client that starts a program and watches it from outside, for
// the start-up benchmark (start_bench.sh). The program's first top-level
// window counts as shown when the X server maps it.
//
//   window_probe map PROGRAM [ARGUMENT...]
//       Prints the seconds from the start of PROGRAM to its window mapped,
//       then kills it.
//   window_probe harvest PROGRAM [ARGUMENT...]
//       Waits until PROGRAM's window is mapped and none of its threads
//       carries the name of the program's workers ("zorvik-worker") any more,
//       then closes the window as a window manager would and waits for
//       PROGRAM to end. Prints the seconds from start to end.
//
// Fails (exit status 1) when PROGRAM ends or shows nothing within 30 s.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kTimeLimit = std::chrono::seconds(30);

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

pid_t startProgram(char** argv) {
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[0], argv);
        std::perror(argv[0]);
        _exit(127);
    }
    return child;
}

bool hasEnded(pid_t program) {
    int status = 0;
    return waitpid(program, &status, WNOHANG) == program;
}

// The first window that a client maps on the root, not counting pop-ups that
// bypass the window manager.
std::optional<Window> waitForMappedWindow(Display* display, pid_t program,
                                          Clock::time_point start) {
    const int connection = ConnectionNumber(display);
    while (secondsSince(start) < std::chrono::duration<double>(kTimeLimit).count()) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && !event.xmap.override_redirect) {
                return event.xmap.window;
            }
        }
        if (hasEnded(program)) {
            return std::nullopt;
        }
        fd_set readable;
        FD_ZERO(&readable);
        FD_SET(connection, &readable);
        timeval wait{0, 10'000};
        select(connection + 1, &readable, nullptr, nullptr, &wait);
    }
    return std::nullopt;
}

std::string firstLine(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    return line;
}

std::vector<std::filesystem::path> workerThreads(pid_t program) {
    const std::filesystem::path process = "/proc/" + std::to_string(program);
    std::vector<std::filesystem::path> workers;
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator(process / "task", error)) {
        if (firstLine(task.path() / "comm") == "zorvik-worker") {
            workers.push_back(task.path());
        }
    }
    return workers;
}

// The workers that run once the window is mapped are looked up once; then
// only their ends are watched, which costs the machine next to nothing.
bool waitForWorkersToEnd(pid_t program, Clock::time_point start) {
    const std::vector<std::filesystem::path> workers = workerThreads(program);
    const auto running = [&] {
        return std::any_of(workers.begin(), workers.end(), [](const std::filesystem::path& task) {
            return access(task.c_str(), F_OK) == 0;
        });
    };
    while (secondsSince(start) < std::chrono::duration<double>(kTimeLimit).count()) {
        if (!running()) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

void closeWindow(Display* display, Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
}

bool waitForEnd(pid_t program, Clock::time_point start) {
    while (secondsSince(start) < std::chrono::duration<double>(kTimeLimit).count()) {
        if (hasEnded(program)) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return false;
}

int fail(pid_t program, const char* what) {
    std::fprintf(stderr, "window_probe: %s\n", what);
    kill(program, SIGKILL);
    waitpid(program, nullptr, 0);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3 || (std::strcmp(argv[1], "map") != 0 && std::strcmp(argv[1], "harvest") != 0)) {
        std::fprintf(stderr, "usage: window_probe map|harvest PROGRAM [ARGUMENT...]\n");
        return 2;
    }
    const bool harvest = std::strcmp(argv[1], "harvest") == 0;
    // A busy server can refuse a connection for a moment.
    Display* display = XOpenDisplay(nullptr);
    for (int attempt = 1; display == nullptr && attempt < 20; ++attempt) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        display = XOpenDisplay(nullptr);
    }
    if (display == nullptr) {
        std::fprintf(stderr, "window_probe: no X display\n");
        return 2;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const Clock::time_point start = Clock::now();
    const pid_t program = startProgram(argv + 2);
    const std::optional<Window> window = waitForMappedWindow(display, program, start);
    if (!window) {
        return fail(program, "no window was mapped");
    }
    if (!harvest) {
        std::printf("%.4f\n", secondsSince(start));
        kill(program, SIGKILL);
        waitpid(program, nullptr, 0);
        return 0;
    }
    if (!waitForWorkersToEnd(program, start)) {
        return fail(program, "the program's workers did not end");
    }
    closeWindow(display, *window);
    if (!waitForEnd(program, start)) {
        return fail(program, "the program did not end after its window was closed");
    }
    std::printf("%.4f\n", secondsSince(start));
    XCloseDisplay(display);
    return 0;
}
