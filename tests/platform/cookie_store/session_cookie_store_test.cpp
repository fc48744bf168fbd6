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

TEST(SessionCookieStore, KeepsCookiesInTheOrderTheirValuesWereLastSet) {
    SessionCookieStore store;
    EXPECT_EQ(read(store, "http://a.b"), std::nullopt);
    EXPECT_TRUE(store.writeCookie("http://a.b", "a", "1"));
    EXPECT_TRUE(store.writeCookie("http://a.b", "b", "2"));
    EXPECT_TRUE(store.writeCookie("http://a.b", "c", "3"));
    EXPECT_TRUE(store.writeCookie("http://a.b", "a", "4"));  // a new value: the newest
    EXPECT_TRUE(store.writeCookie("http://a.b", "b", "2"));  // the same value: stays where it is
    EXPECT_TRUE(store.writeCookie("http://a.b", "A", "5"));  // names keep their case
    EXPECT_EQ(read(store, "http://a.b"), "b=2; c=3; a=4; A=5");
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

// A server that sets a new name on every response never makes the store
// unreadable, and the cookie it set last is always read back.
TEST(SessionCookieStore, StaysReadableWithTheNewestCookieAfterItsTextFillsTheBuffer) {
    SessionCookieStore store;
    for (int i = 0; i < 2000; ++i) {
        const std::string name = "name" + std::to_string(i);
        ASSERT_TRUE(store.writeCookie("http://a.b", name, "value"));
        const std::optional<std::string> text = read(store, "http://a.b");
        ASSERT_TRUE(text.has_value()) << i;
        ASSERT_TRUE(text->ends_with(name + "=value")) << i;
    }
    // full, not emptied: no more than one pair short of the buffer
    EXPECT_GT(read(store, "http://a.b")->size(), kCookieReadSize - 20);
    EXPECT_FALSE(store.writeCookie("http://a.b", "n", std::string(kCookieReadSize - 2, 'v')));
    EXPECT_TRUE(store.writeCookie("http://a.b", "n", std::string(kCookieReadSize - 3, 'v')));
    EXPECT_EQ(read(store, "http://a.b"), "n=" + std::string(kCookieReadSize - 3, 'v'));
}

TEST(SessionCookieStore, KeepsAtMostAHundredHostsDroppingTheOneWrittenLeastRecently) {
    SessionCookieStore store;
    const auto host = [](int i) { return "http://host" + std::to_string(i) + ".b"; };
    for (int i = 0; i < 100; ++i) {
        ASSERT_TRUE(store.writeCookie(host(i), "n", "v"));
    }
    ASSERT_TRUE(store.writeCookie(host(0), "n", "v"));  // written again: now the most recent
    ASSERT_TRUE(store.writeCookie(host(100), "n", "v"));
    EXPECT_EQ(read(store, host(1)), std::nullopt);
    for (const int kept : {0, 2, 99, 100}) {
        EXPECT_EQ(read(store, host(kept)), "n=v") << kept;
    }
    ASSERT_TRUE(store.writeCookie(host(101), "n", "v"));
    EXPECT_EQ(read(store, host(2)), std::nullopt);
    EXPECT_EQ(read(store, host(0)), "n=v");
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
