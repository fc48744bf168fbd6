#pragma once

#include <concepts>
#include <cstdint>

#include "core/byte_set.h"
#include "core/text.h"

// Conversions between numbers and texts, and small text and byte-set makers.
namespace zorvik {

// Reads an optionally signed decimal integer after leading white space;
// full-width digits, signs and spaces count as their ASCII counterparts.
// No digits gives 0; values beyond 32 bits wrap around.
std::int32_t ToInteger(const Text& text);
// Truncated toward zero.
std::int32_t ToInteger(double value);

Text ToText(std::int64_t value);
template <std::integral Integer>
Text ToText(Integer value) {
    return ToText(static_cast<std::int64_t>(value));
}
// The "%.13g" form: at most 13 significant digits, no trailing zeros.
Text ToText(double value);
// The bytes up to the first zero byte.
Text ToText(const ByteSet& bytes);

Text TextOfSpaces(int n);
ByteSet BytesOfZeros(int n);
// The one-byte text of the code's low 8 bits; code 0 gives the empty text.
Text CharFromCode(int code);

}  // namespace zorvik
