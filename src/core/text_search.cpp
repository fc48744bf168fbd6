// TextFind, TextReplace and TextSplit: the operations that look for a text.
#include <string>

#include "core/aligned_finder.h"
#include "core/text_operations.h"

namespace zorvik {

using detail::AlignedFinder;
constexpr auto kNotFound = std::string_view::npos;

int TextFind(const Text& text, const Text& sought, int start, bool ignoreCase) {
    // Starts below 1 mean the first byte. The 1-based start becomes a 0-based index for the
    // finder, and the hit goes back to 1-based: start 3 searches from index 2, and a hit at index
    // 4 returns 5.
    const int from = start < 1 ? 1 : start;
    if (from > text.length()) {
        return -1;
    }
    if (sought.empty()) {
        return 1;
    }
    AlignedFinder finder(text.bytes(), sought.bytes(), ignoreCase);
    const std::size_t hit = finder.next(static_cast<std::size_t>(from - 1));
    return hit == kNotFound ? -1 : static_cast<int>(hit) + 1;
}

Text TextReplace(const Text& text, const Text& sought, const Text& replacement, int start,
                 std::optional<int> count, bool caseSensitive) {
    const int from = start < 1 ? 1 : start;
    if (text.empty() || sought.empty() || from > text.length() || (count && *count <= 0)) {
        return text;
    }
    const std::string_view bytes = text.bytes();
    std::string result(bytes.substr(0, static_cast<std::size_t>(from - 1)));
    std::size_t position = static_cast<std::size_t>(from - 1);
    // -1 means no limit: it is decremented only while positive, so it never reaches 0 and the loop
    // runs until no match remains.
    int replacementsLeft = count.value_or(-1);
    AlignedFinder finder(bytes, sought.bytes(), !caseSensitive);
    while (replacementsLeft != 0) {
        // The search runs over the original bytes, never the result, so inserted replacements are
        // not searched again; jumping past each match prevents overlap, so "aaa" with "aa"
        // replaced by "b" gives "ba".
        const std::size_t hit = finder.next(position);
        if (hit == kNotFound) {
            break;
        }
        result.append(bytes.substr(position, hit - position));
        result.append(replacement.bytes());
        position = hit + sought.bytes().size();
        if (replacementsLeft > 0) {
            --replacementsLeft;
        }
    }
    result.append(bytes.substr(position));
    return Text::fromBytes(result);
}

TextArray TextSplit(const Text& text, const Text& separator, int count) {
    TextArray pieces;
    if (text.empty()) {
        return pieces;
    }
    if (separator.empty()) {
        pieces.add(text);
        return pieces;
    }
    const std::string_view bytes = text.bytes();
    // The cap is checked before each search and before the remainder, so reaching it drops the
    // rest of the text: "a,b,c" with count 2 gives "a" and "b" only.
    const auto capReached = [&] { return count > 0 && pieces.count() >= count; };
    std::size_t position = 0;
    AlignedFinder finder(bytes, separator.bytes(), false);
    while (!capReached()) {
        const std::size_t hit = finder.next(position);
        if (hit == kNotFound) {
            break;
        }
        pieces.add(Text::fromBytes(bytes.substr(position, hit - position)));
        position = hit + separator.bytes().size();
    }
    // A remainder is added only when bytes follow the last separator: "a,b," gives two pieces,
    // while ",a" gives an empty piece and then "a".
    if (!capReached() && position < bytes.size()) {
        pieces.add(Text::fromBytes(bytes.substr(position)));
    }
    return pieces;
}

TextArray TextSplit(const Text& text) {
    return TextSplit(text, Text::fromBytes(","));
}

}  // namespace zorvik
