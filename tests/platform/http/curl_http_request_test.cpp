/*
 * Drives the libcurl-backed request against a local loopback server that records every request it
 * receives, checking both what goes out on the wire and what comes back. A request is created,
 * opened with a method and URL, optionally given headers, a proxy, timeouts or a stop signal, then
 * sent; its status, headers and body are read afterwards. The tests require that only Host and
 * Content-Length are added, that header lines are normalised, and that only the final response is
 * kept. They also require that other schemes and line breaks are refused, that URLs are
 * percent-encoded and that environment proxies are ignored. Stalls and stops must fail with
 * nothing kept.
 */
#include "platform/http/curl_http_request.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "hanging_resolver.h"
#include "support/loopback_http_server.h"

namespace zorvik {
namespace {

using test::HttpResponse;
using test::LoopbackHttpServer;
using test::ReceivedRequest;
using ::testing::ElementsAre;

// Builds a handler that gives the same raw response text to every request, whatever it asked for.
LoopbackHttpServer::Handler answer(std::string response) {
    return [response](const ReceivedRequest&) { return response; };
}

// Returns a request ready to send; a failure to create or open is recorded with EXPECT, which lets
// the test go on.
std::unique_ptr<HttpRequest> openedRequest(std::string_view method, const std::string& url) {
    std::unique_ptr<HttpRequest> request = CurlHttpRequest::create();
    EXPECT_NE(request, nullptr);
    EXPECT_TRUE(request->open(method, url));
    return request;
}

std::string text(const ByteSet& bytes) {
    return {bytes.begin(), bytes.end()};
}

TEST(CurlHttpRequest, SendsNoHeaderOfItsOwnButHostAndContentLength) {
    LoopbackHttpServer server(answer(HttpResponse(200)));
    openedRequest("GET", server.url("/get"))->sendText("");
    // A large body, for which libcurl would otherwise ask "Expect: 100-continue".
    const std::string large(2 * 1024 * 1024, 'x');
    openedRequest("POST", server.url("/post"))->sendText(large);

    const std::vector<ReceivedRequest> received = server.requests();
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].requestLine, "GET /get HTTP/1.1");
    EXPECT_THAT(received[0].headerNames(), ElementsAre("Host"));
    EXPECT_EQ(received[1].requestLine, "POST /post HTTP/1.1");
    // No Expect, Accept, User-Agent or other default header appears; the POST carries only Host
    // and the length of its 2 MiB body.
    EXPECT_THAT(received[1].headerNames(), ElementsAre("Host", "Content-Length"));
    EXPECT_EQ(received[1].body.size(), large.size());
}

TEST(CurlHttpRequest, SendsNoHeaderOfItsOwnThroughAProxy) {
    LoopbackHttpServer proxy(answer(HttpResponse(200)));
    std::unique_ptr<HttpRequest> request = CurlHttpRequest::create();
    // Set before open; the proxy then receives the absolute URL in the request line, and Host
    // comes from that URL, not from the proxy's address.
    request->setProxy(proxy.authority());
    request->open("GET", "http://forum.invalid/x");
    request->setRequestHeader("Accept", "text/html");
    EXPECT_TRUE(request->sendText(""));

    const ReceivedRequest received = proxy.requests().at(0);
    EXPECT_EQ(received.requestLine, "GET http://forum.invalid/x HTTP/1.1");
    // No proxy-related header is added; the only lines are Host and the one header set explicitly.
    EXPECT_THAT(received.headerLines, ElementsAre("Host: forum.invalid", "Accept: text/html"));
}

TEST(CurlHttpRequest, WritesHeaderLinesWithOneBlankAfterTheColon) {
    LoopbackHttpServer server(answer(HttpResponse(200)));
    std::unique_ptr<HttpRequest> request = openedRequest("GET", server.url("/"));
    EXPECT_TRUE(request->setRequestHeader("X-Plain", "v"));
    EXPECT_TRUE(request->setRequestHeader("X-Blank", " v"));
    EXPECT_TRUE(request->setRequestHeader("X-Empty", ""));
    EXPECT_TRUE(request->setRequestHeader("X-Blanks", "  "));
    EXPECT_TRUE(request->setRequestHeader("X-Colons", " http://a.b:80/"));
    // An empty name, and any CR or LF in a name or a value, is refused, and no refused header
    // reaches the server.
    EXPECT_FALSE(request->setRequestHeader("", "v"));
    EXPECT_FALSE(request->setRequestHeader("X-Cr", "a\rInjected: 1"));
    EXPECT_FALSE(request->setRequestHeader("X-Lf", "a\nInjected: 1"));
    EXPECT_FALSE(request->setRequestHeader("X\r\nInjected", "1"));
    request->sendText("");

    // Leading blanks of a value are dropped and exactly one blank follows the colon, so " v" gives
    // "X-Blank: v", while an empty or all-blank value gives the bare "Name:".
    EXPECT_THAT(server.requests().at(0).headerLines,
                ElementsAre("Host: " + server.authority(), "X-Plain: v", "X-Blank: v",
                            "X-Empty:", "X-Blanks:", "X-Colons: http://a.b:80/"));
}

