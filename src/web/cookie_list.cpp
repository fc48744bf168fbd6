#include "web/cookie_list.h"

#include <algorithm>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/text_operations.h"
#include "platform/cookie_store/cookie_store.h"

namespace zorvik {
namespace {

// The longest list that is read back whole from a cookie store: its text
// and a zero byte fill the read buffer.
constexpr int kLongestList = static_cast<int>(kCookieReadSize) - 1;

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

struct Piece {
    Text text;
    bool setByUpdate = false;
};

// The pieces of a list, with where the first pair of each name stands, so that
// a merge takes time in proportion to the lists, however many pairs they hold.
class PairList final {
public:
    explicit PairList(const TextArray& pieces) {
        for (const Text& piece : pieces) {
            add({piece, false});
        }
    }

    // Puts `pair` in place of the first pair of the same name, or appends it.
    void merge(const Text& pair) {
        const auto same = m_firstOfName.find(std::string(comparedName(pair)->bytes()));
        if (same != m_firstOfName.end()) {
            m_pieces[same->second] = {pair, true};
        } else {
            add({pair, true});
        }
    }

    const std::vector<Piece>& pieces() const { return m_pieces; }

private:
    void add(Piece piece) {
        if (const std::optional<Text> name = comparedName(piece.text)) {
            m_firstOfName.try_emplace(std::string(name->bytes()), m_pieces.size());
        }
        m_pieces.push_back(std::move(piece));
    }

    std::vector<Piece> m_pieces;
    std::unordered_map<std::string, std::size_t> m_firstOfName;
};

// The pieces as they are written, trimmed, without the pairs whose value is
// empty.
std::vector<Piece> writtenPieces(const std::vector<Piece>& pieces) {
    std::vector<Piece> written;
    for (const Piece& piece : pieces) {
        if (!hasEmptyValue(piece.text)) {
            written.push_back({TextTrim(piece.text), piece.setByUpdate});
        }
    }
    return written;
}

// Every piece followed by "; ", the last blank trimmed off.
int writtenLength(const std::vector<Piece>& pieces) {
    int length = 0;
    for (const Piece& piece : pieces) {
        length += piece.text.length() + 2;
    }
    return std::max(length - 1, 0);
}

// Leaves out the oldest pieces until the list fits: first those of base that
// update did not set, from the front, then those of update.
std::vector<Piece> withoutOldest(const std::vector<Piece>& pieces) {
    int excess = writtenLength(pieces) - kLongestList;
    std::vector<bool> leftOut(pieces.size(), false);
    for (const bool setByUpdate : {false, true}) {
        for (std::size_t i = 0; i < pieces.size() && excess > 0; ++i) {
            if (pieces[i].setByUpdate == setByUpdate) {
                leftOut[i] = true;
                excess -= pieces[i].text.length() + 2;
            }
        }
    }
    std::vector<Piece> kept;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (!leftOut[i]) {
            kept.push_back(pieces[i]);
        }
    }
    return kept;
}

// The written form: every piece followed by "; ", the whole trimmed.
Text joined(const std::vector<Piece>& pieces) {
    Text list;
    for (const Piece& piece : pieces) {
        list += piece.text + "; "_t;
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

    base = joined(withoutOldest(writtenPieces(pairs.pieces())));
    return base;
}

}  // namespace zorvik
