#include "web/access_web_page.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/cookie_store/session_cookie_store.h"
#include "platform/http/curl_http_request.h"
#include "support/loopback_http_server.h"
#include "support/text_printer.h"
#include "web/stored_cookies.h"

namespace zorvik {
namespace {

using test::HttpResponse;
using test::LoopbackHttpServer;
using test::ReceivedRequest;
using ::testing::ElementsAre;

// Takes the bytes as they are, with no code page conversion.
Text text(std::string_view bytes) {
    return Text::fromBytes(bytes);
}

ByteSet bytes(std::string_view text) {
    return ByteSet(text.begin(), text.end());
}

// Every request gets the same response, copied into the handler.
LoopbackHttpServer::Handler answer(std::string response) {
    return [response](const ReceivedRequest&) { return response; };
}

// Keeps the connection open with no answer, so the client waits until its time-out or a stop.
LoopbackHttpServer::Handler neverAnswer() {
    return [](const ReceivedRequest&) { return std::nullopt; };
}

// Every request goes through the real HTTP client and a cookie store of its
// own.
class AccessWebPageTest : public ::testing::Test {
protected:
    ByteSet access(PageRequest& request, const StopSignal* stop = nullptr) {
        // The factory is CurlHttpRequest::create, so every exchange goes over real sockets.
        return AccessWebPage(request, m_store, &CurlHttpRequest::create, stop);
    }
    ByteSet get(const std::string& url) {
        PageRequest request;
        request.url = text(url);
        return access(request);
    }
    // The cookie list kept for the domain of the loopback servers, "0.1".
    Text storedForLoopback() { return ReadStoredCookies(m_store, text("0.1")); }

    SessionCookieStore m_store;
};

TEST_F(AccessWebPageTest, SendsTheCookieHeaderFirstThenTheDefaultHeaderLines) {
    LoopbackHttpServer server(answer(HttpResponse(200, {}, "page body")));
    // A cookie stored for the loopback domain is sent even though the request names none, and it
    // is merged into request.cookies.
    ASSERT_TRUE(m_store.writeCookie("http://0.1", "sid", "s1"));
    PageRequest request;
    request.url = text(server.url("/forum-7-1.html"));

    EXPECT_EQ(access(request), bytes("page body"));

    const std::vector<ReceivedRequest> received = server.requests();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].requestLine, "GET /forum-7-1.html HTTP/1.1");
    // The order shows Cookie right after Host, then a Referer equal to the page's own URL, then
    // the default lines.
    EXPECT_THAT(
        received[0].headerLines,
        ElementsAre(
            "Host: " + server.authority(), "Cookie: sid=s1;",
            "Referer: " + server.url("/forum-7-1.html"), "Accept-Language: zh-cn",
            "User-Agent: Mozilla/4.0 (compatible; MSIE 8.0; Windows NT 5.1)",
            "Accept: image/jpeg, application/x-ms-application, image/gif, application/xaml+xml, "
            "image/pjpeg, application/x-ms-xbap, application/x-shockwave-flash, "
            "application/vnd.ms-excel, application/vnd.ms-powerpoint, application/msword, */*",
            "Content-Type: application/x-www-form-urlencoded"));
    EXPECT_EQ(received[0].body, "");
    EXPECT_EQ(DefaultHeaderBlock().length(), 369);
    // request.headers is filled in with a Referer line for the URL, followed by the default block.
    EXPECT_EQ(request.headers, "Referer: "_t + request.url + DefaultHeaderBlock());
    // The cookie list comes back with a trailing ";".
    EXPECT_EQ(request.cookies, text("sid=s1;"));
}

