#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/regex/regex_capture.h"

namespace zorvik {

// A replacement text read in PCRE2's substitution syntax, ready to be filled
// in for each match. "$$" stands for "$"; "$n" and "${n}" for what group n
// captured (n as many digits as follow; 0 is the whole match); "$name" and
// "${name}" for what the named group captured. A group that took no part in
// the match gives nothing. Every other byte stands for itself; the text is
// GBK, whose second bytes are never "$", so it is read byte by byte.
class ReplacementTemplate final {
public:
    // The number of a group name, or -1 when the pattern has no such group.
    using GroupNumber = std::function<int(std::string_view name)>;

    // Nothing when a "$" does not begin one of the forms above or names a
    // group the pattern does not have (as PCRE2 refuses them).
    static std::optional<ReplacementTemplate> parse(std::string_view replacement, int groupCount,
                                                    const GroupNumber& groupNumber);

    // Appends the replacement of one match to `out`: `text` is the executed
    // text, `captures` the match's captures, the whole match first.
    void fillIn(std::string_view text, std::span<const RegexCapture> captures,
                std::string& out) const;

private:
    struct Piece {
        std::string literal;
        int group = -1;  // when not negative: the capture of this group instead
    };

    std::vector<Piece> m_pieces;
};

}  // namespace zorvik
