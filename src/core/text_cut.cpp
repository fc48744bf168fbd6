// TextTrim, TextToLower and the byte-count cuts.
#include <algorithm>
#include <string>

#include "core/text_operations.h"
#include "core/unit_scan.h"

namespace zorvik {

using detail::unitWidth;

Text TextTrim(const Text& text) {
    const std::string_view bytes = text.bytes();
    std::size_t first = bytes.size();
    std::size_t end = 0;
    // Comparing whole units means A1 A1 matches only as a full-width space, never as the tail of
    // one character plus the head of the next. first and end bracket the non-space units, so "  ab
    // " gives first 2 and end 4, and an all-space text leaves first past end and yields the empty
    // text.
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t width = unitWidth(bytes, i);
        const std::string_view unit = bytes.substr(i, width);
        if (unit != " " && unit != "\xA1\xA1") {
            first = std::min(first, i);
            end = i + width;
        }
        i += width;
    }
    return first < end ? Text::fromBytes(bytes.substr(first, end - first)) : Text();
}

Text TextToLower(const Text& text) {
    std::string bytes(text.bytes());
    // Stepping by units leaves second bytes alone, which in GBK can fall in 'A'..'Z' and would
    // otherwise be changed.
    for (std::size_t i = 0; i < bytes.size(); i += unitWidth(bytes, i)) {
        if (bytes[i] >= 'A' && bytes[i] <= 'Z') {
            bytes[i] = static_cast<char>(bytes[i] + ('a' - 'A'));
        }
    }
    return Text::fromBytes(bytes);
}

int TextLength(const Text& text) {
    return text.length();
}

Text TextLeft(const Text& text, int n) {
    if (n <= 0) {
        return {};
    }
    return Text::fromBytes(text.bytes().substr(0, static_cast<std::size_t>(n)));
}

Text TextRight(const Text& text, int n) {
    if (n <= 0) {
        return {};
    }
    // Clamping to the length keeps the start index from going negative: "abcdef" with n 9 gives
    // the whole text, and with n 2 it starts at index 4, giving "ef".
    const int keep = std::min(n, text.length());
    return Text::fromBytes(text.bytes().substr(static_cast<std::size_t>(text.length() - keep)));
}

Text TextMiddle(const Text& text, int start, int n) {
    if (start < 1 || start > text.length() || n <= 0) {
        return {};
    }
    return Text::fromBytes(
        text.bytes().substr(static_cast<std::size_t>(start - 1), static_cast<std::size_t>(n)));
}

}  // namespace zorvik
