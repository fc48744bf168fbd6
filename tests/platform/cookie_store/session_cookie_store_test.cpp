#include "platform/cookie_store/session_cookie_store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace zorvik {
namespace {

// The whole text kept for a key; nullopt when the read fails.
std::optional<std::string> read(CookieStore& store, std::string_view key) {
    std::array<char, 7500> buffer{};
    if (!store.readCookies(key, buffer)) {
        return std::nullopt;
    }
    return std::string(buffer.data());
}

TEST(SessionCookieStore, KeepsTheOrderOfFirstWritesAndReplacesValuesInPlace) {
    SessionCookieStore store;
    EXPECT_EQ(read(store, "http://a.b"), std::nullopt);
    EXPECT_TRUE(store.writeCookie("http://a.b", "a", "1"));
    EXPECT_TRUE(store.writeCookie("http://a.b", "b", "2"));
    EXPECT_TRUE(store.writeCookie("http://a.b", "a", "3"));
    EXPECT_TRUE(store.writeCookie("http://a.b", "A", "4"));  // names keep their case
    EXPECT_EQ(read(store, "http://a.b"), "a=3; b=2; A=4");
}

TEST(SessionCookieStore, KeysByHostWhateverTheSchemeCaseAndPort) {
    SessionCookieStore store;
    ASSERT_TRUE(store.writeCookie("https://Forum.A.B:8443/x", "s", "1"));
    ASSERT_TRUE(store.writeCookie("forum.a.b", "t", "2"));
    EXPECT_EQ(read(store, "http://forum.a.b"), "s=1; t=2");
    EXPECT_EQ(read(store, "http://a.b"), std::nullopt);
    EXPECT_EQ(read(store, "http://other.a.b"), std::nullopt);
    EXPECT_FALSE(store.writeCookie("http://", "n", "v"));
}

TEST(SessionCookieStore, TrimsNamesIgnoresEmptyOnesAndKeepsValuesAsGiven) {
    SessionCookieStore store;
    EXPECT_TRUE(store.writeCookie("http://a.b", " b", "2"));
    EXPECT_TRUE(store.writeCookie("http://a.b", "\tb ", " 3 "));
    EXPECT_FALSE(store.writeCookie("http://a.b", " ", "x"));
    EXPECT_FALSE(store.writeCookie("http://a.b", "", "x"));
    EXPECT_TRUE(store.writeCookie("http://a.b", "\xD6\xD0", "\xCE\xC4"));
    EXPECT_TRUE(store.writeCookie("http://a.b", "e", ""));
    EXPECT_EQ(read(store, "http://a.b"), "b= 3 ; \xD6\xD0=\xCE\xC4; e=");
}

TEST(SessionCookieStore, ReadsOnlyWhenTheTextAndItsZeroByteFit) {
    SessionCookieStore store;
    ASSERT_TRUE(store.writeCookie("http://a.b", "name", "value"));  // 10 bytes
    std::array<char, 11> exact{};
    EXPECT_TRUE(store.readCookies("http://a.b", exact));
    EXPECT_EQ(std::string(exact.data()), "name=value");
    std::array<char, 10> tooSmall{};
    EXPECT_FALSE(store.readCookies("http://a.b", tooSmall));
}

TEST(SessionCookieStore, TakesWritesAndReadsFromSeveralThreadsAtOnce) {
    SessionCookieStore store;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&store, t] {
            const std::string prefix = "t" + std::to_string(t) + "-";
            for (int i = 0; i < 50; ++i) {
                EXPECT_TRUE(store.writeCookie("http://shared.b", prefix + std::to_string(i), "v"));
                read(store, "http://shared.b");
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    const std::optional<std::string> all = read(store, "http://shared.b");
    ASSERT_TRUE(all.has_value());
    EXPECT_EQ(std::count(all->begin(), all->end(), '='), 200);
}

}  // namespace
}  // namespace zorvik