TEST_F(AccessWebPageTest, SendsTheCallersHeaderLinesAsTheyStandAndNoDefaultLine) {
    LoopbackHttpServer server(answer(HttpResponse(200)));
    PageRequest request;
    request.url = text(server.url("/x"));
    request.headers = text("X-One: 1");
    access(request);
    request.headers =
        text("Referer: http://a.b:8080/x\r\nX-Empty:\r\nno colon here\r\nX-Tight:v\r\n\r\n");
    access(request);

    const std::vector<ReceivedRequest> received = server.requests();
    ASSERT_EQ(received.size(), 2u);
    // With caller headers, no default line and no Referer are added.
    EXPECT_THAT(received[0].headerLines, ElementsAre("Host: " + server.authority(), "X-One: 1"));
    EXPECT_THAT(received[1].headerLines,
                ElementsAre("Host: " + server.authority(), "Referer: http://a.b:8080/x",
                            "X-Empty:", "X-Tight: v"));
}

TEST_F(AccessWebPageTest, RefusesHeadersWhoseNameOrValueHoldsALineBreak) {
    LoopbackHttpServer server(answer(HttpResponse(200)));
    // A cookie value that came from the network with a bare CR in it.
    ASSERT_TRUE(m_store.writeCookie("http://0.1", "sid", "x\rX-Injected: 1"));
    PageRequest request;
    request.url = text(server.url("/x"));
    // A CR or LF inside a name or value drops that header. The stored cookie holding a CR is
    // dropped too, so only Host and X-Good are sent.
    request.headers = text("X-Bad: a\nX-Smuggled: 1\r\nX\rY: 2\r\nX-Good: 1");
    access(request);

    const std::vector<ReceivedRequest> received = server.requests();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_THAT(received[0].headerNames(), ElementsAre("Host", "X-Good"));
}

TEST_F(AccessWebPageTest, SendsABodyWithGetOrPostBytesBeforeText) {
    LoopbackHttpServer server(answer(HttpResponse(200)));
    // A body holding a zero byte shows that bodies are sent by length.
    const std::string withZero("a\0b", 3);
    PageRequest getWithBody;
    getWithBody.url = text(server.url("/get"));
    getWithBody.postBytes = bytes(withZero);
    access(getWithBody);
    PageRequest postText;
    postText.url = text(server.url("/post-text"));
    // Methods 1 and 7 both give POST, and the default gives GET.
    postText.method = 1;
    postText.postText = text("q=\xD6\xD0");
    access(postText);
    PageRequest postBytes;
    postBytes.url = text(server.url("/post-bytes"));
    postBytes.method = 7;
    postBytes.postText = text("ignored");
    // When both bodies are set, postBytes is the one sent.
    postBytes.postBytes = bytes(withZero);
    access(postBytes);
    PageRequest emptyPost;
    emptyPost.url = text(server.url("/empty"));
    emptyPost.method = 1;
    access(emptyPost);

    const std::vector<ReceivedRequest> received = server.requests();
    ASSERT_EQ(received.size(), 4u);
    EXPECT_EQ(received[0].requestLine, "GET /get HTTP/1.1");
    EXPECT_EQ(received[0].body, withZero);
    EXPECT_EQ(received[1].requestLine, "POST /post-text HTTP/1.1");
    EXPECT_EQ(received[1].body, "q=\xD6\xD0");
    EXPECT_EQ(received[2].requestLine, "POST /post-bytes HTTP/1.1");
    EXPECT_EQ(received[2].body, withZero);
    EXPECT_EQ(received[3].requestLine, "POST /empty HTTP/1.1");
    // A POST with no body still sends Content-Length 0.
    EXPECT_EQ(received[3].header("Content-Length"), "0");
    for (const ReceivedRequest& each : received) {
        // the one Content-Type line is the default header's, not libcurl's
        EXPECT_EQ(each.header("Content-Type"), "application/x-www-form-urlencoded");
        // None of the four requests carries an Expect line.
        EXPECT_EQ(each.header("Expect"), std::nullopt);
    }
}

TEST_F(AccessWebPageTest, PutsHttpInFrontOfAnAddressThatDoesNotBeginWithIt) {
    LoopbackHttpServer server(answer(HttpResponse(200, {}, "ok")));
    PageRequest request;
    request.url = text(server.authority() + "/x");
    EXPECT_EQ(access(request), bytes("ok"));
    // The normalised URL is written back into request.url and used as the Referer.
    EXPECT_EQ(request.url, text(server.url("/x")));
    EXPECT_EQ(server.requests().at(0).header("Referer"), server.url("/x"));

    PageRequest capitals;
    capitals.url = text("HTTP://" + server.authority() + "/x");
    EXPECT_EQ(access(capitals), ByteSet());
    EXPECT_EQ(capitals.url, text("http://HTTP://" + server.authority() + "/x"));
}

