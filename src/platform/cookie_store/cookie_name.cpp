#include "platform/cookie_store/cookie_name.h"

#include <algorithm>

#include "core/text_operations.h"

namespace zorvik {
namespace {

// Bytes 01 to 7F only: no double-byte character to step over and no zero byte
// to end the text, so trimming takes off spaces and lower-casing turns A to Z,
// as the text operations do, without copying the name into texts first.
// Most names are such.
bool isPlainAscii(std::string_view name) {
    return std::all_of(name.begin(), name.end(), [](char c) { return c > 0; });
}

std::string_view withoutSpaces(std::string_view name) {
    const std::size_t first = name.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    return name.substr(first, name.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::string TrimmedCookieName(std::string_view name) {
    if (isPlainAscii(name)) {
        return std::string(withoutSpaces(name));
    }
    return std::string(TextTrim(Text::fromBytes(name)).bytes());
}

std::string CookieNameKey(std::string_view name) {
    if (isPlainAscii(name)) {
        std::string key(withoutSpaces(name));
        std::transform(key.begin(), key.end(), key.begin(),
                       [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; });
        return key;
    }
    return std::string(TextToLower(TextTrim(Text::fromBytes(name))).bytes());
}

}  // namespace zorvik
