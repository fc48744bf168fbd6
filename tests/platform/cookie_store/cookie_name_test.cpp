#include "platform/cookie_store/cookie_name.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/text_operations.h"

namespace zorvik {
namespace {

TEST(CookieName, TrimsBlanksAndComparesAsciiLettersWithoutCase) {
    struct Case {
        const char* name;
        const char* trimmed;
        const char* key;
    };
    const Case cases[] = {
        {"sid", "sid", "sid"},
        {"  SiD ", "SiD", "sid"},
        {"\tSID", "\tSID", "\tsid"},                 // a tab belongs to the name
        {"\241\241Sid\241\241", "Sid", "sid"},       // full-width spaces (A1 A1)
        {" \241\241 a b ", "a b", "a b"},            // blanks inside stay
        {"\201A", "\201A", "\201A"},                 // 81 41 is one character, not a letter
        {"\326\320ID", "\326\320ID", "\326\320id"},  // after a character, letters again
        {"\200A ", "\200A", "\200a"},                // 80 (the euro sign) stands alone
        {"   ", "", ""},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TrimmedCookieName(c.name), c.trimmed) << c.name;
        EXPECT_EQ(CookieNameKey(c.name), c.key) << c.name;
    }
}

// The rule is that of the text operations for every name, the plain ASCII
// ones that it takes without them included.
TEST(CookieName, AgreesWithTrimmingAndLowerCasingTheNameAsAText) {
    const std::vector<std::string> units = {" ",        "\t",    "A",    "z",   "=",
                                            "\241\241", "\201A", "\200", "\326"};
    std::vector<std::string> names = {""};
    for (int length = 0; length < 4; ++length) {
        const std::vector<std::string> shorter = names;
        for (const std::string& name : shorter) {
            for (const std::string& unit : units) {
                names.push_back(name + unit);
            }
        }
    }
    for (const std::string& name : names) {
        const Text text = Text::fromBytes(name);
        EXPECT_EQ(TrimmedCookieName(name), TextTrim(text).bytes()) << name;
        EXPECT_EQ(CookieNameKey(name), TextToLower(TextTrim(text)).bytes()) << name;
    }
}

}  // namespace
}  // namespace zorvik
