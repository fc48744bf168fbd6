#pragma once

#include <cstddef>
#include <string_view>

// The characters of a code page 936 text: a lead byte (81 to FE) and the byte
// after it form one unit; every other byte is a unit of its own, the euro
// sign 80 and the byte FF included. Units are always counted from the first
// byte of the text.
namespace zorvik::detail {

inline bool isLeadByte(unsigned char byte) {
    return byte >= 0x81 && byte <= 0xFE;
}

// Width of the unit that starts at index i of `bytes` (1 or 2).
inline std::size_t unitWidth(std::string_view bytes, std::size_t i) {
    return isLeadByte(static_cast<unsigned char>(bytes[i])) && i + 1 < bytes.size() ? 2 : 1;
}

}  // namespace zorvik::detail
