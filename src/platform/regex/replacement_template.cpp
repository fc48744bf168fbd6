#include "platform/regex/replacement_template.h"

#include <charconv>

namespace zorvik {
namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isNameChar(char c) {
    return isDigit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

// The group that `reference` (the digits or the name after "$") stands for,
// or -1 when the pattern has no such group.
int groupOf(std::string_view reference, int groupCount,
            const ReplacementTemplate::GroupNumber& groupNumber) {
    if (reference.empty()) {
        return -1;
    }
    if (!isDigit(reference.front())) {
        return groupNumber(reference);
    }
    int number = -1;
    const auto [end, error] =
        std::from_chars(reference.data(), reference.data() + reference.size(), number);
    if (error != std::errc{} || end != reference.data() + reference.size()) {
        return -1;
    }
    return number <= groupCount ? number : -1;
}

}  // namespace

std::optional<ReplacementTemplate> ReplacementTemplate::parse(std::string_view replacement,
                                                              int groupCount,
                                                              const GroupNumber& groupNumber) {
    ReplacementTemplate result;
    std::size_t i = 0;
    while (i < replacement.size()) {
        const std::size_t dollar = replacement.find('$', i);
        if (dollar != i) {
            const std::size_t end = dollar == std::string_view::npos ? replacement.size() : dollar;
            result.m_pieces.push_back({std::string(replacement.substr(i, end - i))});
            i = end;
            continue;
        }
        // A "$" at i: what follows it says what it stands for.
        std::size_t next = i + 1;
        if (next < replacement.size() && replacement[next] == '$') {
            result.m_pieces.push_back({"$"});
            i = next + 1;
            continue;
        }
        const bool braced = next < replacement.size() && replacement[next] == '{';
        if (braced) {
            ++next;
        }
        std::size_t end = next;
        if (end < replacement.size() && isDigit(replacement[end])) {
            while (end < replacement.size() && isDigit(replacement[end])) {
                ++end;
            }
        } else {
            while (end < replacement.size() && isNameChar(replacement[end])) {
                ++end;
            }
        }
        const int group = groupOf(replacement.substr(next, end - next), groupCount, groupNumber);
        if (group < 0) {
            return std::nullopt;
        }
        if (braced) {
            if (end >= replacement.size() || replacement[end] != '}') {
                return std::nullopt;
            }
            ++end;
        }
        result.m_pieces.push_back({{}, group});
        i = end;
    }
    return result;
}

void ReplacementTemplate::fillIn(std::string_view text, std::span<const RegexCapture> captures,
                                 std::string& out) const {
    for (const Piece& piece : m_pieces) {
        if (piece.group < 0) {
            out.append(piece.literal);
            continue;
        }
        const RegexCapture capture = captures[static_cast<std::size_t>(piece.group)];
        if (capture.isSet()) {
            out.append(text.substr(capture.begin, capture.end - capture.begin));
        }
    }
}

}  // namespace zorvik
