#include "bare_x_server.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>

namespace zorvik::docking {
namespace {

using namespace std::chrono_literals;

// Generous: on a loaded machine the server takes seconds to come up.
constexpr auto kStartTimeout = 60s;

// Reads what the server writes to `fd` once it listens: its display number
// and a line end. Empty when it does not come up in time.
std::string ReadDisplayNumber(int fd) {
    const auto deadline = std::chrono::steady_clock::now() + kStartTimeout;
    std::string number;
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd ready{fd, POLLIN, 0};
        if (poll(&ready, 1, 100) <= 0) {
            continue;
        }
        char letter = 0;
        if (read(fd, &letter, 1) != 1) {
            return {};
        }
        if (letter == '\n') {
            return number;
        }
        number += letter;
    }
    return {};
}

}  // namespace

// The server picks a free display number itself (-displayfd), so servers
// started at the same time by concurrent tests do not collide. Without
// -noreset the server would drop the screen layout that a test sets up with
// RandR whenever its last client goes.
std::unique_ptr<BareXServer> BareXServer::Start(int width, int height, std::string& error) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        error = "no pipe for the X server's display number";
        return nullptr;
    }
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    const std::string fd = std::to_string(pipeEnds[1]);
    std::unique_ptr<BareXServer> server(new BareXServer);
    server->m_server = fork();
    if (server->m_server == 0) {
        setpgid(0, 0);
        close(pipeEnds[0]);
        const int null = open("/dev/null", O_RDWR);
        dup2(null, STDIN_FILENO);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        const char* const argv[] = {"Xvfb",         "-displayfd", fd.c_str(), "-screen",  "0",
                                    screen.c_str(), "-nolisten",  "tcp",      "-noreset", nullptr};
        execvp(argv[0], const_cast<char* const*>(argv));
        _exit(127);
    }
    setpgid(server->m_server, server->m_server);  // whichever of the two runs first
    close(pipeEnds[1]);
    const std::string number = ReadDisplayNumber(pipeEnds[0]);
    close(pipeEnds[0]);
    if (number.empty()) {
        error = "Xvfb did not start";
        return nullptr;
    }
    setenv("DISPLAY", (":" + number).c_str(), 1);
    return server;
}

BareXServer::~BareXServer() {
    if (m_server > 0) {
        kill(-m_server, SIGTERM);
        int status = 0;
        waitpid(m_server, &status, 0);
    }
}

}  // namespace zorvik::docking
