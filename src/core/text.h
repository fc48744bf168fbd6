#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace zorvik {

// A text of the system: the bytes of a code page 936 (GBK) string, never
// holding a zero byte. It is a plain value: copies are independent, so texts
// can be handed between threads freely.
//
// A Text is never made implicitly from a std::string: raw bytes go through
// fromBytes(), UTF-8 source text through fromUtf8() or the _t literal.
class Text final {
public:
    Text() = default;

    // The bytes up to the first zero byte, as they are.
    static Text fromBytes(std::string_view bytes);
    // UTF-8 converted to code page 936 (unmappable characters become '?').
    static Text fromUtf8(std::string_view utf8);

    std::string_view bytes() const { return m_bytes; }
    const char* c_str() const { return m_bytes.c_str(); }
    const unsigned char* data() const {
        return reinterpret_cast<const unsigned char*>(m_bytes.data());
    }
    int length() const { return static_cast<int>(m_bytes.size()); }
    bool empty() const { return m_bytes.empty(); }
    // The byte at 0-based index i, as an unsigned value.
    unsigned char at(std::size_t i) const { return static_cast<unsigned char>(m_bytes[i]); }

    Text& operator+=(const Text& other) {
        m_bytes += other.m_bytes;
        return *this;
    }
    friend Text operator+(Text left, const Text& right) { return left += right; }
    friend bool operator==(const Text&, const Text&) = default;

private:
    explicit Text(std::string bytes) : m_bytes(std::move(bytes)) {}

    std::string m_bytes;
};

namespace detail {
// A UTF-8 string literal carried as a template argument, so that every
// distinct literal gets its own converted copy.
template <std::size_t N>
struct Utf8Literal {
    constexpr Utf8Literal(const char (&text)[N]) { std::copy_n(text, N, chars); }
    constexpr std::string_view view() const { return {chars, N - 1}; }
    char chars[N];
};
}  // namespace detail

// "准备就绪"_t: the system's own texts written in UTF-8 source and converted to
// code page 936 once, on first use (thread-safe).
template <detail::Utf8Literal literal>
const Text& operator""_t() {
    static const Text converted = Text::fromUtf8(literal.view());
    return converted;
}

}  // namespace zorvik