TEST(CurlHttpRequest, GivesTheHeaderLinesOfTheFinalResponseOnly) {
    LoopbackHttpServer server([](const ReceivedRequest& request) -> std::optional<std::string> {
        if (request.requestLine.starts_with("GET /first ")) {
            return HttpResponse(301, {"Location: /second", "X-Hop: 1"});
        }
        // The 301 hop is followed and the interim 100 response is skipped; neither X-Hop nor
        // X-Interim may show up in the result.
        return "HTTP/1.1 100 Continue\r\nX-Interim: 1\r\n\r\n" +
               HttpResponse(200, {"X-Final: 1", "Set-Cookie: a=1; Path=/"}, "final");
    });
    std::unique_ptr<HttpRequest> request = openedRequest("GET", server.url("/first"));
    EXPECT_TRUE(request->sendText(""));
    EXPECT_EQ(text(request->responseBody()), "final");
    // Lines are joined by CRLF, with no status line and no trailing CRLF; Content-Length: 5
    // matches the five-byte body "final".
    EXPECT_EQ(request->allResponseHeaders(),
              "X-Final: 1\r\nSet-Cookie: a=1; Path=/\r\nContent-Length: 5");
    EXPECT_EQ(request->statusCode(), 200);
}

TEST(CurlHttpRequest, GivesTheStatusOfTheResponseOrNoneWhenTheExchangeFailed) {
    LoopbackHttpServer server(answer(HttpResponse(404, {}, "not found")));
    std::unique_ptr<HttpRequest> answered = openedRequest("GET", server.url("/"));
    EXPECT_TRUE(answered->sendText(""));
    EXPECT_EQ(answered->statusCode(), 404);

    // With no listener on the port the connection is refused, so no response exists and the status
    // stays 0.
    std::unique_ptr<HttpRequest> refused = openedRequest(
        "GET", "http://127.0.0.1:" + std::to_string(test::UnusedLoopbackPort()) + "/");
    EXPECT_FALSE(refused->sendText(""));
    EXPECT_EQ(refused->statusCode(), 0);
}

TEST(CurlHttpRequest, ReachesNoProtocolButHttpAndHttps) {
    // The file scheme is refused outright, and a redirect to it from HTTP fails as well, keeping
    // neither the body nor the headers of the redirect response.
    std::unique_ptr<HttpRequest> file = openedRequest("GET", "file:///etc/hostname");
    EXPECT_FALSE(file->sendText(""));
    EXPECT_TRUE(file->responseBody().empty());

    LoopbackHttpServer server(answer(HttpResponse(302, {"Location: file:///etc/hostname"})));
    std::unique_ptr<HttpRequest> redirected = openedRequest("GET", server.url("/"));
    EXPECT_FALSE(redirected->sendText(""));
    EXPECT_TRUE(redirected->responseBody().empty());
    EXPECT_EQ(redirected->allResponseHeaders(), "");
}

TEST(CurlHttpRequest, SendsBytesNoAddressMayHoldPercentEncoded) {
    const std::pair<std::string, std::string> cases[] = {
        {"/forum-a b-1.html", "/forum-a%20b-1.html"},
        {"/x?q=a b&t=\t&z=" + std::string(1, '\0'), "/x?q=a%20b&t=%09&z=%00"},
        {"/a\x7F\x1F", "/a%7F%1F"},
        {"/%20 kept", "/%20%20kept"},
        {"/\xD6\xD0\"<>", "/%d6%d0\"<>"},  // libcurl encodes bytes above 0x7F itself
        {"/x#a b", "/x"},
    };
    // Blanks, control bytes and the zero byte become %XX in uppercase hex, an existing %20 stays
    // as it is, bytes above 0x7F come out in lowercase hex, quotes and angle brackets pass raw,
    // and the fragment never leaves.
    LoopbackHttpServer server(answer(HttpResponse(200)));
    for (const auto& [path, target] : cases) {
        EXPECT_TRUE(openedRequest("GET", server.url(path))->sendText("")) << path;
    }
    const std::vector<ReceivedRequest> received = server.requests();
    ASSERT_EQ(received.size(), std::size(cases));
    for (std::size_t i = 0; i < received.size(); ++i) {
        EXPECT_EQ(received[i].requestLine, "GET " + cases[i].second + " HTTP/1.1");
    }

    // Still no host or port, encoded or not: a failed exchange.
    for (const char* unusable : {"http://a b.invalid/x", "http://127.0.0.1:8 0/x"}) {
        // Encoding covers only the path and query, so a blank in the host or the port still leaves
        // the URL unusable.
        std::unique_ptr<HttpRequest> request = CurlHttpRequest::create();
        request->open("GET", unusable);
        EXPECT_FALSE(request->sendText("")) << unusable;
    }
}