LoopbackHttpServer::Handler redirectingServer() {
    return [](const ReceivedRequest& request) -> std::optional<std::string> {
        if (request.requestLine.starts_with("GET /old ")) {
            // The extra blanks around "/new" come back trimmed in redirectTarget.
            return HttpResponse(302, {"Location:  /new ", "X-From: old"}, "moved");
        }
        return HttpResponse(200, {"X-From: new"}, "new page");
    };
}

TEST_F(AccessWebPageTest, FollowsRedirectsAndReportsTheFinalResponse) {
    LoopbackHttpServer server(redirectingServer());
    PageRequest request;
    request.url = text(server.url("/old"));
    EXPECT_EQ(access(request), bytes("new page"));
    EXPECT_EQ(server.requests().size(), 2u);
    // With redirects followed, responseHeaders holds the final response's header lines without the
    // status line, joined by CRLF.
    EXPECT_EQ(request.responseHeaders, text("X-From: new\r\nContent-Length: 8"));
    EXPECT_EQ(request.redirectTarget, request.responseHeaders);  // no Location line
}

TEST_F(AccessWebPageTest, ReturnsTheRedirectResponseWhenRedirectsAreOff) {
    LoopbackHttpServer server(redirectingServer());
    PageRequest request;
    request.url = text(server.url("/old"));
    request.noRedirect = 1;
    EXPECT_EQ(access(request), bytes("moved"));
    EXPECT_EQ(server.requests().size(), 1u);
    // Without following the redirect, the target is the Location value with its blanks trimmed.
    EXPECT_EQ(request.redirectTarget, text("/new"));
    EXPECT_EQ(request.responseHeaders,
              text("Location:  /new \r\nX-From: old\r\nContent-Length: 5"));
}

TEST_F(AccessWebPageTest, TakesTheRedirectTargetFromTheLastLocationLineInExactCase) {
    struct Case {
        std::vector<std::string> headerLines;
        const char* onEntry;
        const char* target;  // null: the whole response header text
    };
    // The last Location wins, and a lower-case "location" is not read. With no usable Location, an
    // empty redirectTarget is filled with the whole response header text, while a non-empty one is
    // kept.
    const Case cases[] = {
        {{"Location: /first", "Location: /second"}, "", "/second"},
        {{"location: /lower"}, "", nullptr},
        {{"Location:"}, "", nullptr},
        {{"X-Other: 1"}, "kept", "kept"},
        {{"X-Location: /not-at-start"}, "", nullptr},
    };
    for (const Case& c : cases) {
        LoopbackHttpServer server(answer(HttpResponse(404, c.headerLines, "not found")));
        PageRequest request;
        request.url = text(server.url("/x"));
        request.redirectTarget = text(c.onEntry);
        EXPECT_EQ(access(request), bytes("not found"));  // an error status is no failure
        EXPECT_EQ(request.redirectTarget, c.target ? text(c.target) : request.responseHeaders)
            << c.headerLines.front();
    }
}

TEST_F(AccessWebPageTest, CollectsTheFirstPairOfEveryCookieSettingLine) {
    LoopbackHttpServer server(answer(HttpResponse(200, {
                                                           "Set-Cookie: a=1; Path=/",
                                                           "set-cookie: lower=1; Path=/",
                                                           "Set-Cookie: b=2; HttpOnly",
                                                           "Set-Cookie: bare=3",
                                                           "X-Note: Set-Cookie",
                                                       })));
    PageRequest request;
    request.url = text(server.url("/x"));
    request.cookies = text("x=0");
    access(request);
    // Neither the lower-case line nor the line without ";" contributes a pair; each leaves only an
    // empty item.
    EXPECT_EQ(request.returnedCookies, text("a=1; b=2; ; ;"));
    // Returned pairs follow the caller's pairs. The stored list has no trailing ";".
    EXPECT_EQ(request.cookies, text("x=0; a=1; b=2;"));
    EXPECT_EQ(storedForLoopback(), text("x=0; a=1; b=2"));
}

