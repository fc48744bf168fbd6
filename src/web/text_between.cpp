/*
 * Extracts the text between two markers. A quote token in either marker is first rewritten in the
 * caller's variable. The left marker is then looked for from `start`, and the right marker in what
 * follows it.
 */
#include "web/text_between.h"

#include "core/text_operations.h"

namespace zorvik {
namespace {

void replaceQuoteToken(Text& marker) {
    const Text& token = "#引号"_t;
    if (TextFind(marker, token) != -1) {
        marker = TextReplace(marker, token, Text::fromBytes("\""), 1, std::nullopt, true);
    }
}

}  // namespace

Text TextBetween(const Text& text, Text& leftMarker, Text& rightMarker, int start,
                 bool caseSensitive) {
    replaceQuoteToken(leftMarker);
    replaceQuoteToken(rightMarker);
    const bool ignoreCase = !caseSensitive;

    const int left = TextFind(text, leftMarker, start, ignoreCase);
    if (left == -1) {
        return {};
    }
    // The rest starts just after the left marker: in "a[b]c" with "[" found at 2, it keeps 5-2-1+1
    // = 3 bytes, "b]c".
    const Text rest = TextRight(text, text.length() - left - leftMarker.length() + 1);
    const int right = TextFind(rest, rightMarker, start, ignoreCase);
    if (right == -1) {
        return {};
    }
    // Takes the right-1 bytes before the right marker, "b" in that example.
    return TextLeft(rest, right - 1);
}

Text TextBetween(const Text& text, const Text& leftMarker, const Text& rightMarker) {
    Text left = leftMarker;
    Text right = rightMarker;
    return TextBetween(text, left, right);
}

}  // namespace zorvik
