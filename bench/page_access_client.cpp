// Fetches BASE/page/1 … BASE/page/COUNT one after the other with the
// program's own page request and prints the wall time.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "web/access_web_page.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s BASE_URL COUNT\n", argv[0]);
        return 2;
    }
    const std::string base = argv[1];
    // std::atoi yields 0 for a non-number, so the loop makes no request and the output is a
    // near-zero time and 0 bytes.
    const int count = std::atoi(argv[2]);
    const auto started = std::chrono::steady_clock::now();
    std::size_t bytes = 0;
    for (int i = 1; i <= count; ++i) {
        const zorvik::Text url = zorvik::Text::fromBytes(base + "/page/" + std::to_string(i));
        const zorvik::ByteSet body = zorvik::AccessWebPage(url);
        // An empty body counts as a failure and ends the run with status 1, so no time is printed
        // for a partial run.
        if (body.empty()) {
            std::fprintf(stderr, "request %d failed\n", i);
            return 1;
        }
        bytes += body.size();
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
    // Seconds, then total body bytes: two pages of 51,200 bytes print "… 102400".
    std::printf("%.3f %zu\n", took.count(), bytes);
    return 0;
}
