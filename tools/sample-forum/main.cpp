// sample-forum: serves a generated forum on 127.0.0.1 for the program, its
// tests and its benchmarks. Prints one line once it listens, so that scripts
// can wait for it, and stops cleanly on SIGINT or SIGTERM.
#include <pthread.h>
#include <signal.h>

#include <iostream>
#include <string_view>
#include <thread>
#include <vector>

#include "command_line.h"
#include "forum_server.h"

using namespace zorvik::sample_forum;

int main(int argc, char** argv) {
    // The stop signals are taken by sigwait below, never by a handler: every
    // thread started from here on inherits them blocked.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const CommandLine line = ReadCommandLine(arguments);
    if (!line.error.empty()) {
        std::cerr << "sample-forum: " << line.error << "\n" << UsageText();
        return 2;
    }
    if (line.helpWanted) {
        std::cout << UsageText();
        return 0;
    }

    ForumServer server(line.options.size);
    const auto port = server.bind(line.options.port);
    if (!port) {
        std::cerr << "sample-forum: cannot listen on 127.0.0.1:" << line.options.port << "\n";
        return 1;
    }
    std::cout << "sample-forum listening on 127.0.0.1:" << *port << std::endl;

    const pthread_t mainThread = pthread_self();
    bool served = false;
    std::thread serving([&] {
        served = server.serve();
        // Wakes the wait below when serving ended by itself.
        pthread_kill(mainThread, SIGTERM);
    });
    int signal = 0;
    sigwait(&stopSignals, &signal);
    server.stop();
    serving.join();
    return served ? 0 : 1;
}
