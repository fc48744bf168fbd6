/*
 * Finds the start marker from `position`, then optionally an inner marker, then the end marker
 * after the inner one. It returns the slice and reports where that slice begins through
 * `position`.
 */
#include "web/text_between_at.h"

#include "core/text_operations.h"

namespace zorvik {

Text TextBetweenAt(const Text& text, int& position, const Text& startMarker, Text& innerMarker,
                   bool findInner, const Text& endMarker, bool ignoreCase, bool includeStart) {
    position = TextFind(text, startMarker, position, ignoreCase);
    if (position == -1) {
        return {};
    }
    int inner = position;
    if (findInner) {
        inner = TextFind(text, innerMarker, position, ignoreCase);
    } else {
        innerMarker = startMarker;
    }
    if (inner == -1) {
        position = -1;
        return {};
    }
    const int afterInner = inner + innerMarker.length();
    int end = TextFind(text, endMarker, afterInner, ignoreCase);
    if (end == -1) {
        // With no end marker, end is one past the last byte, so the slice runs to the end of the
        // text.
        end = text.length() + 1;
    }
    if (!includeStart) {
        position = afterInner;
    }
    return TextMiddle(text, position, end - position);
}

}  // namespace zorvik
