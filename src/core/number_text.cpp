/*
 * Turns texts into 32-bit integers and numbers into texts, and builds space-filled texts,
 * zero-filled byte sets and one-byte texts. ToInteger(Text) first narrows full-width GBK
 * characters to ASCII, then reads the digits the way C's atoi does, wrapping around where atoi
 * would overflow. Every text result goes through Text::fromBytes, so it ends at the first zero
 * byte.
 */
#include "core/number_text.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "core/unit_scan.h"

namespace zorvik {
namespace {

// Full-width ASCII (A3 A1 .. A3 FE) and the full-width space (A1 A1) as their
// single-byte counterparts; every other unit as it is.
std::string narrowFullWidth(std::string_view bytes) {
    std::string narrow;
    narrow.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t width = detail::unitWidth(bytes, i);
        const auto lead = static_cast<unsigned char>(bytes[i]);
        const auto trail = width == 2 ? static_cast<unsigned char>(bytes[i + 1]) : 0;
        // Full-width forms sit 0x80 above ASCII, so A3 B1 (the full-width 1) becomes 0x31 '1';
        // trail stays 0 for a single byte, so a lone A3 never matches.
        if (lead == 0xA3 && trail >= 0xA1 && trail <= 0xFE) {
            narrow.push_back(static_cast<char>(trail - 0x80));
        } else if (lead == 0xA1 && trail == 0xA1) {
            narrow.push_back(' ');
        } else {
            narrow.append(bytes.substr(i, width));
        }
        i += width;
    }
    return narrow;
}

bool isCSpace(char c) {
    // These are the six C white-space characters: space, and tab through carriage return.
    return c == ' ' || (c >= '\t' && c <= '\r');
}

}  // namespace

std::int32_t ToInteger(const Text& text) {
    const std::string bytes = narrowFullWidth(text.bytes());
    std::size_t i = 0;
    while (i < bytes.size() && isCSpace(bytes[i])) {
        ++i;
    }
    bool negative = false;
    if (i < bytes.size() && (bytes[i] == '+' || bytes[i] == '-')) {
        negative = bytes[i] == '-';
        ++i;
    }
    std::uint32_t value = 0;  // unsigned arithmetic wraps around by definition
    for (; i < bytes.size() && bytes[i] >= '0' && bytes[i] <= '9'; ++i) {
        value = value * 10u + static_cast<std::uint32_t>(bytes[i] - '0');
    }
    if (negative) {
        // The negation is done in unsigned arithmetic: "-12" gives 12, then 4294967284, which
        // reads back as int32 -12.
        value = 0u - value;
    }
    return static_cast<std::int32_t>(value);
}

std::int32_t ToInteger(double value) {
    if (!std::isfinite(value)) {
        return 0;
    }
    // fmod keeps the value within ±2^32 so the int64 cast is defined, and the uint32 cast then
    // wraps: 3e9 becomes -1294967296, and -1.5 truncates to -1, which stays -1.
    const double truncated = std::trunc(std::fmod(value, 4294967296.0));
    return static_cast<std::int32_t>(
        static_cast<std::uint32_t>(static_cast<std::int64_t>(truncated)));
}

Text ToText(std::int64_t value) {
    return Text::fromBytes(std::to_string(value));
}

Text ToText(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.13g", value);
    return Text::fromBytes(buffer);
}

Text ToText(const ByteSet& bytes) {
    return Text::fromBytes(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

Text TextOfSpaces(int n) {
    return n <= 0 ? Text() : Text::fromBytes(std::string(static_cast<std::size_t>(n), ' '));
}

ByteSet BytesOfZeros(int n) {
    return n <= 0 ? ByteSet() : ByteSet(static_cast<std::size_t>(n), 0);
}

Text CharFromCode(int code) {
    const char byte = static_cast<char>(code & 0xFF);
    return Text::fromBytes(std::string_view(&byte, 1));
}

}  // namespace zorvik
