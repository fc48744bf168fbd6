#include "forum_server.h"

#include <httplib.h>
#include <sys/socket.h>

#include <thread>

#include "forum_vocabulary.h"

namespace zorvik::sample_forum {
namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr const char* kContentType = "text/html; charset=utf-8";

std::string sessionCookie(std::uint64_t session) {
    static constexpr char kHexDigits[] = "0123456789abcdef";
    std::uint64_t bits = MixBits(session);
    std::string cookie = "sid=";
    for (int digit = 0; digit < 16; ++digit, bits >>= 4) {
        cookie += kHexDigits[bits & 0xF];
    }
    return cookie + "; path=/";
}

}  // namespace

ForumServer::ForumServer(ForumSize size)
    : m_pages(size), m_server(std::make_unique<httplib::Server>()) {
    // Responses go out in more than one write; without this, delayed
    // acknowledgements stall every request on loopback.
    m_server->set_tcp_nodelay(true);
    // The library's default lets a second server share a busy port; a forum
    // started twice must fail instead. Rebinding after a stop stays possible.
    m_server->set_socket_options([](socket_t socket) {
        int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    // A harvest reads hundreds of pages one after another on one connection.
    m_server->set_keep_alive_max_count(1000);
    m_server->Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        ServedPage page = m_pages.pageAt(request.path);
        if (request.path == "/") {
            response.set_header("Set-Cookie", sessionCookie(++m_sessions));
        }
        response.status = page.status;
        response.set_content(page.body, kContentType);
    });
}

ForumServer::~ForumServer() = default;

std::optional<int> ForumServer::bind(int port) {
    const int bound = port == 0 ? m_server->bind_to_any_port(kHost)
                                : (m_server->bind_to_port(kHost, port) ? port : -1);
    if (bound <= 0) {
        return std::nullopt;
    }
    m_bound = true;
    return bound;
}

bool ForumServer::serve() {
    if (!m_bound) {
        return false;
    }
    m_serving = true;
    const bool served = m_stopRequested || m_server->listen_after_bind();
    m_serving = false;
    return served;
}

// The library's stop acts only once its loop runs, so a stop that comes
// while serve() is starting waits for the loop; one that comes before
// serve() keeps it from starting.
void ForumServer::stop() {
    if (m_stopRequested.exchange(true)) {
        return;
    }
    while (m_serving && !m_server->is_running()) {
        std::this_thread::yield();
    }
    m_server->stop();
}

}  // namespace zorvik::sample_forum
