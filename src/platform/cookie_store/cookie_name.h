#pragma once

#include <string>
#include <string_view>

// What a cookie name is, for the stores and for the merge of cookie lists
// alike: a name is taken without the blanks at its ends (ASCII spaces and
// full-width spaces; a tab belongs to the name), and two names are those of
// one cookie when they are equal with their ASCII letters in lower case.
namespace zorvik {

// The name without the blanks at its ends.
std::string TrimmedCookieName(std::string_view name);

// What all the names of one cookie share: the trimmed name in lower case.
std::string CookieNameKey(std::string_view name);

}  // namespace zorvik
