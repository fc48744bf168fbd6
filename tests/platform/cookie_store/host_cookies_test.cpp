#include "platform/cookie_store/host_cookies.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace zorvik {
namespace {

// A host's text never outgrows the buffer it is read into: a write that would
// make it longer drops the oldest cookies first, and the one just written
// always stays.
TEST(HostCookies, DropsTheOldestCookiesUntilTheTextFitsWithItsZeroByte) {
    struct Case {
        std::size_t capacity;
        std::vector<std::pair<const char*, const char*>> writes;
        const char* text;  // nullptr: nothing to read
    };
    const Case cases[] = {
        {19, {{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}}, "a=1; b=2; c=3; d=4"},
        {18, {{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}}, "b=2; c=3; d=4"},
        {18, {{"a", "1"}, {"b", "2"}, {"c", "3"}, {"a", "5"}, {"d", "4"}}, "c=3; a=5; d=4"},
        {18, {{"a", "1"}, {"b", "2"}, {"c", "3"}, {"a", "1"}, {"d", "4"}}, "b=2; c=3; d=4"},
        {18, {{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}, {"a", "1"}}, "c=3; d=4; a=1"},
        {18, {{"a", "1"}, {"b", "2"}, {"c", "3"}, {"b", "222222"}}, "c=3; b=222222"},
        {12, {{"a", "1"}, {"b", "2"}, {"c", "12345678"}}, "c=12345678"},
        {12, {{"a", "1"}, {"c", "1234567890"}, {"b", "2"}}, "a=1; b=2"},  // too long alone
        {12, {{"c", "1234567890"}}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "capacity " << c.capacity << ", last write "
                                        << c.writes.back().first << "=" << c.writes.back().second);
        HostCookies cookies(c.capacity);
        for (const auto& [name, value] : c.writes) {
            const bool fitsAlone = std::strlen(name) + std::strlen(value) + 2 <= c.capacity;
            EXPECT_EQ(cookies.write(name, value), fitsAlone) << name;
        }
        std::vector<char> buffer(c.capacity, 'x');
        ASSERT_EQ(cookies.read(buffer), c.text != nullptr);
        if (c.text != nullptr) {
            EXPECT_EQ(std::string(buffer.data()), c.text);
        }
    }
}

// A name is trimmed of its blanks (spaces and full-width spaces, not tabs);
// names that differ only in the case of their ASCII letters are one cookie's,
// spelled as written last, and a forgotten cookie is gone whatever its
// spelling.
TEST(HostCookies, TakesNamesAsCookieListsDo) {
    struct Case {
        std::vector<std::pair<const char*, const char*>> writes;  // value nullptr: forget
        const char* text;
    };
    const Case cases[] = {
        {{{"SID", "1"}, {"sid", "2"}}, "sid=2"},
        {{{"SID", "1"}, {"a", "1"}, {"sid", "1"}}, "sid=1; a=1"},  // the same value stays put
        {{{" a ", "1"}, {"\241\241A", "2"}}, "A=2"},               // A1 A1: a full-width space
        {{{"\tb", "1"}, {"b", "2"}}, "\tb=1; b=2"},
        // a letter's byte inside a double-byte character (81 41) is no letter
        {{{"\201A", "1"}, {"\201a", "2"}}, "\201A=1; \201a=2"},
        {{{"sid", "1"}, {"a", "2"}, {" SID", nullptr}}, "a=2"},
        {{{"sid", "1"}, {"\tsid", nullptr}, {"other", nullptr}}, "sid=1"},
    };
    for (const Case& c : cases) {
        HostCookies cookies(100);
        for (const auto& [name, value] : c.writes) {
            if (value == nullptr) {
                cookies.forget(name);
            } else {
                EXPECT_TRUE(cookies.write(name, value)) << name;
            }
        }
        std::vector<char> buffer(100);
        ASSERT_TRUE(cookies.read(buffer));
        EXPECT_EQ(std::string(buffer.data()), c.text);
    }
}

}  // namespace
}  // namespace zorvik
