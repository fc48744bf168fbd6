#pragma once

#include <cstddef>
#include <string_view>

// Finding a byte string so that a match never begins on the second byte of a
// double-byte character. Units are counted from the position the search
// starts at: a byte of 0x80 or above and the byte after it form one unit.
namespace zorvik::detail {

inline bool isLeadByte(unsigned char byte) {
    return byte >= 0x80;
}

// Width of the unit that starts at index i of `bytes` (1 or 2).
inline std::size_t unitWidth(std::string_view bytes, std::size_t i) {
    return isLeadByte(static_cast<unsigned char>(bytes[i])) && i + 1 < bytes.size() ? 2 : 1;
}

// 0-based index of the first unit-aligned occurrence of `sought` (not empty)
// at or after `from`, counting units from `from`; npos when there is none.
// ignoreCase folds the ASCII letters only.
std::size_t findAligned(std::string_view text, std::string_view sought, std::size_t from,
                        bool ignoreCase);

}  // namespace zorvik::detail
