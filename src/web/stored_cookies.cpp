#include "web/stored_cookies.h"

#include <array>

#include "core/text_operations.h"
#include "web/cookie_list.h"
#include "web/url_parts.h"

namespace zorvik {
namespace {

// The value after the first occurrence of `name` in `cookies`: the one byte
// after the name (its "=") is skipped, and the value ends before the next ";".
Text valueAfterName(const Text& cookies, const Text& name) {
    const int position = TextFind(cookies, name, 1, true);
    if (position == -1) {
        return {};
    }
    const int valueStart = position + name.length() + 1;
    const int end = TextFind(cookies, ";"_t, position);
    if (end == -1) {
        return TextRight(cookies, cookies.length() - position - name.length());
    }
    return TextMiddle(cookies, valueStart, end - valueStart);
}

// "https://" + host when url begins with "https://" (any case), else "http://" + host.
Text storeKey(const Text& url) {
    const bool secure = TextToLower(TextLeft(url, 8)) == "https://"_t;
    return (secure ? "https://"_t : "http://"_t) + HostOfUrl(url);
}

}  // namespace

Text ReadStoredCookies(CookieStore& store, const Text& url, const Text& name) {
    const Text key = "http://"_t + HostOfUrl(url);
    std::array<char, kCookieReadSize> buffer{};
    if (!store.readCookies(key.bytes(), buffer)) {
        return {};
    }
    const Text cookies = Text::fromBytes({buffer.data(), buffer.size()});
    if (name.empty()) {
        return cookies;
    }
    return valueAfterName(cookies, name);
}

void StoreCookies(CookieStore& store, const Text& url, const Text& cookies) {
    const Text key = storeKey(url);
    for (const Text& piece : TextSplit(cookies, ";"_t)) {
        const int equals = TextFind(piece, "="_t);
        if (equals == -1) {
            continue;
        }
        const Text name = TextLeft(piece, equals - 1);
        const Text value = TextRight(piece, piece.length() - equals);
        if (value.empty()) {
            continue;
        }
        store.writeCookie(key.bytes(), name.bytes(), value.bytes());  // a refusal changes nothing
    }
}

void StoreMergedCookies(CookieStore& store, const Text& url, const Text& merged,
                        const Text& update) {
    StoreCookies(store, url, merged);
    const Text key = storeKey(url);
    for (const Text& name : NamesLeftOut(update, merged)) {
        store.forgetCookie(key.bytes(), name.bytes());  // a refusal changes nothing
    }
}

}  // namespace zorvik