// Header values in UTF-8, and line breaks that stand alone: every line and
// every ";" counts, and no cookie value takes a line break along, so the next
// request still carries the cookies.
TEST_F(AccessWebPageTest, CutsConvertedResponseHeadersAtEveryLineBreak) {
    struct Case {
        std::vector<std::string> headerLines;
        const char* redirectTarget;  // null: the whole response header text
        const char* returnedCookies;
        std::optional<std::string> nextCookieHeader;
    };
    // A pair is taken only up to a ";" on the same line piece. So a pair cut off by a lone CR or
    // LF, or lacking ";", leaves an empty item and never reaches the next request's Cookie line.
    // Converted UTF-8 values are kept as code page 936 bytes.
    const Case cases[] = {
        {{"X-Name: 中", "Location: /next"}, "/next", "", std::nullopt},
        {{"Set-Cookie: nick=张; path=/"}, nullptr, "nick=\xD5\xC5;", "nick=\xD5\xC5;"},
        {{"Set-Cookie: nick=张", "Set-Cookie: sid=abc; path=/"}, nullptr, "; sid=abc;", "sid=abc;"},
        {{"Set-Cookie: x=y\r;", "Set-Cookie: sid=abc; path=/"}, nullptr, "; sid=abc;", "sid=abc;"},
        {{"Set-Cookie: a=1\nSet-Cookie: b=2; path=/"}, nullptr, "; b=2;", "b=2;"},
        {{"Set-Cookie: price=€; path=/", "X-Unit: €", "Location: /euro"},
         "/euro",
         "price=\x80;",
         "price=\x80;"},
        {{"X-Name: 中\rLocation: /after-cr", "Set-Cookie: c=3\r; path=/"},
         "/after-cr",
         ";",
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.headerLines.front());
        // Each row gets a store of its own, so cookies from one row never reach the next.
        SessionCookieStore store;
        LoopbackHttpServer server([&c](const ReceivedRequest& request) {
            return request.requestLine.starts_with("GET /first ")
                       ? HttpResponse(200, c.headerLines, "first")
                       : HttpResponse(200, {}, "next");
        });
        PageRequest request;
        request.url = text(server.url("/first"));
        request.noRedirect = 1;
        AccessWebPage(request, store, &CurlHttpRequest::create);
        EXPECT_EQ(request.redirectTarget,
                  c.redirectTarget ? text(c.redirectTarget) : request.responseHeaders);
        EXPECT_EQ(request.returnedCookies, text(c.returnedCookies));

        PageRequest next;
        next.url = text(server.url("/next"));
        EXPECT_EQ(AccessWebPage(next, store, &CurlHttpRequest::create), bytes("next"));
        // The second request's Cookie line shows what the store kept from the first exchange.
        EXPECT_EQ(server.requests().at(1).header("Cookie"), c.nextCookieHeader);
    }
}

TEST_F(AccessWebPageTest, CarriesCookiesToOtherHostsOfTheSameLastTwoLabels) {
    // 127.0.0.1 and 127.1.0.1 share the domain "0.1"; 127.0.0.2 is "0.2".
    LoopbackHttpServer setter(answer(HttpResponse(200, {"Set-Cookie: sid=abc; Path=/"})));
    LoopbackHttpServer sameDomain(answer(HttpResponse(200, {"Set-Cookie: sid=new; Path=/"})),
                                  "127.1.0.1");
    LoopbackHttpServer otherDomain(answer(HttpResponse(200)), "127.0.0.2");

    get(setter.url("/login"));
    get(sameDomain.url("/a"));
    PageRequest mine;
    mine.url = text(sameDomain.url("/b"));
    // The caller's sid is sent in place of the stored one, yet the store then takes the server's
    // sid=new.
    mine.cookies = text("sid=mine; lang=zh");
    access(mine);
    get(otherDomain.url("/c"));

    // The setter's request came first, while the store was still empty.
    EXPECT_EQ(setter.requests().at(0).header("Cookie"), std::nullopt);
    const std::vector<ReceivedRequest> same = sameDomain.requests();
    ASSERT_EQ(same.size(), 2u);
    EXPECT_EQ(same[0].header("Cookie"), "sid=abc;");
    EXPECT_EQ(same[1].header("Cookie"), "sid=mine; lang=zh;");  // the caller's pair wins
    EXPECT_EQ(mine.cookies, text("sid=new; lang=zh;"));         // the returned pair wins
    EXPECT_EQ(storedForLoopback(), text("sid=new; lang=zh"));
    EXPECT_EQ(otherDomain.requests().at(0).header("Cookie"), std::nullopt);
}

