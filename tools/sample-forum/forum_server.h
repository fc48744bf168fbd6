#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>

#include "forum_pages.h"

namespace httplib {
class Server;
}

namespace zorvik::sample_forum {

// Serves ForumPages over HTTP on 127.0.0.1, as UTF-8 HTML. The home page sets
// a session cookie, as a real forum does. Pages are made on each request.
class ForumServer final {
public:
    explicit ForumServer(ForumSize size);
    ~ForumServer();
    ForumServer(const ForumServer&) = delete;
    ForumServer& operator=(const ForumServer&) = delete;

    // Binds 127.0.0.1:port (0: any free port) and listens; the bound port,
    // or nothing when it cannot. Clients may connect from here on.
    std::optional<int> bind(int port);

    // Answers requests until stop(); false when not bound or the listening
    // socket failed. Call once, after bind().
    bool serve();

    // Ends serve(), from any thread, also before serve() has begun.
    void stop();

    const ForumPages& pages() const { return m_pages; }

private:
    ForumPages m_pages;
    std::unique_ptr<httplib::Server> m_server;
    bool m_bound = false;
    std::atomic<bool> m_stopRequested{false};
    std::atomic<bool> m_serving{false};
    std::atomic<std::uint64_t> m_sessions{0};
};

}  // namespace zorvik::sample_forum
