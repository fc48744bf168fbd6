#include "web/cookie_list.h"

#include <optional>
#include <string>
#include <unordered_map>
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

// The pieces of a list, with where the first pair of each name stands, so that
// a merge takes time in proportion to the lists, however many pairs they hold.
class PairList final {
public:
    explicit PairList(const TextArray& pieces) {
        for (const Text& piece : pieces) {
            add(piece);
        }
    }

    // Puts `pair` in place of the first pair of the same name, or appends it.
    void merge(const Text& pair) {
        const auto same = m_firstOfName.find(std::string(comparedName(pair)->bytes()));
        if (same != m_firstOfName.end()) {
            m_pieces[same->second] = pair;
        } else {
            add(pair);
        }
    }

    const std::vector<Text>& pieces() const { return m_pieces; }

private:
    void add(const Text& piece) {
        if (const std::optional<Text> name = comparedName(piece)) {
            m_firstOfName.try_emplace(std::string(name->bytes()), m_pieces.size());
        }
        m_pieces.push_back(piece);
    }

    std::vector<Text> m_pieces;
    std::unordered_map<std::string, std::size_t> m_firstOfName;
};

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

    PairList pairs(TextSplit(base, ";"_t));
    for (const Text& piece : TextSplit(update, ";"_t)) {
        if (comparedName(piece)) {
            pairs.merge(piece);
        }
    }

    base = written(pairs.pieces());
    return base;
}

}  // namespace zorvik
