#include "web/stored_cookies.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "platform/cookie_store/session_cookie_store.h"
#include "support/cookie_draws.h"
#include "support/text_printer.h"
#include "web/cookie_list.h"

namespace zorvik {
namespace {

using Write = std::tuple<std::string, std::string, std::string>;

// Records the writes as they are handed over, and answers reads from fixed
// texts per key; it checks only that a text fits the buffer it is given.
class RecordingCookieStore final : public CookieStore {
public:
    bool readCookies(std::string_view keyAddress, std::span<char> buffer) override {
        readKeys.emplace_back(keyAddress);
        const auto found = texts.find(std::string(keyAddress));
        if (found == texts.end() || found->second.size() + 1 > buffer.size()) {
            return false;
        }
        std::memcpy(buffer.data(), found->second.c_str(), found->second.size() + 1);
        return true;
    }
    bool writeCookie(std::string_view keyAddress, std::string_view name,
                     std::string_view value) override {
        writes.emplace_back(keyAddress, name, value);
        return true;
    }
    bool forgetCookie(std::string_view keyAddress, std::string_view name) override {
        forgets.emplace_back(std::string(keyAddress) + " " + std::string(name));
        return true;
    }

    std::map<std::string, std::string> texts;
    std::vector<std::string> readKeys;
    std::vector<Write> writes;
    std::vector<std::string> forgets;
};

TEST(ReadStoredCookies, ReadsTheWholeListUnderHttpAndTheHost) {
    RecordingCookieStore store;
    store.texts["http://a.b"] = "a=1; grid=xyz; id=7";
    EXPECT_EQ(ReadStoredCookies(store, gbk("a.b")), gbk("a=1; grid=xyz; id=7"));
    EXPECT_EQ(ReadStoredCookies(store, gbk("https://A.B:8443/x")), gbk("a=1; grid=xyz; id=7"));
    EXPECT_EQ(store.readKeys, (std::vector<std::string>{"http://a.b", "http://a.b"}));
    EXPECT_EQ(ReadStoredCookies(store, gbk("c.d")), Text());
    EXPECT_EQ(ReadStoredCookies(store, gbk("c.d"), gbk("a")), Text());
}

TEST(ReadStoredCookies, FindsANamedValueByASubstringSearchIgnoringCase) {
    RecordingCookieStore store;
    store.texts["http://a.b"] = "a=1; grid=xyz; id=7";
    const std::pair<const char*, const char*> cases[] = {
        {"grid", "xyz"}, {"ID", "xyz"},  // first found inside 'grid'
        {"nope", ""},    {"id=", "yz"},  // found in "grid=": the one byte after the name is skipped
        {"7", ""},                       // at the very end: nothing left
    };
    for (const auto& [name, value] : cases) {
        EXPECT_EQ(ReadStoredCookies(store, gbk("a.b"), gbk(name)), gbk(value)) << name;
    }
    store.texts["http://a.b"] = "a=1; last=end";
    EXPECT_EQ(ReadStoredCookies(store, gbk("a.b"), gbk("last")), gbk("end"));
}

TEST(ReadStoredCookies, ReadsNothingThatDoesNotFitIntoItsBuffer) {
    RecordingCookieStore store;
    // "n=" and a value: 7499 bytes fit with the zero byte, 7500 do not.
    const std::string fits = "n=" + std::string(7497, 'v');
    store.texts["http://a.b"] = fits;
    EXPECT_EQ(ReadStoredCookies(store, gbk("a.b")).length(), 7499);
    store.texts["http://a.b"] = fits + "v";
    EXPECT_EQ(ReadStoredCookies(store, gbk("a.b")), Text());
    EXPECT_EQ(ReadStoredCookies(store, gbk("a.b"), gbk("n")), Text());
}

TEST(StoreCookies, HandsOnEveryPairAsTheListHoldsIt) {
    struct Case {
        const char* url;
        const char* cookies;
        std::vector<Write> writes;
    };
    const Case cases[] = {
        {"a.b", "a=1; b=2;", {{"http://a.b", "a", "1"}, {"http://a.b", " b", "2"}}},
        {"https://a.b/x", "a=1;", {{"https://a.b", "a", "1"}}},
        // secure in any case, but HostOfUrl knows the scheme in lower case only
        {"HTTPS://a.b/x", "a=1;", {{"https://https", "a", "1"}}},
        {"a.b", "x=y=z;", {{"http://a.b", "x", "y=z"}}},
        {"a.b", "a=1; b=;", {{"http://a.b", "a", "1"}}},
        {"a.b", "flag; a=1;", {{"http://a.b", " a", "1"}}},
        {"a.b", "", {}},
    };
    for (const Case& c : cases) {
        RecordingCookieStore store;
        StoreCookies(store, gbk(c.url), gbk(c.cookies));
        EXPECT_EQ(store.writes, c.writes) << c.url << " '" << c.cookies << "'";
    }
}

// The merged list goes to the store as StoreCookies hands it on; each cookie
// that the update set and the list holds no value of is forgotten, once.
TEST(StoreMergedCookies, StoresTheListAndForgetsTheCookiesWhoseNewestValueItLacks) {
    RecordingCookieStore store;
    StoreMergedCookies(store, gbk("a.b"), gbk("a=1; c=3;"),
                       gbk("a=1; b=" + std::string(7600, 'v') + "; C=3; d=; B=2; b=;"));
    EXPECT_EQ(store.writes,
              (std::vector<Write>{{"http://a.b", "a", "1"}, {"http://a.b", " c", "3"}}));
    EXPECT_EQ(store.forgets, (std::vector<std::string>{"http://a.b  b", "http://a.b  d"}));

    RecordingCookieStore secure;
    StoreMergedCookies(secure, gbk("https://a.b/x"), gbk(""), gbk("a=;"));
    EXPECT_EQ(secure.forgets, std::vector<std::string>{"https://a.b a"});
}

// What a page request does with the cookies of its domain: the stored list is
// read and sent, the pairs the response set are merged in, the whole list is
// stored back. Gives the list that went out.
Text exchange(CookieStore& store, const Text& domain, const std::string& responseCookies) {
    Text sent = ReadStoredCookies(store, domain);
    Text none;
    MergeCookies(sent, none);
    Text list = sent;
    Text returned = gbk(responseCookies);
    MergeCookies(list, returned);
    StoreMergedCookies(store, domain, list, returned);
    return sent;
}

// A server that sets ten new names on every response and a session cookie
// with a new, longer value: once the list is full, each response pushes out
// the oldest names, and the session cookie that the last response set goes
// out with the next request.
TEST(StoredCookies, AFreshSessionCookieGoesOutAfterTheListHasFilledUp) {
    const auto session = [](int response) { return "sid=" + std::string(response, 's'); };
    SessionCookieStore store;
    const Text domain = gbk("a.b");
    std::size_t longest = 0;
    for (int response = 1; response <= 150; ++response) {
        std::string cookies;
        for (int k = 0; k < 10; ++k) {
            cookies += "n" + std::to_string(response) + "_" + std::to_string(k) + "=v; ";
        }
        cookies += session(response) + "; ";
        const std::string sent(exchange(store, domain, cookies).bytes());
        if (response > 1) {
            ASSERT_NE(sent.find(session(response - 1) + ";"), std::string::npos)
                << "request " << response << " sent: " << sent;
        }
        longest = std::max(longest, sent.size());
    }
    EXPECT_GT(longest, 7000u);  // the list did fill up
}

// The invariant of a page request: after any response, reading the host's
// cookies gives, for every cookie that the response set, the value that it set
// last, or no value; never an older one. The responses are drawn from a fixed
// seed: names that are one cookie's in other spellings, values from empty to
// longer than a host's cookies may be, and fresh names that fill the list.
TEST(StoredCookies, AfterAnyResponseTheHostGivesTheLastValueItSetOfEachCookieOrNone) {
    test::CookieDraws draws(22);
    SessionCookieStore store;
    const Text domain = gbk("a.b");
    for (int response = 1; response <= 400; ++response) {
        std::string cookies;
        std::map<std::string, std::string> setLast;
        for (std::size_t pair = 0, count = 1 + draws.below(6); pair < count; ++pair) {
            const std::string name =
                draws.name("n" + std::to_string(response) + "_" + std::to_string(pair));
            const std::string value = draws.value(std::to_string(response));
            cookies += name + "=" + value + "; ";
            setLast[test::CookieOf(name)] = value;
        }
        exchange(store, domain, cookies);

        const auto stored = test::PairsByCookie(ReadStoredCookies(store, domain).bytes());
        for (const auto& [cookie, value] : setLast) {
            SCOPED_TRACE(testing::Message()
                         << "response " << response << ": " << cookies.substr(0, 200)
                         << ", cookie '" << cookie << "'");
            const auto [first, end] = stored.equal_range(cookie);
            ASSERT_LE(std::distance(first, end), value.empty() ? 0 : 1);
            if (first != end) {
                ASSERT_EQ(first->second, value);
            }
        }
    }
}

}  // namespace
}  // namespace zorvik
