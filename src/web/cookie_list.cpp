#include "web/cookie_list.h"

#include <algorithm>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/text_operations.h"
#include "platform/cookie_store/cookie_name.h"
#include "platform/cookie_store/cookie_text_size.h"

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

// The name of a pair, untrimmed. Nothing for a piece without "=".
std::optional<Text> nameOf(const Text& piece) {
    const int equals = TextFind(piece, "="_t);
    if (equals == -1) {
        return std::nullopt;
    }
    return TextLeft(piece, equals - 1);
}

// What the names of one cookie share (CookieNameKey). Nothing for a piece
// without "=".
std::optional<std::string> cookieOf(const Text& piece) {
    const int equals = TextFind(piece, "="_t);
    if (equals == -1) {
        return std::nullopt;
    }
    return CookieNameKey(piece.bytes().substr(0, static_cast<std::size_t>(equals - 1)));
}

bool hasEmptyValue(const Text& piece) {
    const int equals = TextFind(piece, "="_t);
    return equals != -1 && equals == piece.length();
}

struct Piece {
    Text text;
    // When its value was set: the pieces of base count from 0 in their order,
    // and the pairs of update after them in theirs.
    int setAt = 0;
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
        int setAt = 0;
        for (const Text& piece : base) {
            add({piece, setAt++});
        }
        for (const Text& piece : update) {
            if (const std::optional<std::string> cookie = cookieOf(piece)) {
                merge(piece, *cookie, setAt);
            }
            ++setAt;
        }
    }

    std::vector<Piece>& pieces() { return m_pieces; }

private:
    // Puts `pair` in place of the first pair of its cookie, or appends it.
    void merge(const Text& pair, const std::string& cookie, int setAt) {
        const auto same = m_firstOfName.find(cookie);
        if (same != m_firstOfName.end()) {
            m_pieces[same->second] = {pair, setAt};
        } else {
            add({pair, setAt});
        }
    }

    void add(Piece piece) {
        if (std::optional<std::string> cookie = cookieOf(piece.text)) {
            m_firstOfName.try_emplace(std::move(*cookie), m_pieces.size());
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

// What a store keeps of the written pieces.
CookieTextSize sizeOfWritten(const std::vector<Piece>& pieces) {
    CookieTextSize size;
    for (const Piece& piece : pieces) {
        if (piece.written) {
            size.add(static_cast<std::size_t>(piece.text.length()));
        }
    }
    return size;
}

// When the list would not fit, keeps the newest pieces as long as they fit and
// leaves out the others; a piece that does not fit beside the newer ones does
// not keep older, shorter ones out.
void leaveOutWhatDoesNotFit(std::vector<Piece>& pieces) {
    if (sizeOfWritten(pieces).fits()) {
        return;
    }
    std::vector<Piece*> newestFirst;
    for (Piece& piece : pieces) {
        if (piece.written) {
            newestFirst.push_back(&piece);
        }
    }
    std::sort(newestFirst.begin(), newestFirst.end(),
              [](const Piece* a, const Piece* b) { return a->setAt > b->setAt; });
    CookieTextSize kept;
    for (Piece* piece : newestFirst) {
        const auto length = static_cast<std::size_t>(piece->text.length());
        if (kept.fitsWith(length)) {
            kept.add(length);
        } else {
            piece->written = false;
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
    leaveOutWhatDoesNotFit(pairs.pieces());
    base = joined(pairs.pieces());
    return base;
}

TextArray NamesLeftOut(const Text& update, const Text& merged) {
    std::unordered_set<std::string> held;
    for (const Text& piece : TextSplit(merged, ";"_t)) {
        std::optional<std::string> cookie = cookieOf(piece);
        // A store keeps no empty value ('b= ' is written 'b=').
        if (cookie && !hasEmptyValue(TextTrim(piece))) {
            held.insert(std::move(*cookie));
        }
    }
    TextArray names;
    for (const Text& piece : TextSplit(update, ";"_t)) {
        const std::optional<std::string> cookie = cookieOf(piece);
        if (cookie && held.insert(*cookie).second) {
            names.add(*nameOf(piece));
        }
    }
    return names;
}

}  // namespace zorvik
