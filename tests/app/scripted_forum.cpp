/*
 * Serves pages that a test writes over HTTP on a loopback port, from a background thread, and logs
 * each requested path. One mutex guards the pages, the log, the stall list and the flags. One
 * condition variable wakes both held requests when paths are released and waitForRequest when a
 * request is logged. A request for a stalled path waits up to 15 s, then is answered anyway, and
 * the wait is flagged as run out. The destructor releases every stall before stopping, so held
 * handlers can finish and the listener thread can be joined.
 */
#include "scripted_forum.h"

#include <algorithm>
#include <chrono>

namespace zorvik::testing_support {

using namespace std::chrono_literals;

ScriptedForum::ScriptedForum() {
    m_server.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(m_mutex);
        // Logged before any stall, so waitForRequest sees a request that is still held; the notify
        // wakes those waiters.
        m_requests.push_back(request.path);
        m_changed.notify_all();
        const auto stalled = [&] {
            return std::find(m_stalled.begin(), m_stalled.end(), request.path) != m_stalled.end();
        };
        // wait_for returns false only when the 15 s passed with the path still stalled; the
        // request is then answered as usual.
        if (stalled() && !m_changed.wait_for(lock, 15s, [&] { return !stalled(); })) {
            m_stallRanOut = true;
        }
        if (request.path == m_lastPathServed) {
            // The listener closes at once; this answer still goes out.
            stopServer();
        }
        const auto page = m_pages.find(request.path);
        if (page == m_pages.end()) {
            response.status = 404;
            response.set_content("<html>not found</html>", "text/html; charset=utf-8");
            return;
        }
        response.status = page->second.status;
        response.set_content(page->second.body, "text/html; charset=utf-8");
    });
    m_server.set_tcp_nodelay(true);
    // Binding before the thread starts means m_port is known by the time the constructor returns.
    m_port = m_server.bind_to_any_port("127.0.0.1");
    m_thread = std::thread([this] { m_server.listen_after_bind(); });
    // A stop before the server runs would be lost, and the join would wait
    // for ever.
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    // Gives up after 10 s; the constructor returns either way.
    while (!m_server.is_running() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::yield();
    }
}

ScriptedForum::~ScriptedForum() {
    // Releasing first lets held handlers answer at once instead of each running out its 15 s.
    release();
    stopServer();
    m_thread.join();
}

void ScriptedForum::stopServer() {
    // call_once, because both a handler (after dieAfter's path) and the destructor stop the
    // server.
    std::call_once(m_stopped, [this] { m_server.stop(); });
}

Text ScriptedForum::host() const {
    return Text::fromBytes("127.0.0.1:" + std::to_string(m_port));
}

void ScriptedForum::setPage(const std::string& path, std::string utf8Body, int status) {
    std::lock_guard lock(m_mutex);
    m_pages[path] = Page{std::move(utf8Body), status};
}

void ScriptedForum::dieAfter(const std::string& path) {
    std::lock_guard lock(m_mutex);
    m_lastPathServed = path;
}

void ScriptedForum::stall(const std::string& path) {
    std::lock_guard lock(m_mutex);
    m_stalled.push_back(path);
}

void ScriptedForum::release(const std::string& path) {
    std::lock_guard lock(m_mutex);
    std::erase(m_stalled, path);
    m_changed.notify_all();
}

void ScriptedForum::release() {
    std::lock_guard lock(m_mutex);
    m_stalled.clear();
    m_changed.notify_all();
}

bool ScriptedForum::waitForRequest(const std::string& path) {
    std::unique_lock lock(m_mutex);
    return m_changed.wait_for(lock, 10s, [&] {
        return std::find(m_requests.begin(), m_requests.end(), path) != m_requests.end();
    });
}

bool ScriptedForum::stallRanOut() const {
    std::lock_guard lock(m_mutex);
    return m_stallRanOut;
}

std::vector<std::string> ScriptedForum::requests() const {
    std::lock_guard lock(m_mutex);
    return m_requests;
}

std::string ThreadLine(const std::string& link, const std::string& title) {
    return "<tr><th class=\"common\"><a href=\"" + link +
           "\" onclick=\"atarget(this)\" class=\"xst\" >" + title +
           "</a></th><td class=\"by\">作者</td></tr>\n";
}

std::string LastPageLine(int boardId, const std::string& lastPage) {
    return "<div class=\"pg\"><a href=\"forum-" + std::to_string(boardId) + "-" + lastPage +
           ".html\" class=\"last\">... " + lastPage + "</a></div>\n";
}

}  // namespace zorvik::testing_support
