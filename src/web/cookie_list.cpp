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
    bool written = true;
};

// The pieces of base with those of update merged in. It finds the first pair
// of each name through an index, so that a merge takes time in proportion to
// the lists, however many pairs they hold.
class PairList final {
public:
    PairList(const TextArray& base, const TextArray& update) {
        const auto most = static_cast<std::size_t>(base.count() + update.count());
        m_pieces.reserve(most);
        m_firstOfName.reserve(most);
        for (const Text& piece : base) {
            add({piece, false});
        }
        for (const Text& piece : update) {
            if (comparedName(piece)) {
                merge(piece);
            }
        }
    }

    std::vector<Piece>& pieces() { return m_pieces; }

private:
    // Puts `pair` in place of the first pair of the same name, or appends it.
    void merge(const Text& pair) {
        const auto same = m_firstOfName.find(std::string(comparedName(pair)->bytes()));
        if (same != m_firstOfName.end()) {
            m_pieces[same->second] = {pair, true};
        } else {
            add({pair, true});
        }
    }

    void add(Piece piece) {
        if (const std::optional<Text> name = comparedName(piece.text)) {
            m_firstOfName.try_emplace(std::string(name->bytes()), m_pieces.size());
        }
        m_pieces.push_back(std::move(piece));
    }

    std::vector<Piece> m_pieces;
    std::unordered_map<std::string, std::size_t> m_firstOfName;
};

// Every piece trimmed; the pairs whose value is empty are not written.
void trimForWriting(std::vector<Piece>& pieces) {
    for (Piece& piece : pieces) {
        piece.written = !hasEmptyValue(piece.text);
        piece.text = TextTrim(piece.text);
    }
}

// Every written piece followed by "; ", the last blank trimmed off.
int writtenLength(const std::vector<Piece>& pieces) {
    int length = 0;
    for (const Piece& piece : pieces) {
        length += piece.written ? piece.text.length() + 2 : 0;
    }
    return std::max(length - 1, 0);
}

// Leaves out the oldest pieces until the list fits: first those of base that
// update did not set, from the front, then those of update.
void leaveOutOldest(std::vector<Piece>& pieces) {
    int excess = writtenLength(pieces) - kLongestList;
    for (const bool setByUpdate : {false, true}) {
        for (Piece& piece : pieces) {
            if (excess > 0 && piece.written && piece.setByUpdate == setByUpdate) {
                piece.written = false;
                excess -= piece.text.length() + 2;
            }
        }
    }
}

// The written form: every written piece followed by "; ", the whole trimmed.
Text joined(const std::vector<Piece>& pieces) {
    Text list;
    for (const Piece& piece : pieces) {
        if (piece.written) {
            list += piece.text;
            list += "; "_t;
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

    PairList pairs(TextSplit(base, ";"_t), TextSplit(update, ";"_t));
    trimForWriting(pairs.pieces());
    leaveOutOldest(pairs.pieces());
    base = joined(pairs.pieces());
    return base;
}

}  // namespace zorvik
