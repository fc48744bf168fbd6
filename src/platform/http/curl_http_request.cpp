#include "platform/http/curl_http_request.h"

#include <curl/curl.h>

#include <algorithm>

namespace zorvik {
namespace {

constexpr long kMaxRedirects = 10;

// How long the exchange waits on its sockets before it looks at the stop
// signal and the stall limit again, so that it ends at once when asked or
// stalled, even while nothing arrives.
constexpr int kWatchIntervalMs = 20;

// Headers libcurl would add on its own. An entry without value keeps libcurl
// from sending one; a header of the caller's with the same name still goes.
constexpr const char* kSuppressedHeaders[] = {
    "Accept:", "Expect:", "Content-Type:", "Pragma:", "Proxy-Connection:"};

struct MultiCleanup {
    void operator()(CURLM* multi) const noexcept { curl_multi_cleanup(multi); }
};
using MultiHandle = std::unique_ptr<CURLM, MultiCleanup>;

bool holdsLineBreak(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos;
}

bool isBlank(std::string_view text) {
    return text.find_first_not_of(" \t") == std::string_view::npos;
}

// The address with every byte that no address may hold as it is (the control
// bytes, the blank and DEL) percent-encoded, as a browser sends it, so that
// libcurl takes it. A line break stays, and libcurl refuses the address: it
// would be no address but an attempt to add header lines. Any other byte
// passes unchanged.
std::string withUnsafeBytesEncoded(std::string_view url) {
    constexpr char kHexDigits[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(url.size());
    for (const char c : url) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte <= 0x20 || byte == 0x7F) && c != '\r' && c != '\n') {
            encoded += '%';
            encoded += kHexDigits[byte >> 4];
            encoded += kHexDigits[byte & 0xF];
        } else {
            encoded += c;
        }
    }
    return encoded;
}

std::string_view withoutLineEnd(std::string_view line) {
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) {
        line.remove_suffix(1);
    }
    return line;
}

}  // namespace

// libcurl's callbacks, with the request as their context.
struct CurlCallbacks {
    static std::size_t onBody(char* data, std::size_t size, std::size_t count, void* self) {
        auto* request = static_cast<CurlHttpRequest*>(self);
        const std::size_t length = size * count;
        request->noteActivity();
        request->m_responseBody.insert(request->m_responseBody.end(), data, data + length);
        return length;
    }

    // libcurl hands over every header line of every response, redirects and
    // interim responses included; a status line starts a new response, so
    // only the final one's lines remain.
    static std::size_t onHeader(char* data, std::size_t size, std::size_t count, void* self) {
        auto* request = static_cast<CurlHttpRequest*>(self);
        const std::size_t length = size * count;
        const std::string_view line = withoutLineEnd({data, length});
        request->noteActivity();
        if (line.starts_with("HTTP/")) {
            request->m_responseHeaderLines.clear();
        } else if (!line.empty()) {
            request->m_responseHeaderLines.emplace_back(line);
        }
        return length;
    }

    // Called once a connection is ready for the request (connected, and any
    // TLS handshake done): from then on, stalls count.
    static int onConnected(void* self, char*, char*, int, int) {
        auto* request = static_cast<CurlHttpRequest*>(self);
        request->m_connected = true;
        request->noteActivity();
        return CURL_PREREQFUNC_OK;
    }

    static int onProgress(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t uploaded) {
        auto* request = static_cast<CurlHttpRequest*>(self);
        if (uploaded != request->m_uploaded) {
            request->m_uploaded = uploaded;
            request->noteActivity();
        }
        return request->stopRequested() || request->stalled() ? 1 : 0;
    }
};

std::unique_ptr<HttpRequest> CurlHttpRequest::create() {
    CurlHolder curl = CurlHolder::create();
    if (!curl) {
        return nullptr;
    }
    std::unique_ptr<CurlHttpRequest> request(new CurlHttpRequest(std::move(curl)));
    if (!request->configure()) {
        return nullptr;
    }
    return request;
}

CurlHttpRequest::CurlHttpRequest(CurlHolder curl) : m_curl(std::move(curl)) {}

bool CurlHttpRequest::configure() {
    CURL* const curl = m_curl.handle();
    // HTTP/1.1 keeps header names as the server writes them.
    curl_easy_setopt(curl, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // A name lookup runs on a thread of libcurl's own; a request that is
    // stopped or ends leaves one still running behind instead of waiting for
    // it, however long the resolver takes.
    curl_easy_setopt(curl, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
    // No proxy unless one is set: none from http_proxy, no_proxy and the like.
    curl_easy_setopt(curl, CURLOPT_PROXY, "");
    curl_easy_setopt(curl, CURLOPT_NOPROXY, "");
    curl_easy_setopt(curl, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &CurlCallbacks::onBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, &CurlCallbacks::onHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &CurlCallbacks::onProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, this);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_PREREQFUNCTION, &CurlCallbacks::onConnected);
    curl_easy_setopt(curl, CURLOPT_PREREQDATA, this);
    // Addresses come from outside: never let one reach another protocol.
    return curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK &&
           curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https") == CURLE_OK;
}

void CurlHttpRequest::setTimeouts(int resolveMs, int connectMs, int sendMs, int receiveMs) {
    CURL* const curl = m_curl.handle();
    const int connectLimit = std::max(resolveMs, connectMs);
    if (connectLimit > 0) {
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(connectLimit));
    }
    // Watched here rather than by libcurl's low-speed check, which averages
    // over several seconds and so notices a stall after a burst late.
    m_stallLimit = std::chrono::milliseconds(std::max({sendMs, receiveMs, 0}));
}

