// A local page server for the page access benchmark: serves a 50 KB page at
// every path under /page/, with a cookie, on 127.0.0.1. Prints its port on
// the first line of its output and runs until it is stopped.
#include <httplib.h>

#include <csignal>
#include <cstdio>
#include <string>

namespace {

httplib::Server* runningServer = nullptr;

void stopServer(int) {
    if (runningServer != nullptr) {
        runningServer->stop();
    }
}

std::string page() {
    std::string html = "<html><body>\n";
    for (int i = 0; html.size() < 50 * 1024 - 64; ++i) {
        html += "<a href=\"thread-" + std::to_string(i) + "-1-1.html\">thread " +
                std::to_string(i) + "</a>\n";
    }
    html += "</body></html>\n";
    html.resize(50 * 1024, '\n');
    return html;
}

}  // namespace

int main() {
    const std::string body = page();
    httplib::Server server;
    server.set_tcp_nodelay(true);
    server.Get(R"(/page/\d+)", [&body](const httplib::Request&, httplib::Response& response) {
        response.set_header("Set-Cookie", "sid=bench; Path=/");
        response.set_content(body, "text/html; charset=utf-8");
    });
    const int port = server.bind_to_any_port("127.0.0.1");
    if (port <= 0) {
        return 1;
    }
    std::printf("%d\n", port);
    std::fflush(stdout);
    runningServer = &server;
    std::signal(SIGTERM, stopServer);
    std::signal(SIGINT, stopServer);
    return server.listen_after_bind() ? 0 : 1;
}
