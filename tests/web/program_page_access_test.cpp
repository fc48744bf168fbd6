// The page request as the program makes it: its own HTTP client and its own
// cookie store in the user's data folder.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include "support/loopback_http_server.h"
#include "support/temporary_folder.h"
#include "support/text_printer.h"
#include "web/access_web_page.h"

namespace zorvik {
namespace {

TEST(ProgramPageAccess, KeepsCookiesInAPrivateStoreInTheDataFolder) {
    test::TemporaryFolder dataHome;
    // Before any thread runs: the store's location is read from here.
    ::setenv("XDG_DATA_HOME", dataHome.path().c_str(), 1);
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

    const std::filesystem::path folder = dataHome.path() / "zorvik-search";
    EXPECT_EQ(test::PermissionBits(folder), 0700u);
    EXPECT_EQ(test::PermissionBits(folder / "cookies.sqlite"), 0600u);
}

}  // namespace
}  // namespace zorvik
