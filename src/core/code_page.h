#pragma once

#include <string>
#include <string_view>

#include "core/gbk_unit_offsets.h"

// Conversions between code page 936 (GBK), UTF-8 and UTF-16. The GBK tables
// are taken from iconv's CP936 once, on first use.
//
// Replacement rules, the same in every direction:
// - an invalid UTF-8 sequence (each maximal ill-formed subpart) gives U+FFFD;
// - an invalid GBK byte or pair gives U+FFFD;
// - a UTF-16 unit that code page 936 lacks (U+FFFD and surrogates included)
//   gives '?'.
// GBK to UTF-16 gives one whole character per unit, never a surrogate, so its
// result is always valid UTF-16.
namespace zorvik::codepage {

std::u16string Utf8ToUtf16(std::string_view utf8);
std::string Utf16ToUtf8(std::u16string_view utf16);
std::u16string GbkToUtf16(std::string_view gbk);
// The same conversion, also noting where each unit came from.
std::u16string GbkToUtf16(std::string_view gbk, GbkUnitOffsets& offsets);
std::string Utf16ToGbk(std::u16string_view utf16);
// Straight from UTF-8 to GBK; the same result as Utf16ToGbk(Utf8ToUtf16(x)).
std::string Utf8ToGbk(std::string_view utf8);

}  // namespace zorvik::codepage
