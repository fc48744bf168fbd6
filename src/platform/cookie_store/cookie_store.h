#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace zorvik {

// The size of the buffer that a host's cookie text is read into, its zero
// byte included.
inline constexpr std::size_t kCookieReadSize = 7500;

// Where cookies live between requests, keyed by the host of an address (the
// scheme does not count). Every call may come from any thread.
class CookieStore {
public:
    virtual ~CookieStore() = default;

    // Every cookie kept for the host of `keyAddress`, in the order their values
    // were last set, the oldest first, as "name=value; name=value" followed by
    // a zero byte, into `buffer`. False, with the buffer's content unspecified,
    // when nothing is kept for the host, when the text and its zero byte do not
    // fit, or when the store cannot be read.
    virtual bool readCookies(std::string_view keyAddress, std::span<char> buffer) = 0;

    // Keeps `value` under `name` for the host of `keyAddress`, in place of the
    // value that the cookie had. Names are those of cookie_name.h: the name is
    // trimmed of blanks, and a name that differs only in the case of its ASCII
    // letters is the same cookie's, kept in the spelling written last. False
    // when the name is empty once trimmed, or when the store cannot be written.
    virtual bool writeCookie(std::string_view keyAddress, std::string_view name,
                             std::string_view value) = 0;

    // Keeps no value under `name` (as writeCookie takes names) for the host of
    // `keyAddress` any more. False when the store cannot be written.
    virtual bool forgetCookie(std::string_view keyAddress, std::string_view name) = 0;

protected:
    CookieStore() = default;
    CookieStore(const CookieStore&) = default;
    CookieStore& operator=(const CookieStore&) = default;
};

}  // namespace zorvik
