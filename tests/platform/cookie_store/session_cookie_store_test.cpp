#include "platform/cookie_store/session_cookie_store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "support/cookie_draws.h"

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
    EXPECT_TRUE(store.writeCookie("http://a.b", "A", "5"));  // a's, spelled anew
    EXPECT_EQ(read(store, "http://a.b"), "b=2; c=3; A=5");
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

// Names as cookie lists take them: without the blanks at their ends, a tab
// being part of the name, and one cookie's whatever the case of their ASCII
// letters, kept in the spelling written last.
TEST(SessionCookieStore, TakesNamesAsCookieListsDoAndKeepsValuesAsGiven) {
    SessionCookieStore store;
    EXPECT_TRUE(store.writeCookie("http://a.b", " b", "2"));
    EXPECT_TRUE(store.writeCookie("http://a.b", "\tb ", " 3 "));
    EXPECT_FALSE(store.writeCookie("http://a.b", " ", "x"));
    EXPECT_FALSE(store.writeCookie("http://a.b", "", "x"));
    EXPECT_FALSE(store.writeCookie("http://a.b", "\xA1\xA1", "x"));
    EXPECT_TRUE(store.writeCookie("http://a.b", "\xD6\xD0", "\xCE\xC4"));
    EXPECT_TRUE(store.writeCookie("http://a.b", "e", ""));
    EXPECT_TRUE(store.writeCookie("http://a.b", "\xA1\xA1 B", "4"));
    EXPECT_EQ(read(store, "http://a.b"), "\tb= 3 ; \xD6\xD0=\xCE\xC4; e=; B=4");
    EXPECT_TRUE(store.writeCookie("http://a.b", "SID", "1"));
    EXPECT_TRUE(store.writeCookie("http://a.b", "sid", "2"));
    EXPECT_TRUE(store.writeCookie("http://a.b", "Sid", "2"));  // the same value: spelled anew
    EXPECT_EQ(read(store, "http://a.b"), "\tb= 3 ; \xD6\xD0=\xCE\xC4; e=; B=4; Sid=2");
}

TEST(SessionCookieStore, ForgetsACookieWhateverTheSpellingOfItsName) {
    SessionCookieStore store;
    ASSERT_TRUE(store.writeCookie("http://a.b", "sid", "1"));
    ASSERT_TRUE(store.writeCookie("http://a.b", "lang", "zh"));
    EXPECT_TRUE(store.forgetCookie("https://A.B/x", " SID\xA1\xA1"));
    EXPECT_EQ(read(store, "http://a.b"), "lang=zh");
    EXPECT_TRUE(store.forgetCookie("http://a.b", "\tlang"));  // another cookie's name
    EXPECT_TRUE(store.forgetCookie("http://c.d", "lang"));    // another host
    EXPECT_EQ(read(store, "http://a.b"), "lang=zh");
    EXPECT_TRUE(store.forgetCookie("http://a.b", "LANG"));
    EXPECT_EQ(read(store, "http://a.b"), std::nullopt);
    EXPECT_TRUE(store.writeCookie("http://a.b", "sid", "2"));
    EXPECT_EQ(read(store, "http://a.b"), "sid=2");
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

// Whatever was written and forgotten, a read gives for each cookie at most one
// value: the one written last, unless it was forgotten or pushed out since.
// The writes are drawn from a fixed seed: one cookie's names in other
// spellings, values from empty to longer than the host's text may be, and
// fresh names that fill the text.
TEST(SessionCookieStore, GivesForEveryCookieTheValueWrittenLastOrNone) {
    test::CookieDraws draws(22);
    SessionCookieStore store;
    std::map<std::string, std::optional<std::string>> last;  // nullopt: forgotten
    for (int step = 1; step <= 3000; ++step) {
        const std::string name = draws.name("n" + std::to_string(step));
        if (draws.below(10) == 0) {
            ASSERT_TRUE(store.forgetCookie("http://a.b", name));
            last[test::CookieOf(name)] = std::nullopt;
        } else if (const std::string value = draws.value(std::to_string(step));
                   store.writeCookie("http://a.b", name, value)) {
            last[test::CookieOf(name)] = value;
        }
        const auto pairs = test::PairsByCookie(read(store, "http://a.b").value_or(""));
        for (const auto& [cookie, value] : pairs) {
            ASSERT_EQ(pairs.count(cookie), 1u) << "step " << step << ", cookie " << cookie;
            ASSERT_EQ(std::optional(value), last[cookie])
                << "step " << step << ", cookie " << cookie;
        }
    }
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
