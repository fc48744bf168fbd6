// The program itself, started as a child process where it has no display to
// show its window on.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

extern char** environ;

namespace zorvik {
namespace {

struct Ended {
    int exitCode = -1;  // -1: it did not exit by itself (a signal, say)
    std::string standardError;
};

// Runs the program with the environment of this process less every variable
// that names a display or a platform, plus `extra` ("NAME=value").
Ended RunProgram(const std::vector<std::string>& extra) {
    std::vector<std::string> environment;
    for (char** variable = environ; *variable != nullptr; ++variable) {
        const std::string entry = *variable;
        const std::string name = entry.substr(0, entry.find('='));
        if (name != "DISPLAY" && name != "WAYLAND_DISPLAY" && name != "XDG_SESSION_TYPE" &&
            name != "QT_QPA_PLATFORM") {
            environment.push_back(entry);
        }
    }
    environment.insert(environment.end(), extra.begin(), extra.end());
    std::vector<char*> envp;
    for (std::string& entry : environment) {
        envp.push_back(entry.data());
    }
    envp.push_back(nullptr);
    std::string program = ZORVIK_SEARCH_PROGRAM;
    char* argv[] = {program.data(), nullptr};

    Ended ended;
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) {
        return ended;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);
    char chunk[4096];
    ssize_t received = 0;
    while (spawned == 0 && (received = read(ends[0], chunk, sizeof chunk)) > 0) {
        ended.standardError.append(chunk, static_cast<std::size_t>(received));
    }
    close(ends[0]);
    int status = 0;
    if (spawned == 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status)) {
        ended.exitCode = WEXITSTATUS(status);
    }
    return ended;
}

TEST(ProgramWithoutDisplay, SaysInOneLineThatDisplayIsNotSetAndEndsWithOne) {
    const Ended ended = RunProgram({});
    EXPECT_EQ(ended.exitCode, 1);
    EXPECT_EQ(ended.standardError,
              "zorvik-search: needs an X11 display, and DISPLAY is not set.\n");
}

TEST(ProgramWithoutDisplay, SaysInOneLineThatTheDisplayCannotBeOpenedAndEndsWithOne) {
    const std::string display = ":32719";  // no server of that number
    struct stat socketFile {};
    ASSERT_NE(stat("/tmp/.X11-unix/X32719", &socketFile), 0) << "a server has that number";

    const Ended ended = RunProgram({"DISPLAY=" + display});
    EXPECT_EQ(ended.exitCode, 1);
    EXPECT_EQ(ended.standardError,
              "zorvik-search: needs an X11 display, and cannot open DISPLAY :32719.\n");
}

}  // namespace
}  // namespace zorvik
