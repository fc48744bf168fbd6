// The sample-forum program itself, started as a child process.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "forum_pages.h"

// Passed to posix_spawn so the child gets the test's environment.
extern char** environ;

namespace zorvik::sample_forum {
namespace {

// The program running with `arguments`, its standard output read through a pipe.
class RunningProgram final {
public:
    // The program path goes in front as argv[0]. argv points into `arguments`, which outlives the
    // spawn.
    explicit RunningProgram(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), SAMPLE_FORUM_PROGRAM);
        std::vector<char*> argv;
        for (std::string& argument : arguments) {
            argv.push_back(argument.data());
        }
        argv.push_back(nullptr);

        int ends[2];
        // Both ends are close-on-exec. The dup2 action gives the child a copy of the write end as
        // its standard output, and that copy stays open across exec.
        if (pipe2(ends, O_CLOEXEC) != 0) {
            // On failure m_pid stays -1 and m_output stays null, so readLine gives an empty line
            // and the test's first check fails.
            return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
        // argv[0] is used as the path itself, without a PATH search. On failure m_pid is set back
        // to -1 so the destructor sends no signal.
        if (posix_spawn(&m_pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
            m_pid = -1;
        }
        posix_spawn_file_actions_destroy(&actions);
        // The parent closes its own write end, so reads reach end of file once the child's output
        // closes.
        close(ends[1]);
        m_output = fdopen(ends[0], "r");
    }
    ~RunningProgram() {
        if (m_pid > 0) {
            // Kills a program the test did not stop, and waitpid reaps it.
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
        if (m_output != nullptr) {
            fclose(m_output);
        }
    }
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    // The next line of output, without its line end; empty at the end.
    std::string readLine() {
        // A line longer than 255 bytes comes back in pieces, one per call.
        char line[256] = {};
        if (m_output == nullptr || fgets(line, sizeof line, m_output) == nullptr) {
            return {};
        }
        std::string text = line;
        if (!text.empty() && text.back() == '\n') {
            text.pop_back();
        }
        return text;
    }

    // Sends `signal` and gives the wait status once the program has ended.
    int stop(int signal) {
        int status = -1;
        kill(m_pid, signal);
        waitpid(m_pid, &status, 0);
        // Clearing the pid keeps the destructor from signalling a process that has already been
        // reaped.
        m_pid = -1;
        return status;
    }

private:
    pid_t m_pid = -1;
    FILE* m_output = nullptr;
};

TEST(SampleForumProgram, TellsItsPortServesAndEndsCleanlyOnAStopSignal) {
    const ForumPages pages(ForumSize{.boards = 2, .pages = 3, .titlesPerPage = 4});
    const std::string board = std::to_string(pages.boards()[0].id);
    const std::string ready = "sample-forum listening on 127.0.0.1:";
    // Each of the two signals must end the program with exit status 0.
    for (const int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        RunningProgram program({"--port", "0", "--boards", "2", "--pages", "3", "--titles", "4"});
        const std::string line = program.readLine();
        ASSERT_TRUE(line.starts_with(ready)) << line;

        // The port is the number after the ready text, read with stoi.
        httplib::Client client("127.0.0.1", std::stoi(line.substr(ready.size())));
        const auto page = client.Get("/forum-" + board + "-2.html");
        ASSERT_TRUE(page);
        EXPECT_EQ(page->status, 200);
        EXPECT_EQ(page->body, pages.listingPage(pages.boards()[0].id, 2));

        const int status = program.stop(signal);
        EXPECT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0);
    }
}

}  // namespace
}  // namespace zorvik::sample_forum
