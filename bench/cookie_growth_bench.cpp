// The page request against a server that sets new cookie names on every
// response: 10,000 requests on loopback, each answered with 10 cookies of
// names never seen before and a fresh session cookie, through the program's
// own page access and the cookie store of its run. Prints the time of every
// 1,000 requests, wall and processor time (the client's and the server's), the
// ratio of the last 1,000 to the first (the goal: at most 1.5), and how many
// requests carried the session cookie that the response before them had set.
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>
#include <thread>

#include "web/access_web_page.h"

namespace {

constexpr int kRequests = 10'000;
constexpr int kBlock = 1'000;
constexpr int kNewNamesPerResponse = 10;

// The session cookie the answer to request `number` sets.
std::string sessionPair(int number) {
    return "sid=s" + std::to_string(number);
}

// Sets the fresh names and the session cookie, and counts the requests that
// carry the session cookie of the request before them.
void answer(const httplib::Request& request, httplib::Response& response,
            std::atomic<int>& carriedSession) {
    const int number = std::stoi(request.matches[1]);
    const std::string cookies = request.get_header_value("Cookie");
    if (cookies.find(sessionPair(number - 1) + ";") != std::string::npos ||
        cookies.ends_with(sessionPair(number - 1))) {
        ++carriedSession;
    }
    for (int k = 0; k < kNewNamesPerResponse; ++k) {
        response.set_header("Set-Cookie", "n" + std::to_string(number) + "_" + std::to_string(k) +
                                              "=v" + std::to_string(k) + "; Path=/");
    }
    response.set_header("Set-Cookie", sessionPair(number) + "; Path=/");
    response.set_content("ok", "text/plain");
}

// Wall and processor seconds.
struct Took {
    double wall = 0;
    double processor = 0;
};

class Stopwatch final {
public:
    Took read() const {
        return {std::chrono::duration<double>(std::chrono::steady_clock::now() - m_wall).count(),
                static_cast<double>(std::clock() - m_processor) / CLOCKS_PER_SEC};
    }

private:
    std::chrono::steady_clock::time_point m_wall = std::chrono::steady_clock::now();
    std::clock_t m_processor = std::clock();
};

}  // namespace

int main() {
    std::atomic<int> carriedSession = 0;
    httplib::Server server;
    server.set_tcp_nodelay(true);
    server.Get(R"(/page/(\d+))",
               [&carriedSession](const httplib::Request& request, httplib::Response& response) {
                   answer(request, response, carriedSession);
               });
    const int port = server.bind_to_any_port("127.0.0.1");
    if (port <= 0) {
        std::fprintf(stderr, "cannot listen on 127.0.0.1\n");
        return 1;
    }
    // Bound already: connections wait in the backlog until it listens.
    std::thread listening([&server] { server.listen_after_bind(); });

    const std::string base = "http://127.0.0.1:" + std::to_string(port) + "/page/";
    Took first;
    Took last;
    int failed = 0;
    std::printf("%d requests, %d new cookie names and a fresh session cookie per response\n",
                kRequests, kNewNamesPerResponse);
    for (int block = 0; block < kRequests / kBlock; ++block) {
        const Stopwatch stopwatch;
        for (int i = 1; i <= kBlock; ++i) {
            const int number = block * kBlock + i;
            const zorvik::Text url = zorvik::Text::fromBytes(base + std::to_string(number));
            if (zorvik::AccessWebPage(url).empty()) {
                ++failed;
            }
        }
        const Took took = stopwatch.read();
        std::printf("  requests %5d to %5d: %7.3f s (processor %7.3f s)\n", block * kBlock + 1,
                    (block + 1) * kBlock, took.wall, took.processor);
        std::fflush(stdout);
        first = block == 0 ? took : first;
        last = took;
    }
    server.stop();
    listening.join();

    std::printf("first 1,000: %.3f s, last 1,000: %.3f s, last / first: %.2f (goal: 1.5 or less)\n",
                first.wall, last.wall, last.wall / first.wall);
    std::printf("processor time: %.3f s and %.3f s, last / first: %.2f\n", first.processor,
                last.processor, last.processor / first.processor);
    std::printf("requests carrying the session cookie set just before: %d of %d\n",
                carriedSession.load(), kRequests - 1);
    if (failed > 0) {
        std::printf("failed requests: %d\n", failed);
    }
    return failed > 0 ? 1 : 0;
}
