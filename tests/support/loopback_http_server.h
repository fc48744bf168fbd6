#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace zorvik::test {

// One request as it arrived on the wire.
struct ReceivedRequest {
    std::string requestLine;               // "GET /x HTTP/1.1"
    std::vector<std::string> headerLines;  // as sent, in order, without CR LF
    std::string body;

    // The names of the header lines, in order.
    std::vector<std::string> headerNames() const;
    // The value of the first header of that name (any case), blanks trimmed;
    // nullopt when there is none.
    std::optional<std::string> header(std::string_view name) const;
};

// A plain HTTP/1.1 server on a loopback address and a port of its own, for
// tests that must see the bytes a client sends. Every connection gets its own
// thread; requests on a kept-alive connection are served in turn. The handler
// returns the whole response, or nullopt to never answer (the connection is
// held until the client goes away or the server stops).
class LoopbackHttpServer final {
public:
    using Handler = std::function<std::optional<std::string>(const ReceivedRequest&)>;

    explicit LoopbackHttpServer(Handler handler, const std::string& address = "127.0.0.1");
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    int port() const { return m_port; }
    // "address:port"
    std::string authority() const;
    // "http://address:port" + path
    std::string url(std::string_view path = "/") const;
    // Every request so far, in order of arrival.
    std::vector<ReceivedRequest> requests() const;

private:
    void acceptConnections();
    void serve(int connection);

    Handler m_handler;
    std::string m_address;
    int m_listener = -1;
    int m_port = 0;
    mutable std::mutex m_mutex;
    bool m_stopping = false;
    std::vector<int> m_connections;
    std::vector<ReceivedRequest> m_requests;
    std::vector<std::thread> m_workers;
    std::thread m_acceptor;
};

// A response with a status line, the given header lines, a Content-Length
// line and the body.
std::string HttpResponse(int status, const std::vector<std::string>& headerLines = {},
                         std::string_view body = {});

// A loopback port that nothing listens on: connecting to it is refused.
int UnusedLoopbackPort();

}  // namespace zorvik::test