TEST_F(AccessWebPageTest, GoesThroughAProxyWithItsCredentials) {
    LoopbackHttpServer proxy(answer(HttpResponse(200, {}, "via proxy")));
    PageRequest request;
    request.url = text("http://forum.invalid/forum-2-1.html");
    // The exchange goes to the proxy, which receives the absolute URL in its request line.
    request.proxy = text(proxy.authority());
    request.proxyUser = text("user");
    request.proxyPassword = text("secret");
    // proxyExtra appears in no header the proxy receives.
    request.proxyExtra = text("unused");
    EXPECT_EQ(access(request), bytes("via proxy"));

    PageRequest withoutUser;
    withoutUser.url = text("http://forum.invalid/x");
    withoutUser.proxy = text(proxy.authority());
    // A password with no user name sends no Proxy-Authorization.
    withoutUser.proxyPassword = text("secret");
    access(withoutUser);

    const std::vector<ReceivedRequest> received = proxy.requests();
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].requestLine, "GET http://forum.invalid/forum-2-1.html HTTP/1.1");
    EXPECT_EQ(received[0].header("Proxy-Authorization"), "Basic dXNlcjpzZWNyZXQ=");
    EXPECT_THAT(received[0].headerNames(),
                ElementsAre("Host", "Proxy-Authorization", "Referer", "Accept-Language",
                            "User-Agent", "Accept", "Content-Type"));
    EXPECT_EQ(received[1].header("Proxy-Authorization"), std::nullopt);
}

TEST_F(AccessWebPageTest, GivesUpOnAServerThatNeverAnswersAndStillStoresTheCookies) {
    LoopbackHttpServer server(neverAnswer());
    PageRequest request;
    request.url = text(server.url("/slow"));
    // A short time-out ends the wait for the server that never answers.
    request.timeout = 2;
    request.cookies = text("k=v");
    request.redirectTarget = text("");
    EXPECT_EQ(access(request), ByteSet());
    EXPECT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(request.responseHeaders, Text());
    EXPECT_EQ(request.returnedCookies, Text());
    EXPECT_EQ(request.redirectTarget, Text());
    // Even with no response, the caller's cookies are stored.
    EXPECT_EQ(storedForLoopback(), text("k=v"));
}

TEST_F(AccessWebPageTest, GivesAnEmptyResultWhenTheConnectionIsRefused) {
    PageRequest request;
    // Nothing listens on that port, so the connection is refused.
    request.url = text("http://127.0.0.1:" + std::to_string(test::UnusedLoopbackPort()) + "/");
    request.cookies = text("k=v");
    EXPECT_EQ(access(request), ByteSet());
    EXPECT_EQ(request.responseHeaders, Text());
    EXPECT_EQ(storedForLoopback(), text("k=v"));
}