bool CurlHttpRequest::setProxy(std::string_view proxy) {
    return curl_easy_setopt(m_curl.handle(), CURLOPT_PROXY, std::string(proxy).c_str()) == CURLE_OK;
}

bool CurlHttpRequest::setProxyCredentials(std::string_view user, std::string_view password,
                                          std::string_view /*extra*/) {
    CURL* const curl = m_curl.handle();
    return curl_easy_setopt(curl, CURLOPT_PROXYAUTH, static_cast<unsigned long>(CURLAUTH_BASIC)) ==
               CURLE_OK &&
           curl_easy_setopt(curl, CURLOPT_PROXYUSERNAME, std::string(user).c_str()) == CURLE_OK &&
           curl_easy_setopt(curl, CURLOPT_PROXYPASSWORD, std::string(password).c_str()) == CURLE_OK;
}

bool CurlHttpRequest::open(std::string_view method, std::string_view url) {
    m_method = method;
    return curl_easy_setopt(m_curl.handle(), CURLOPT_URL, withUnsafeBytesEncoded(url).c_str()) ==
           CURLE_OK;
}

void CurlHttpRequest::disableRedirects() {
    curl_easy_setopt(m_curl.handle(), CURLOPT_FOLLOWLOCATION, 0L);
}

bool CurlHttpRequest::setRequestHeader(std::string_view name, std::string_view value) {
    if (name.empty() || holdsLineBreak(name) || holdsLineBreak(value)) {
        return false;
    }
    // libcurl drops "Name:" with a blank value; "Name;" is its form for a
    // header sent with an empty value.
    if (isBlank(value)) {
        return m_curl.appendHeader(std::string(name) + ";");
    }
    const bool blankFirst = value.front() == ' ' || value.front() == '\t';
    return m_curl.appendHeader(std::string(name) + (blankFirst ? ":" : ": ") + std::string(value));
}

void CurlHttpRequest::setStopSignal(const StopSignal* stop) {
    m_stop = stop;
}

bool CurlHttpRequest::sendText(std::string_view text) {
    return send(text);
}

bool CurlHttpRequest::sendBytes(std::span<const std::uint8_t> bytes) {
    return send({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

ByteSet CurlHttpRequest::responseBody() const {
    return m_responseBody;
}

std::string CurlHttpRequest::allResponseHeaders() const {
    std::string text;
    for (const std::string& line : m_responseHeaderLines) {
        if (!text.empty()) {
            text += "\r\n";
        }
        text += line;
    }
    return text;
}

int CurlHttpRequest::statusCode() const {
    return m_statusCode;
}

bool CurlHttpRequest::send(std::string_view body) {
    m_body.assign(body);
    m_responseBody.clear();
    m_responseHeaderLines.clear();
    m_statusCode = 0;
    for (const char* header : kSuppressedHeaders) {
        m_curl.appendHeader(header);
    }
    curl_easy_setopt(m_curl.handle(), CURLOPT_HTTPHEADER, m_curl.headers());
    chooseMethod();
    if (!perform()) {
        m_responseBody.clear();
        m_responseHeaderLines.clear();
        return false;
    }
    long status = 0;
    curl_easy_getinfo(m_curl.handle(), CURLINFO_RESPONSE_CODE, &status);
    m_statusCode = static_cast<int>(status);
    return true;
}

void CurlHttpRequest::chooseMethod() {
    CURL* const curl = m_curl.handle();
    if (m_method == "GET" && m_body.empty()) {
        curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
        return;
    }
    // Any other method, or a GET that carries a body, sends the body with
    // its length.
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(m_body.size()));
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, m_body.data());
    if (m_method != "POST") {
        curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, m_method.c_str());
    }
}

// Runs the exchange on a multi handle of its own so that the stop signal and
// the stall limit are looked at every few milliseconds, even while no byte
// arrives.
bool CurlHttpRequest::perform() {
    CURL* const curl = m_curl.handle();
    const MultiHandle multi(curl_multi_init());
    if (!multi || curl_multi_add_handle(multi.get(), curl) != CURLM_OK) {
        return false;
    }
    m_connected = false;
    int running = 1;
    while (running > 0 && !stopRequested() && !stalled()) {
        if (curl_multi_perform(multi.get(), &running) != CURLM_OK) {
            break;
        }
        if (running > 0) {
            curl_multi_poll(multi.get(), nullptr, 0, kWatchIntervalMs, nullptr);
        }
    }
    bool succeeded = false;
    int queued = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi.get(), &queued)) {
        if (message->msg == CURLMSG_DONE && message->easy_handle == curl) {
            succeeded = message->data.result == CURLE_OK;
        }
    }
    curl_multi_remove_handle(multi.get(), curl);
    return succeeded;
}

bool CurlHttpRequest::stopRequested() const {
    return m_stop != nullptr && m_stop->requested();
}

bool CurlHttpRequest::stalled() const {
    return m_stallLimit.count() > 0 && m_connected &&
           std::chrono::steady_clock::now() - m_lastActivity > m_stallLimit;
}

void CurlHttpRequest::noteActivity() {
    m_lastActivity = std::chrono::steady_clock::now();
}

}  // namespace zorvik
