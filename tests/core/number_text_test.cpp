/*
 * Tests the number/text conversions. ToInteger reads a leading signed integer from text, or
 * truncates a double, keeping the low 32 bits. ToText writes integers, doubles to thirteen
 * significant digits and byte sets up to their first zero. The text makers return empty results
 * for counts or codes out of range.
 */
#include "core/number_text.h"

#include <gtest/gtest.h>

#include "support/text_printer.h"

namespace zorvik {
namespace {

TEST(ToInteger, ReadsLeadingSignedDigitsAndWrapsAt32Bits) {
    // Worked wraps: 2147483648 is 2^31 and becomes -2^31; 4294967296 is 2^32 and becomes 0;
    // 4294967297 becomes 1; -2147483649 wraps to 2147483647. A leading double-byte character that
    // is no digit stops the read at 0.
    const std::pair<const char*, std::int32_t> cases[] = {
        {"123", 123},
        {"  -42abc", -42},
        {"+7", 7},
        {"\t\n\v\f\r 5", 5},
        {"12 34", 12},
        {"abc", 0},
        {"", 0},
        {"-", 0},
        {"x12", 0},
        {"2147483647", 2147483647},
        {"2147483648", -2147483647 - 1},
        {"4294967296", 0},
        {"4294967297", 1},
        {"-2147483649", 2147483647},
        // full-width digits, signs and spaces
        {"\xA3\xB1\xA3\xB2", 12},
        {"\xA1\xA1\xA3\xAD\xA3\xB3", -3},
        {"\xA3\xAB\xA3\xB9x", 9},
        {"\xD6\xD0"
         "1",
         0},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(ToInteger(gbk(text)), expected);
    }
}

TEST(ToInteger, TruncatesFloatingPointTowardZero) {
    EXPECT_EQ(ToInteger(3.9), 3);
    EXPECT_EQ(ToInteger(-3.9), -3);
    // 4294967297.5 truncates to 2^32 + 1, whose low 32 bits give 1.
    EXPECT_EQ(ToInteger(4294967297.5), 1);
}

TEST(ToText, WritesIntegersAndThirteenSignificantDigits) {
    EXPECT_EQ(ToText(0), gbk("0"));
    EXPECT_EQ(ToText(-5), gbk("-5"));
    EXPECT_EQ(ToText(2147483647), gbk("2147483647"));
    EXPECT_EQ(ToText(1.5), gbk("1.5"));
    EXPECT_EQ(ToText(2.0), gbk("2"));
    // The sum is 0.30000000000000004, which rounds to 0.3 at thirteen significant digits.
    EXPECT_EQ(ToText(0.1 + 0.2), gbk("0.3"));
    EXPECT_EQ(ToText(1e20), gbk("1e+20"));
    // Sixteen digits round to thirteen, and the exponent form is used.
    EXPECT_EQ(ToText(1234567890123456.0), gbk("1.234567890123e+15"));
}

TEST(ToText, OfAByteSetStopsAtTheFirstZeroByte) {
    EXPECT_EQ(ToText(ByteSet{'a', 'b', 0, 'c'}), gbk("ab"));
    EXPECT_EQ(ToText(ByteSet{'a', 'b'}), gbk("ab"));
    EXPECT_EQ(ToText(ByteSet{}), Text());
}

TEST(TextMakers, SpacesZerosAndCharacterCodes) {
    EXPECT_EQ(TextOfSpaces(3), gbk("   "));
    EXPECT_EQ(TextOfSpaces(0), Text());
    EXPECT_EQ(TextOfSpaces(-2), Text());
    EXPECT_EQ(BytesOfZeros(2), (ByteSet{0, 0}));
    EXPECT_EQ(BytesOfZeros(-1), ByteSet());
    EXPECT_EQ(CharFromCode(65), gbk("A"));
    // Only the low byte of the code counts: 0x141 gives 0x41, and 0x100 gives 0, which yields
    // empty text.
    EXPECT_EQ(CharFromCode(0x141), gbk("A"));
    EXPECT_EQ(CharFromCode(0xD6), gbk("\xD6"));
    EXPECT_EQ(CharFromCode(0), Text());
    EXPECT_EQ(CharFromCode(0x100), Text());
}

}  // namespace
}  // namespace zorvik
