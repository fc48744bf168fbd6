#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "core/byte_set.h"
#include "core/stop_signal.h"

namespace zorvik {

// One HTTP exchange, prepared call by call and then sent once. A call that
// fails changes nothing and the request can go on; a failed exchange leaves
// an empty body and empty response headers.
class HttpRequest {
public:
    virtual ~HttpRequest() = default;

    // The exchange gives up when name resolution and connecting take longer
    // than the first two (the larger counts), or when, once connected, no
    // byte is sent or received for longer than the last two (the larger
    // counts). 0 or less: no limit.
    virtual void setTimeouts(int resolveMs, int connectMs, int sendMs, int receiveMs) = 0;
    // The request goes through this HTTP proxy ("host:port").
    virtual bool setProxy(std::string_view proxy) = 0;
    // Credentials for the proxy. `extra` is taken for completeness and unused.
    virtual bool setProxyCredentials(std::string_view user, std::string_view password,
                                     std::string_view extra) = 0;
    // Prepares the exchange. Bytes that no address may hold as they are (the
    // control bytes, the blank and DEL) go out percent-encoded, as a browser
    // sends them. An address that is unusable all the same, or that holds a
    // line break, fails the exchange.
    virtual bool open(std::string_view method, std::string_view url) = 0;
    // Redirect responses are returned instead of followed.
    virtual void disableRedirects() = 0;
    // Adds the header line "name: value", in the order of the calls; a value
    // that begins with a blank already gets no second one. Refused (false,
    // nothing added) when the name is empty or the name or the value holds a
    // CR or LF, which would start a header line of its own.
    virtual bool setRequestHeader(std::string_view name, std::string_view value) = 0;
    // Once `stop` is requested, an exchange in flight ends at once as a failed
    // one. Null: nothing stops it but its time-outs.
    virtual void setStopSignal(const StopSignal* stop) = 0;
    // Sends the request with this body (none for a GET with an empty text)
    // and waits for the response; false when the exchange failed.
    virtual bool sendText(std::string_view text) = 0;
    virtual bool sendBytes(std::span<const std::uint8_t> bytes) = 0;
    // The body of the final response.
    virtual ByteSet responseBody() const = 0;
    // The header lines of the final response, without its status line, with
    // CR LF between lines.
    virtual std::string allResponseHeaders() const = 0;
    // The status code of the final response; 0 when the exchange failed.
    virtual int statusCode() const = 0;

protected:
    HttpRequest() = default;
    HttpRequest(const HttpRequest&) = default;
    HttpRequest& operator=(const HttpRequest&) = default;
};

// Makes a new request for one exchange; null when none can be made.
using HttpRequestFactory = std::function<std::unique_ptr<HttpRequest>()>;

}  // namespace zorvik
