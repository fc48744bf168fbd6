/*
 * Runs a small HTTP/1.1 server on a loopback address for tests. The constructor binds port 0 so
 * the system picks a free port, reads that port back and starts an acceptor thread. Each accepted
 * connection gets a worker thread that cuts whole requests out of its read buffer, records each
 * one under the mutex, then sends the handler's response. The mutex guards the stopping flag, the
 * open connections, the recorded requests and the worker list, which the acceptor, the workers and
 * callers of requests() all share. The destructor sets stopping, shuts down every socket to
 * unblock recv and accept, and joins all threads before closing the listener.
 */
#include "support/loopback_http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace zorvik::test {
namespace {

// Compares byte by byte after lowering each with std::tolower. Because std::equal is given both
// ranges, texts of different lengths never match, so "Content-Len" is not "Content-Length".
bool equalIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

// Strips spaces and tabs at both ends, so "  8 " gives "8". An empty or all-blank text gives an
// empty view.
std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

sockaddr_in loopbackAddress(const std::string& address, int port) {
    sockaddr_in socketAddress{};
    socketAddress.sin_family = AF_INET;
    socketAddress.sin_port = htons(static_cast<std::uint16_t>(port));
    if (::inet_pton(AF_INET, address.c_str(), &socketAddress.sin_addr) != 1) {
        throw std::runtime_error("not an IPv4 address: " + address);
    }
    return socketAddress;
}

// Loops because send may take only part of the bytes. MSG_NOSIGNAL turns a closed peer into an
// error return instead of a SIGPIPE. Returns false on the first send that gives zero or an error.
bool sendAll(int connection, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t sent = ::send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

// Cuts the next request off the front of `buffer`; nullopt until it is whole.
std::optional<ReceivedRequest> takeRequest(std::string& buffer) {
    // The head ends at the first blank line. Until that has arrived nothing is cut, so a request
    // split over several recv calls is rebuilt in the buffer.
    const std::size_t headEnd = buffer.find("\r\n\r\n");
    if (headEnd == std::string::npos) {
        return std::nullopt;
    }
    ReceivedRequest request;
    std::string_view head(buffer.data(), headEnd);
    const std::size_t firstLineEnd = head.find("\r\n");
    request.requestLine = head.substr(0, firstLineEnd);
    std::size_t contentLength = 0;
    if (firstLineEnd != std::string_view::npos) {
        std::string_view rest = head.substr(firstLineEnd + 2);
        // The last piece has no CRLF after it, because the head stops before the blank line. That
        // piece ends the loop.
        while (true) {
            const std::size_t end = rest.find("\r\n");
            request.headerLines.emplace_back(rest.substr(0, end));
            if (end == std::string_view::npos) {
                break;
            }
            rest.remove_prefix(end + 2);
        }
    }
    // With no Content-Length the body is empty. A value strtoul cannot read also gives 0.
    if (const auto length = request.header("Content-Length")) {
        contentLength = std::strtoul(length->c_str(), nullptr, 10);
    }
    const std::size_t bodyStart = headEnd + 4;
    // Waits for the whole body. For example, headEnd 40 and Content-Length 5 need at least 49
    // bytes in the buffer.
    if (buffer.size() < bodyStart + contentLength) {
        return std::nullopt;
    }
    request.body = buffer.substr(bodyStart, contentLength);
    // Removes exactly this request, so the bytes of a pipelined next request stay at the front.
    buffer.erase(0, bodyStart + contentLength);
    return request;
}

}  // namespace

std::vector<std::string> ReceivedRequest::headerNames() const {
    std::vector<std::string> names;
    for (const std::string& line : headerLines) {
        names.push_back(line.substr(0, line.find(':')));
    }
    return names;
}

// Returns the first match, so a repeated header gives only its first value. Blanks are trimmed
// only at the ends: "Location:  /new " gives "/new".
std::optional<std::string> ReceivedRequest::header(std::string_view name) const {
    for (const std::string& line : headerLines) {
        const std::size_t colon = line.find(':');
        if (colon != std::string::npos && equalIgnoringCase(line.substr(0, colon), name)) {
            return std::string(trimmed(std::string_view(line).substr(colon + 1)));
        }
    }
    return std::nullopt;
}

LoopbackHttpServer::LoopbackHttpServer(Handler handler, const std::string& address)
    : m_handler(std::move(handler)), m_address(address) {
    m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in socketAddress = loopbackAddress(address, 0);
    // Port 0 lets the system choose. A failed socket, bind or listen throws before any thread is
    // started.
    if (m_listener == -1 ||
        ::bind(m_listener, reinterpret_cast<sockaddr*>(&socketAddress), sizeof socketAddress) !=
            0 ||
        ::listen(m_listener, 64) != 0) {
        throw std::runtime_error("cannot listen on " + address);
    }
    socklen_t length = sizeof socketAddress;
    ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&socketAddress), &length);
    m_port = ntohs(socketAddress.sin_port);
    // The acceptor starts last, so it sees every member already set.
    m_acceptor = std::thread([this] { acceptConnections(); });
}

