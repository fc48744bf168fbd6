#include "web/cookie_list.h"

#include "core/text_operations.h"
#include "web/text_between_at.h"

namespace zorvik {
namespace {

bool endsWith(const Text& text, char byte) {
    return !text.empty() && text.bytes().back() == byte;
}

void endWithSeparator(Text& list) {
    if (!list.empty() && !endsWith(list, ';')) {
        list += ";"_t;
    }
}

// Puts `piece` in place of the pair that `name` finds in `base`, or appends it.
void mergePair(Text& base, const Text& name, const Text& piece) {
    if (TextFind(base, name, 1, true) == -1) {
        base += piece + ";"_t;
        return;
    }
    int position = 0;
    Text innerMarker;
    const Text old = TextBetweenAt(base, position, name, innerMarker, false, ";"_t);
    base = TextReplace(base, old, piece);
}

// The written form: every piece trimmed and followed by "; ", pieces that end
// in "=" dropped, the whole trimmed.
Text rebuilt(const Text& list) {
    Text written;
    for (const Text& piece : TextSplit(list, ";"_t)) {
        if (endsWith(piece, '=')) {
            continue;
        }
        written += TextTrim(piece) + "; "_t;
    }
    return TextTrim(written);
}

}  // namespace

Text MergeCookies(Text& base, Text& update) {
    base = TextTrim(base);
    update = TextTrim(update);
    endWithSeparator(base);
    endWithSeparator(update);

    for (const Text& piece : TextSplit(update, ";"_t)) {
        const int equals = TextFind(piece, "="_t);
        if (equals == -1) {
            continue;
        }
        mergePair(base, TextLeft(piece, equals - 1), piece);
    }

    base = rebuilt(base);
    return base;
}

}  // namespace zorvik
