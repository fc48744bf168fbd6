#include "web/cookie_list.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "core/text_operations.h"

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

// The name of a pair as merges compare it: trimmed, in lower case. Nothing
// for a piece without "=".
std::optional<Text> comparedName(const Text& piece) {
    const int equals = TextFind(piece, "="_t);
    if (equals == -1) {
        return std::nullopt;
    }
    return TextToLower(TextTrim(TextLeft(piece, equals - 1)));
}

bool hasEmptyValue(const Text& piece) {
    const int equals = TextFind(piece, "="_t);
    return equals != -1 && equals == piece.length();
}

// Puts `pair` in place of the first piece of the same name, or appends it.
void mergePair(std::vector<Text>& pieces, const Text& pair) {
    const std::optional<Text> name = comparedName(pair);
    const auto same = std::find_if(pieces.begin(), pieces.end(), [&name](const Text& piece) {
        return comparedName(piece) == name;
    });
    if (same != pieces.end()) {
        *same = pair;
    } else {
        pieces.push_back(pair);
    }
}

// The written form: every piece trimmed and followed by "; ", pairs with an
// empty value dropped, the whole trimmed.
Text written(const std::vector<Text>& pieces) {
    Text list;
    for (const Text& piece : pieces) {
        if (!hasEmptyValue(piece)) {
            list += TextTrim(piece) + "; "_t;
        }
    }
    return TextTrim(list);
}

}  // namespace

Text MergeCookies(Text& base, Text& update) {
    base = TextTrim(base);
    update = TextTrim(update);
    endWithSeparator(base);
    endWithSeparator(update);

    const TextArray basePieces = TextSplit(base, ";"_t);
    std::vector<Text> pieces(basePieces.begin(), basePieces.end());
    for (const Text& piece : TextSplit(update, ";"_t)) {
        if (comparedName(piece)) {
            mergePair(pieces, piece);
        }
    }

    base = written(pieces);
    return base;
}

}  // namespace zorvik