// Stopping is set under the lock, so an accept that returns after this closes its connection
// instead of adding a worker.
LoopbackHttpServer::~LoopbackHttpServer() {
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
        // shutdown, not close, wakes each worker blocked in recv. The worker itself still closes
        // the descriptor.
        for (const int connection : m_connections) {
            ::shutdown(connection, SHUT_RDWR);
        }
    }
    ::shutdown(m_listener, SHUT_RDWR);  // wakes the blocked accept
    // The acceptor is joined first, so m_workers no longer grows while it is walked.
    m_acceptor.join();
    for (std::thread& worker : m_workers) {
        worker.join();
    }
    ::close(m_listener);
}

std::string LoopbackHttpServer::authority() const {
    return m_address + ":" + std::to_string(m_port);
}

std::string LoopbackHttpServer::url(std::string_view path) const {
    return "http://" + authority() + std::string(path);
}

std::vector<ReceivedRequest> LoopbackHttpServer::requests() const {
    std::lock_guard lock(m_mutex);
    return m_requests;
}

void LoopbackHttpServer::acceptConnections() {
    while (true) {
        // A failed accept ends the loop; the listener's shutdown in the destructor causes that.
        const int connection = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection == -1) {
            return;
        }
        // Adding the connection and its worker under the lock means the destructor either shuts
        // this connection down or is seen as stopping here.
        std::lock_guard lock(m_mutex);
        if (m_stopping) {
            ::close(connection);
            return;
        }
        m_connections.push_back(connection);
        m_workers.emplace_back([this, connection] { serve(connection); });
    }
}

void LoopbackHttpServer::serve(int connection) {
    std::string buffer;
    // Once the handler gives nullopt or a send fails, nothing more is parsed or answered. Reading
    // still goes on, so the connection stays open until the client leaves or the server stops.
    bool answering = true;
    char chunk[16384];
    while (true) {
        const ssize_t received = ::recv(connection, chunk, sizeof chunk, 0);
        if (received <= 0) {
            break;
        }
        buffer.append(chunk, static_cast<std::size_t>(received));
        while (answering) {
            std::optional<ReceivedRequest> request = takeRequest(buffer);
            if (!request) {
                break;
            }
            {
                std::lock_guard lock(m_mutex);
                // The request is recorded before the handler runs, so requests() shows it even
                // when it is never answered.
                m_requests.push_back(*request);
            }
            const std::optional<std::string> response = m_handler(*request);
            answering = response.has_value() && sendAll(connection, *response);
        }
    }
    std::lock_guard lock(m_mutex);
    // The connection is removed under the lock before close, so the destructor never shuts down a
    // descriptor number that has already been freed.
    std::erase(m_connections, connection);
    ::close(connection);
}

std::string HttpResponse(int status, const std::vector<std::string>& headerLines,
                         std::string_view body) {
    std::string response = "HTTP/1.1 " + std::to_string(status) + " Status\r\n";
    for (const std::string& line : headerLines) {
        response += line + "\r\n";
    }
    // Content-Length is counted from body.size(), so a body may hold any bytes, zeros included.
    response += "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n";
    response += body;
    return response;
}

// Binds port 0 so the system picks a port, reads the port back, and closes the socket, which never
// listened.
int UnusedLoopbackPort() {
    const int probe = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in socketAddress = loopbackAddress("127.0.0.1", 0);
    ::bind(probe, reinterpret_cast<sockaddr*>(&socketAddress), sizeof socketAddress);
    socklen_t length = sizeof socketAddress;
    ::getsockname(probe, reinterpret_cast<sockaddr*>(&socketAddress), &length);
    ::close(probe);  // bound but never listening: the port is now free
    return ntohs(socketAddress.sin_port);
}

}  // namespace zorvik::test
