#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Conversions between code page 936 (GBK), UTF-8 and UTF-16. The GBK tables
// are taken from iconv's CP936 once, on first use.
//
// Replacement rules, the same in every direction:
// - an invalid UTF-8 sequence (each maximal ill-formed subpart) gives U+FFFD;
// - an invalid GBK byte or pair gives U+FFFD;
// - a UTF-16 unit that code page 936 lacks (U+FFFD and surrogates included)
//   gives '?'.
namespace zorvik::codepage {

std::u16string Utf8ToUtf16(std::string_view utf8);
std::string Utf16ToUtf8(std::u16string_view utf16);
std::u16string GbkToUtf16(std::string_view gbk);
// The same conversion, also telling where each unit came from. Every GBK
// character (one byte or a pair, valid or not) gives exactly one UTF-16 unit;
// byteOffsets[k] is the offset in `gbk` of the character that gave unit k, and
// one last entry holds gbk.size(), so a range of units maps to a byte range.
std::u16string GbkToUtf16(std::string_view gbk, std::vector<std::uint32_t>& byteOffsets);
std::string Utf16ToGbk(std::u16string_view utf16);
// Straight from UTF-8 to GBK; the same result as Utf16ToGbk(Utf8ToUtf16(x)).
std::string Utf8ToGbk(std::string_view utf8);

}  // namespace zorvik::codepage