TEST(CurlHttpRequest, RefusesAnAddressWithALineBreakInIt) {
    LoopbackHttpServer server(answer(HttpResponse(200)));
    // Each URL carries CR or LF into the request target, where it would split the request line;
    // the send fails before connecting, so the server logs nothing.
    for (const char* injection : {"\r\nInjected: 1", "\nInjected: 1", " HTTP/1.1\r\nInjected: 1"}) {
        std::unique_ptr<HttpRequest> request = CurlHttpRequest::create();
        request->open("GET", server.url("/forum-") + injection);
        EXPECT_FALSE(request->sendText(""));
    }
    EXPECT_TRUE(server.requests().empty());
}

TEST(CurlHttpRequest, IgnoresProxySettingsOfTheEnvironment) {
    // Set before any thread runs; a proxy there would refuse the connection.
    const std::string deadProxy = "http://127.0.0.1:" + std::to_string(test::UnusedLoopbackPort());
    ::setenv("http_proxy", deadProxy.c_str(), 1);
    ::setenv("HTTP_PROXY", deadProxy.c_str(), 1);
    ::setenv("ALL_PROXY", deadProxy.c_str(), 1);
    LoopbackHttpServer server(answer(HttpResponse(200, {}, "direct")));
    std::unique_ptr<HttpRequest> request = openedRequest("GET", server.url("/"));
    EXPECT_TRUE(request->sendText(""));
    // The body came straight from the server, which could only happen if the dead proxy from the
    // environment was never used.
    EXPECT_EQ(text(request->responseBody()), "direct");
}

TEST(CurlHttpRequest, DropsAPartResponseWhenTheExchangeStalls) {
    // Headers and 4 of 100 body bytes, then nothing.
    LoopbackHttpServer server(
        answer("HTTP/1.1 200 OK\r\nContent-Length: 100\r\nX-Part: 1\r\n\r\npart"));
    std::unique_ptr<HttpRequest> request = openedRequest("GET", server.url("/"));
    // With all four timeouts at 1000, the 96 body bytes that never arrive end the exchange as a
    // failure, and the headers and status already received are discarded.
    request->setTimeouts(1000, 1000, 1000, 1000);
    EXPECT_FALSE(request->sendText(""));
    EXPECT_TRUE(request->responseBody().empty());
    EXPECT_EQ(request->allResponseHeaders(), "");
    EXPECT_EQ(request->statusCode(), 0) << "though the status line came";
}

TEST(CurlHttpRequest, FailsAtOnceWhenStoppedBeforeItSends) {
    LoopbackHttpServer server(answer(HttpResponse(200, {}, "body")));
    StopSignal stop;
    // The stop is raised before the send, so no connection is made and the server records no
    // request.
    stop.request();
    std::unique_ptr<HttpRequest> request = openedRequest("GET", server.url("/"));
    request->setStopSignal(&stop);
    EXPECT_FALSE(request->sendText(""));
    EXPECT_TRUE(request->responseBody().empty());
    EXPECT_TRUE(server.requests().empty());
}

// A stopped request must not wait for a name lookup that takes long: the
// worker that made it would hold the program's exit.
TEST(CurlHttpRequest, LeavesAHangingNameLookupBehindWhenStopped) {
    const test::HangingResolver resolver;
    StopSignal stop;
    bool lookedUp = false;
    // The stopper raises the stop only once the resolver reports that a lookup for the hanging
    // domain has begun.
    std::thread stopper([&resolver, &stop, &lookedUp] {
        lookedUp = resolver.waitForLookup();
        stop.request();
    });
    // The timing covers both the send and the destruction of the request, so neither may wait out
    // the hung lookup.
    const auto started = std::chrono::steady_clock::now();
    {
        std::unique_ptr<HttpRequest> request = openedRequest(
            "GET", "http://forum" + std::string(test::HangingResolver::kHangingDomain) + "/x");
        // Timeouts of 60000 are far above the limit checked below, so only the stop can end the
        // send this quickly.
        request->setTimeouts(60000, 60000, 60000, 60000);
        request->setStopSignal(&stop);
        EXPECT_FALSE(request->sendText(""));
        EXPECT_TRUE(request->responseBody().empty());
    }  // the request is gone as well
    const auto took = std::chrono::steady_clock::now() - started;
    stopper.join();
    // lookedUp confirms that the stop arrived during the lookup, not before it began.
    EXPECT_TRUE(lookedUp);
    EXPECT_LT(took, test::HangingResolver::kHangLimit / 2);
}

}  // namespace
}  // namespace zorvik
