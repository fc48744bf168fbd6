#pragma once

#include <cstddef>

#include "platform/cookie_store/cookie_store.h"

namespace zorvik {

// The room a cookie text takes in a read buffer: its pairs ("name=value")
// joined by "; ", and the zero byte after them. A store keeps each host's text
// within its read buffer by this measure, and a cookie list that goes to a
// store is cut to fit by it, so that the two agree on what fits.
class CookieTextSize final {
public:
    // A pair of `length` bytes ("name=value") joins the text, or leaves it.
    void add(std::size_t length) {
        m_pairBytes += length;
        ++m_pairs;
    }
    void remove(std::size_t length) {
        m_pairBytes -= length;
        --m_pairs;
    }

    // The length of the text, without its zero byte.
    std::size_t textLength() const { return m_pairs == 0 ? 0 : m_pairBytes + 2 * (m_pairs - 1); }

    // Whether the text and its zero byte fit into `capacity` bytes.
    bool fits(std::size_t capacity = kCookieReadSize) const { return textLength() + 1 <= capacity; }

    // Whether they would still fit with a pair of `length` bytes more.
    bool fitsWith(std::size_t length, std::size_t capacity = kCookieReadSize) const {
        CookieTextSize more = *this;
        more.add(length);
        return more.fits(capacity);
    }

private:
    std::size_t m_pairBytes = 0;
    std::size_t m_pairs = 0;
};

}  // namespace zorvik