// The stopped request stores nothing: what it read before the stop must not
// take the place of what a later request has stored since.
TEST_F(AccessWebPageTest, StopsAnExchangeInFlightWhenAnotherThreadAsksAndStoresNothing) {
    LoopbackHttpServer server(neverAnswer());
    ASSERT_TRUE(m_store.writeCookie("http://0.1", "sid", "old"));
    PageRequest request;
    request.url = text(server.url("/slow"));
    request.timeout = 60;
    request.cookies = text("k=v");
    StopSignal stop;
    // The stopper waits until the server has recorded the request, then stores a newer sid before
    // asking for the stop. A write by the stopped request would therefore show up in place of
    // sid=new.
    std::thread stopper([this, &stop, &server] {
        while (server.requests().empty()) {  // in flight: sent, waiting for the answer
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        m_store.writeCookie("http://0.1", "sid", "new");
        stop.request();
    });
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(access(request, &stop), ByteSet());
    const auto took = std::chrono::steady_clock::now() - started;
    stopper.join();
    EXPECT_LT(took, std::chrono::seconds(30));  // long before the request's own time-out
    EXPECT_EQ(server.requests().size(), 1u);
    // The request went out with the stored sid in front of the caller's pair.
    EXPECT_EQ(server.requests().at(0).header("Cookie"), "sid=old; k=v;");
    EXPECT_EQ(request.responseHeaders, Text());
    // Neither k=v nor the old sid is written back; the store keeps only the later write.
    EXPECT_EQ(storedForLoopback(), text("sid=new"));
}

// The body comes back as from AccessWebPage; the page failed when the
// exchange did or the status is 400 or above.
TEST_F(AccessWebPageTest, TellsWhetherThePageFailed) {
    struct Case {
        const char* what;
        std::optional<std::string> response;  // nullopt: never answers
        int noRedirect;
        const char* body;
        bool failed;
    };
    // 399 counts as success and 400 as failure. An unfollowed 302 is success. A body cut short
    // gives an empty body and failure.
    const Case cases[] = {
        {"200", HttpResponse(200, {}, "page"), 0, "page", false},
        {"302 not followed", HttpResponse(302, {"Location: /elsewhere"}, "moved"), 1, "moved",
         false},
        {"399", HttpResponse(399, {}, "odd"), 0, "odd", false},
        {"400", HttpResponse(400, {}, "bad"), 0, "bad", true},
        {"404", HttpResponse(404, {}, "not found"), 0, "not found", true},
        {"500", HttpResponse(500, {}, "error"), 0, "error", true},
        {"the connection cut in the body",
         "HTTP/1.1 200 OK\r\nContent-Length: 100\r\nConnection: close\r\n\r\nshort", 0, "", true},
        {"no answer within the time-out", std::nullopt, 0, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // c.response is captured by reference, and each server is destroyed before the next row
        // starts.
        LoopbackHttpServer server([&c](const ReceivedRequest&) { return c.response; });
        PageRequest request;
        request.url = text(server.url("/x"));
        request.noRedirect = c.noRedirect;
        // A one-unit time-out keeps the never-answering row short.
        request.timeout = 1;
        const FetchedPage page = FetchWebPage(request, m_store, &CurlHttpRequest::create);
        EXPECT_EQ(page.body, bytes(c.body));
        EXPECT_EQ(page.failed, c.failed);
    }

    PageRequest refused;
    refused.url = text("http://127.0.0.1:" + std::to_string(test::UnusedLoopbackPort()) + "/");
    EXPECT_TRUE(FetchWebPage(refused, m_store, &CurlHttpRequest::create).failed);
    PageRequest noRequest;
    noRequest.url = text("a.b/x");
    // A factory that makes no request counts as a failed page.
    EXPECT_TRUE(FetchWebPage(noRequest, m_store, [] { return nullptr; }).failed);
}

TEST_F(AccessWebPageTest, DoesNothingButNormaliseWhenNoRequestCanBeMade) {
    PageRequest request;
    request.url = text("a.b/x");
    request.cookies = text("k=v");
    const ByteSet result = AccessWebPage(request, m_store, [] { return nullptr; });
    EXPECT_EQ(result, ByteSet());
    EXPECT_EQ(request.url, text("http://a.b/x"));
    EXPECT_EQ(request.cookies, text("k=v"));
    EXPECT_EQ(request.headers, Text());
    EXPECT_EQ(request.redirectTarget, Text());
    EXPECT_EQ(ReadStoredCookies(m_store, text("a.b")), Text());
}

}  // namespace
}  // namespace zorvik
