// The page request as the program makes it: its own HTTP client and the
// cookie store of the run.
#include <gtest/gtest.h>
#include <stdlib.h>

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

}  // namespace
}  // namespace zorvik
