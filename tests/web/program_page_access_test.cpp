// The page request as the program makes it: its own HTTP client and the
// cookie store of the run.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "support/loopback_http_server.h"
#include "support/temporary_folder.h"
#include "support/text_printer.h"
#include "web/access_web_page.h"

namespace zorvik {
namespace {

TEST(ProgramPageAccess, CarriesCookiesFromRequestToRequestAndWritesNothingToDisk) {
    test::TemporaryFolder home;
    // Before any thread runs: where a store on disk would go.
    ::setenv("HOME", home.path().c_str(), 1);
    ::setenv("XDG_DATA_HOME", (home.path() / "data").c_str(), 1);
    test::LoopbackHttpServer server([](const test::ReceivedRequest& request) {
        return request.header("Cookie")
                   ? test::HttpResponse(200, {}, "again")
                   : test::HttpResponse(200, {"Set-Cookie: sid=1; Path=/"}, "first");
    });

    EXPECT_EQ(AccessWebPage(Text::fromBytes(server.url("/"))), (ByteSet{'f', 'i', 'r', 's', 't'}));
    PageRequest request;
    request.url = Text::fromBytes(server.url("/"));
    EXPECT_EQ(AccessWebPage(request), (ByteSet{'a', 'g', 'a', 'i', 'n'}));
    EXPECT_EQ(request.cookies, gbk("sid=1;"));

    EXPECT_TRUE(std::filesystem::is_empty(home.path()));
}

// Of 150 pairs whose stored text is 7499 bytes, the longest that is read back
// whole, the Set-Cookie lines of `first` to `last`.
std::vector<std::string> fullHostPairs(int first, int last) {
    std::vector<std::string> lines;
    for (int i = first; i <= last; ++i) {
        const std::string number = std::to_string(10000 + i).substr(1);
        lines.push_back("Set-Cookie: k" + number + "=" + std::string(i == 0 ? 43 : 42, 'v') +
                        "; Path=/");
    }
    return lines;
}

// The 150 pairs as a store gives them.
std::string fullHostList() {
    std::string list;
    for (int i = 0; i < 150; ++i) {
        const std::string number = std::to_string(10000 + i).substr(1);
        list += "k" + number + "=" + std::string(i == 0 ? 43 : 42, 'v') + "; ";
    }
    return list.substr(0, list.size() - 2);
}

// Responses that set cookies, each answering one page request of the program,
// and the Cookie header that the next request carries: each cookie's newest
// value, or none when the newest could not be kept; never an older one. Each
// case has a domain of its own in the run's cookie store ("<n>.1").
TEST(ProgramPageAccess, TheNextRequestCarriesTheNewestValueOfEachCookieOrNone) {
    const std::string big(3800, 'b');
    const std::string huge(7500, 'h');
    const std::string session(66, 's');
    struct Case {
        const char* what;
        std::vector<std::vector<std::string>> responses;  // the Set-Cookie lines of each
        std::optional<std::string> next;                  // the next request's Cookie header
    };
    const Case cases[] = {
        {"a response that overfills the list keeps its own newest pairs",
         {{"Set-Cookie: sid=old; Path=/", "Set-Cookie: token=t1; Path=/",
           "Set-Cookie: state=s1; Path=/"},
          {"Set-Cookie: token=" + big + "; Path=/", "Set-Cookie: state=" + big + "; Path=/",
           "Set-Cookie: sid=new; Path=/"}},
         "sid=new; state=" + big + ";"},
        {"a pair too long to fit alone is the one left out",
         {{"Set-Cookie: sid122=old; Path=/"},
          {"Set-Cookie: sid122=; Path=/", "Set-Cookie: f=" + huge + "; Path=/",
           "Set-Cookie: sid122=" + session + "; Path=/"}},
         "sid122=" + session + ";"},
        {"a newest value that cannot be kept takes the older one along",
         {{"Set-Cookie: sid=old; Path=/", "Set-Cookie: lang=zh; Path=/"},
          {"Set-Cookie: sid=" + huge + "; Path=/"}},
         "lang=zh;"},
        {"an empty newest value takes the older one along",
         {{"Set-Cookie: sid=old; Path=/"}, {"Set-Cookie: sid=; Path=/"}},
         std::nullopt},
        {"names that differ in case name one cookie",
         {{"Set-Cookie: SID=1; Path=/"},
          {"Set-Cookie: sid=2; Path=/"},
          {"Set-Cookie: sid=3; Path=/"}},
         "sid=3;"},
        {"a tab makes another name, as in the merge",
         {{"Set-Cookie: sid=1; Path=/"},
          {"Set-Cookie: \tsid=2; Path=/", "Set-Cookie: sid=3; Path=/"}},
         "sid=3; \tsid=2;"},
        {"a host whose stored text fills the read buffer sends all of it",
         {fullHostPairs(0, 74), fullHostPairs(75, 149)},
         fullHostList() + ";"},
    };
    ASSERT_EQ(fullHostList().size(), 7499u);
    int domain = 21;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::LoopbackHttpServer server(
            [&c](const test::ReceivedRequest& request) {
                const std::size_t number = std::stoul(request.requestLine.substr(5));
                return number < c.responses.size() ? test::HttpResponse(200, c.responses[number])
                                                   : test::HttpResponse(200);
            },
            "127.0." + std::to_string(domain++) + ".1");
        for (std::size_t i = 0; i <= c.responses.size(); ++i) {
            AccessWebPage(Text::fromBytes(server.url("/" + std::to_string(i))));
        }
        const std::vector<test::ReceivedRequest> requests = server.requests();
        ASSERT_EQ(requests.size(), c.responses.size() + 1);
        const std::vector<std::string>& lines = requests.back().headerLines;
        const auto cookie = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
            return line.starts_with("Cookie: ");
        });
        EXPECT_EQ(cookie == lines.end() ? std::nullopt : std::optional(cookie->substr(8)), c.next);
    }
}

}  // namespace
}  // namespace zorvik
