#pragma once

#include <cstddef>
#include <map>
#include <random>
#include <string>
#include <string_view>

// What the tests of cookie stores and page requests share to check that no
// cookie's older value outlives its newest: their own statement of which names
// are one cookie's, a reader of cookie texts, and draws from a fixed seed.
namespace zorvik::test {

// The cookie a name is of: the name without the spaces and full-width spaces
// (A1 A1) at its ends, with its ASCII letters in lower case. A tab stays.
std::string CookieOf(std::string_view name);

// The pairs of a text "name=value; name=value", each under its cookie.
std::multimap<std::string, std::string> PairsByCookie(std::string_view text);

// Names and values drawn from a fixed seed.
class CookieDraws final {
public:
    explicit CookieDraws(unsigned seed) : m_random(seed) {}

    // A number from 0 to count - 1.
    std::size_t below(std::size_t count) { return m_random() % count; }

    // One of a few cookies, each in several spellings (and one name with a
    // tab, which is another cookie's), or, one time in three, `fresh`.
    std::string name(const std::string& fresh);

    // Empty one time in nine; otherwise `tag` and from 1 to 7,600 bytes more,
    // from short to longer than all the cookies of a host may be.
    std::string value(const std::string& tag);

private:
    std::mt19937 m_random;
};

}  // namespace zorvik::test
