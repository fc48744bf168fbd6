/*
 * Converts between code page text (936 or UTF-8) and UTF-16LE byte sets ended by one zero unit,
 * passing through a std::u16string of units each way. A code page other than the three known
 * numbers gives an empty result in both directions.
 */
#include "web/code_page_conversion.h"

#include <string>

#include "core/code_page.h"

namespace zorvik {
namespace {

bool isKnown(int codePage) {
    return codePage == kSystemCodePage || codePage == kGbk || codePage == kUtf8;
}

// Builds each unit from a low byte and a high byte and stops at the first zero unit; a trailing
// odd byte is ignored. For example, the bytes 41 00 00 00 42 00 give the single unit 0x41.
std::u16string unitsUpToZero(const ByteSet& wide) {
    std::u16string units;
    for (std::size_t i = 0; i + 1 < wide.size(); i += 2) {
        const auto unit = static_cast<char16_t>(wide[i] | wide[i + 1] << 8);
        if (unit == 0) {
            break;
        }
        units.push_back(unit);
    }
    return units;
}

}  // namespace

ByteSet TextToWide(const Text& text, int codePage) {
    if (!isKnown(codePage)) {
        return {};
    }
    // Any known code page other than UTF-8, kSystemCodePage included, is read as GBK.
    const std::u16string units = codePage == kUtf8 ? codepage::Utf8ToUtf16(text.bytes())
                                                   : codepage::GbkToUtf16(text.bytes());
    ByteSet wide;
    wide.reserve(units.size() * 2 + 2);
    for (char16_t unit : units) {
        wide.push_back(static_cast<std::uint8_t>(unit & 0xFF));
        wide.push_back(static_cast<std::uint8_t>(unit >> 8));
    }
    // The closing zero unit that WideToText stops at.
    wide.insert(wide.end(), {0, 0});
    return wide;
}

Text WideToText(const ByteSet& wide, int codePage) {
    if (wide.empty() || !isKnown(codePage)) {
        return {};
    }
    const std::u16string units = unitsUpToZero(wide);
    return Text::fromBytes(codePage == kUtf8 ? codepage::Utf16ToUtf8(units)
                                             : codepage::Utf16ToGbk(units));
}

Text Utf8ToAnsi(const Text& text) {
    // One pass instead of the two through UTF-16; the result is the same.
    return Text::fromBytes(codepage::Utf8ToGbk(text.bytes()));
}

}  // namespace zorvik
