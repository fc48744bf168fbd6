#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/http/curl_holder.h"
#include "platform/http/http_request.h"

namespace zorvik {

// An HTTP/1.1 exchange over libcurl, for http and https addresses only.
//
// It sends the request line, Host, the caller's headers in order, and what
// the body needs (Content-Length) or the proxy needs (Proxy-Authorization);
// none of libcurl's own headers (Accept, Expect, Content-Type, Pragma,
// Proxy-Connection) unless the caller sets them. libcurl's cookie engine and
// proxy settings from the environment stay off. Redirects are followed up
// to 10 times unless disabled.
class CurlHttpRequest final : public HttpRequest {
public:
    // Null when libcurl cannot make a request.
    static std::unique_ptr<HttpRequest> create();

    CurlHttpRequest(const CurlHttpRequest&) = delete;
    CurlHttpRequest& operator=(const CurlHttpRequest&) = delete;

    void setTimeouts(int resolveMs, int connectMs, int sendMs, int receiveMs) override;
    bool setProxy(std::string_view proxy) override;
    bool setProxyCredentials(std::string_view user, std::string_view password,
                             std::string_view extra) override;
    bool open(std::string_view method, std::string_view url) override;
    void disableRedirects() override;
    bool setRequestHeader(std::string_view name, std::string_view value) override;
    void setStopSignal(const StopSignal* stop) override;
    bool sendText(std::string_view text) override;
    bool sendBytes(std::span<const std::uint8_t> bytes) override;
    ByteSet responseBody() const override;
    std::string allResponseHeaders() const override;
    int statusCode() const override;

private:
    explicit CurlHttpRequest(CurlHolder curl);

    bool configure();
    bool send(std::string_view body);
    void chooseMethod();
    bool perform();
    bool stopRequested() const;
    // Connected, and no byte has moved for longer than the stall limit.
    bool stalled() const;
    void noteActivity();

    friend struct CurlCallbacks;

    CurlHolder m_curl;
    std::string m_method = "GET";
    std::string m_body;  // libcurl reads it during the exchange
    const StopSignal* m_stop = nullptr;
    std::chrono::milliseconds m_stallLimit{0};  // 0: none
    bool m_connected = false;
    std::chrono::steady_clock::time_point m_lastActivity;
    std::int64_t m_uploaded = 0;
    ByteSet m_responseBody;
    std::vector<std::string> m_responseHeaderLines;
    int m_statusCode = 0;
};

}  // namespace zorvik
