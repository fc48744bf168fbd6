// The order of the calls a page request makes on its HTTP request, and the
// values it passes, seen through a request that records them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/cookie_store/session_cookie_store.h"
#include "support/text_printer.h"
#include "web/access_web_page.h"

namespace zorvik {
namespace {

using ::testing::ElementsAre;

// Stands in for the HTTP request and appends each call, with its arguments, as one string to the
// caller's vector. Every bool method returns true, so the page request never takes a failure path.
// The response is always the body "ok", the headers "X-A: 1" and status 200.
class RecordingHttpRequest final : public HttpRequest {
public:
    // Holds a reference, so the vector must outlive the request.
    explicit RecordingHttpRequest(std::vector<std::string>& calls) : m_calls(calls) {}

    void setTimeouts(int resolveMs, int connectMs, int sendMs, int receiveMs) override {
        record("setTimeouts " + std::to_string(resolveMs) + " " + std::to_string(connectMs) + " " +
               std::to_string(sendMs) + " " + std::to_string(receiveMs));
    }
    bool setProxy(std::string_view proxy) override { return record("setProxy ", proxy); }
    bool setProxyCredentials(std::string_view user, std::string_view password,
                             std::string_view extra) override {
        return record("setProxyCredentials " + std::string(user) + " " + std::string(password) +
                      " " + std::string(extra));
    }
    bool open(std::string_view method, std::string_view url) override {
        return record("open " + std::string(method) + " " + std::string(url));
    }
    void disableRedirects() override { record("disableRedirects"); }
    bool setRequestHeader(std::string_view name, std::string_view value) override {
        return record("header " + std::string(name) + "|" + std::string(value));
    }
    // Not recorded, so it never appears in the expected call lists.
    void setStopSignal(const StopSignal*) override {}
    bool sendText(std::string_view text) override { return record("sendText ", text); }
    bool sendBytes(std::span<const std::uint8_t> bytes) override {
        // The bytes are read as chars together with their size, so a zero byte among them stays in
        // the record.
        return record("sendBytes ", {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
    }
    ByteSet responseBody() const override { return {'o', 'k'}; }
    std::string allResponseHeaders() const override { return "X-A: 1"; }
    int statusCode() const override { return 200; }

private:
    bool record(const std::string& call, std::string_view argument = {}) {
        m_calls.push_back(call + std::string(argument));
        return true;
    }

    std::vector<std::string>& m_calls;
};

class PageRequestStepsTest : public ::testing::Test {
protected:
    // The factory makes a new recorder for each HTTP request, and every recorder writes into the
    // local list; the body check confirms that the recorder's response reached the caller.
    std::vector<std::string> run(PageRequest& request) {
        std::vector<std::string> calls;
        const ByteSet body = AccessWebPage(
            request, m_store, [&calls] { return std::make_unique<RecordingHttpRequest>(calls); });
        EXPECT_EQ(body, (ByteSet{'o', 'k'}));
        return calls;
    }

    // Lives for one test, so a cookie written into it beforehand is sent with that test's
    // requests.
    SessionCookieStore m_store;
};

TEST_F(PageRequestStepsTest, SetsUpTheConnectionBeforeTheHeadersAndSendsLast) {
    ASSERT_TRUE(m_store.writeCookie("http://a.b", "s", "1"));
    PageRequest request;
    request.url = gbk("www.a.b/p");
    // Method 2 is sent as POST.
    request.method = 2;
    request.postText = gbk("body");
    // The headers are split at the CRLF and each at its colon; the expected calls keep the blank
    // after the colon as part of the value.
    request.headers = gbk("X-One: 1\r\nX-Two: 2");
    request.noRedirect = 1;
    request.timeout = 30;
    request.proxy = gbk("proxy:3128");
    request.proxyUser = gbk("u");
    request.proxyPassword = gbk("p");
    request.proxyExtra = gbk("x");
    EXPECT_THAT(
        run(request),
        ElementsAre("setTimeouts 30000 30000 30000 30000", "setProxy proxy:3128",
                    "setProxyCredentials u p x", "open POST http://www.a.b/p", "disableRedirects",
                    "header Cookie|s=1;", "header X-One| 1", "header X-Two| 2", "sendText body"));
    // The response headers are written back into the request itself.
    EXPECT_EQ(request.responseHeaders, gbk("X-A: 1"));
}

TEST_F(PageRequestStepsTest, TurnsTheTimeoutIntoMillisecondsForAllFourTimeouts) {
    // A timeout of zero or less becomes 15000 ms, and any other timeout is seconds times 1000. So
    // 30 gives 30000, while 2147484 seconds would be 2147484000 ms, which exceeds 2147483647 and
    // is capped there.
    const std::pair<std::int32_t, int> cases[] = {
        {0, 15000},
        {-5, 15000},
        {1, 1000},
        {2, 2000},
        {30, 30000},
        {2147483, 2147483000},
        {2147484, 2147483647},  // beyond 32 bits: as much as they hold
    };
    for (const auto& [timeout, milliseconds] : cases) {
        PageRequest request;
        request.url = gbk("a.b");
        request.timeout = timeout;
        const std::string ms = std::to_string(milliseconds);
        EXPECT_EQ(run(request).front(), "setTimeouts " + ms + " " + ms + " " + ms + " " + ms)
            << timeout;
    }
}

// Credentials are set only when both a proxy and a user are given; a password alone with a proxy
// is not enough.
TEST_F(PageRequestStepsTest, SetsNoProxyCredentialsWithoutAUserOrWithoutAProxy) {
    PageRequest noUser;
    noUser.url = gbk("a.b");
    noUser.proxy = gbk("proxy:3128");
    noUser.proxyPassword = gbk("p");
    EXPECT_THAT(run(noUser), ::testing::Contains("setProxy proxy:3128"));
    EXPECT_THAT(run(noUser),
                ::testing::Not(::testing::Contains(::testing::StartsWith("setProxyC"))));

    PageRequest noProxy;
    noProxy.url = gbk("a.b");
    noProxy.proxyUser = gbk("u");
    // Without a proxy neither call is made, even when a user is given.
    EXPECT_THAT(run(noProxy),
                ::testing::Not(::testing::Contains(::testing::StartsWith("setProxy"))));
}

TEST_F(PageRequestStepsTest, SendsBytesInPlaceOfTextWhenThereAreAny) {
    PageRequest request;
    request.url = gbk("a.b");
    request.postText = gbk("text");
    request.postBytes = {'b', 0, 'y'};
    // Non-empty postBytes take precedence over postText; the expected string is built with its
    // length so that the zero byte is counted.
    EXPECT_EQ(run(request).back(), std::string("sendBytes b\0y", 13));
}

}  // namespace
}  // namespace zorvik
