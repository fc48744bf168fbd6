/*
 * Converts text among UTF-8, UTF-16 and the CP936 double-byte code page. The CP936 tables are read
 * once from iconv into a single table object built on first use: one decoding entry per single
 * byte and per lead and trail pair, and one encoding entry per UTF-16 unit. Decoding takes ASCII
 * runs on a fast path and looks up every other byte or pair, while encoding writes '?' wherever
 * the table holds no code. Ill-formed UTF-8 and lone UTF-16 surrogates become U+FFFD.
 */
#include "core/code_page.h"

#include <iconv.h>

#include <array>
#include <cstdint>
#include <memory>

namespace zorvik::codepage {
namespace {

constexpr char16_t kReplacementChar = 0xFFFD;
constexpr char kUnmappable = '?';

// Double-byte codes: lead 81..FE, trail 40..FE without 7F.
constexpr unsigned kFirstLead = 0x81, kLastLead = 0xFE;
constexpr unsigned kFirstTrail = 0x40, kLastTrail = 0xFE;
// The 191 slots per lead include an unused one for 7F, so a pair's index is (lead - 0x81) * 191 +
// (trail - 0x40); lead 0x82 with trail 0x41 gives 192.
constexpr unsigned kTrailsPerLead = kLastTrail - kFirstTrail + 1;

bool isTrail(unsigned byte) {
    return byte >= kFirstTrail && byte <= kLastTrail && byte != 0x7F;
}

// Lets a unique_ptr close the iconv descriptor when the table builder is done with it.
struct IconvClose {
    void operator()(iconv_t handle) const noexcept { iconv_close(handle); }
};
using Iconv = std::unique_ptr<std::remove_pointer_t<iconv_t>, IconvClose>;

Iconv openIconv(const char* to, const char* from) {
    iconv_t handle = iconv_open(to, from);
    // iconv_open reports failure as (iconv_t)-1, which becomes an empty handle so that callers can
    // test it like a null pointer.
    return Iconv(handle == reinterpret_cast<iconv_t>(-1) ? nullptr : handle);
}

// Converts one complete character; false when iconv refuses it.
bool convertOne(iconv_t handle, const char* in, std::size_t inLength, char* out,
                std::size_t& outLength) {
    // Resets the conversion state first, so that no shift state left by an earlier character
    // carries over.
    iconv(handle, nullptr, nullptr, nullptr, nullptr);
    char* input = const_cast<char*>(in);
    char* output = out;
    std::size_t outLeft = outLength;
    // A character counts only when iconv succeeds and consumes all of its input; a pair that iconv
    // reads as one byte and a leftover is refused.
    if (iconv(handle, &input, &inLength, &output, &outLeft) == static_cast<std::size_t>(-1) ||
        inLength != 0) {
        return false;
    }
    outLength = outLength - outLeft;
    return true;
}

// The CP936 tables, read from iconv once. 0 marks a code without a character.
class Gbk {
public:
    Gbk() {
        const Iconv decoder = openIconv("UTF-16LE", "CP936");
        const Iconv encoder = openIconv("CP936", "UTF-16LE");
        if (!decoder || !encoder) {
            return;  // no tables: every non-ASCII character is replaced
        }
        // Codes below 0x80 map to themselves. The byte 0x80 is asked of iconv, and single bytes
        // 0x81 to 0xFF stay 0 because they stand only as leads.
        for (unsigned byte = 0; byte < 0x80; ++byte) {
            m_singleByte[byte] = static_cast<char16_t>(byte);
        }
        m_singleByte[0x80] = decode(decoder.get(), "\x80");
        for (unsigned lead = kFirstLead; lead <= kLastLead; ++lead) {
            for (unsigned trail = kFirstTrail; trail <= kLastTrail; ++trail) {
                if (isTrail(trail)) {
                    // The terminating zero lets decode measure the pair with char_traits length;
                    // neither the lead nor the trail is ever 0.
                    const char pair[] = {static_cast<char>(lead), static_cast<char>(trail), 0};
                    m_doubleByte[(lead - kFirstLead) * kTrailsPerLead + trail - kFirstTrail] =
                        decode(decoder.get(), pair);
                }
            }
        }
        fillEncoder(encoder.get());
    }

    char16_t decodeSingle(unsigned byte) const { return m_singleByte[byte]; }
    char16_t decodePair(unsigned lead, unsigned trail) const {
        // The caller must pass a lead in 81..FE and a trail that passes isTrail, as decodeGbk
        // checks before calling.
        return m_doubleByte[(lead - kFirstLead) * kTrailsPerLead + trail - kFirstTrail];
    }
    // The code of a character: below 0x100 one byte, else two; 0 for none.
    std::uint16_t encode(char16_t unit) const { return m_encode[unit]; }

private:
    static char16_t decode(iconv_t decoder, const char* bytes) {
        char out[4];
        std::size_t outLength = sizeof out;
        if (!convertOne(decoder, bytes, std::char_traits<char>::length(bytes), out, outLength) ||
            outLength != 2) {
            return 0;
        }
        // UTF-16LE puts the low byte first, so output 0x2D 0x4E gives the unit 0x4E2D.
        return static_cast<char16_t>(static_cast<unsigned char>(out[0]) |
                                     static_cast<unsigned char>(out[1]) << 8);
    }

    // Every character that some code decodes to, encoded the way iconv
    // encodes it (several codes can share a character).
    void fillEncoder(iconv_t encoder) {
        for (unsigned byte = 0; byte < 0x80; ++byte) {
            m_encode[byte] = static_cast<std::uint16_t>(byte);
        }
        const auto learn = [&](char16_t unit) {
            // Units below 0x80 include the 0 of codes without a character, so those are skipped. A
            // unit already learned is not converted again.
            if (unit < 0x80 || m_encode[unit] != 0) {
                return;
            }
            const char in[2] = {static_cast<char>(unit & 0xFF), static_cast<char>(unit >> 8)};
            char out[4];
            std::size_t outLength = sizeof out;
            if (!convertOne(encoder, in, 2, out, outLength)) {
                return;
            }
            const auto first = static_cast<unsigned char>(out[0]);
            const auto second = static_cast<unsigned char>(out[1]);
            // A one-byte result below 0x80 is not stored, so such a unit keeps 0 and encodes as
            // '?'.
            if (outLength == 1 && first >= 0x80) {
                m_encode[unit] = first;
            } else if (outLength == 2) {
                // Two bytes are stored lead byte high, so 0xD6 0xD0 becomes 0xD6D0. Since a lead
                // is at least 0x81, the stored value is always 0x100 or more and is never read as
                // a single byte.
                m_encode[unit] = static_cast<std::uint16_t>(first << 8 | second);
            }
        };
        learn(m_singleByte[0x80]);
        for (char16_t unit : m_doubleByte) {
            learn(unit);
        }
    }

    std::array<char16_t, 256> m_singleByte{};
    std::array<char16_t, (kLastLead - kFirstLead + 1) * kTrailsPerLead> m_doubleByte{};
    std::array<std::uint16_t, 0x10000> m_encode{};
};

const Gbk& gbk() {
    // A function-local static is built on the first call only, and C++ runs that construction once
    // even when several threads make the first call together.
    static const Gbk tables;
    return tables;
}

// Reads one UTF-8 character at `i`, advancing `i`. An ill-formed sequence
// yields U+FFFD for its maximal valid prefix (at least one byte).
char32_t readUtf8(std::string_view utf8, std::size_t& i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(utf8[k]); };
    // The caller guarantees that i is below the size; the first byte is consumed in every case, so
    // the caller's loop always advances.
    const unsigned first = byte(i++);
    if (first < 0x80) {
        return first;
    }
    int continuations;
    unsigned low = 0x80, high = 0xBF;
    char32_t value;
    // C0 and C1 could only start overlong forms and F5 to FF values beyond U+10FFFF, so these
    // bytes fall through to the replacement.
    if (first >= 0xC2 && first <= 0xDF) {
        continuations = 1, value = first & 0x1F;
    } else if (first >= 0xE0 && first <= 0xEF) {
        continuations = 2, value = first & 0x0F;
        // Only the second byte has a narrower range: after E0 it must be at least A0 and after F0
        // at least 90, which excludes overlong forms. After ED it must be at most 9F, which
        // excludes surrogates, and after F4 at most 8F, which stays within U+10FFFF.
        low = first == 0xE0 ? 0xA0 : 0x80;
        high = first == 0xED ? 0x9F : 0xBF;
    } else if (first >= 0xF0 && first <= 0xF4) {
        continuations = 3, value = first & 0x07;
        low = first == 0xF0 ? 0x90 : 0x80;
        high = first == 0xF4 ? 0x8F : 0xBF;
    } else {
        return kReplacementChar;
    }
    for (int k = 0; k < continuations; ++k) {
        // A bad continuation byte is not consumed, so it starts the next character: E4 B8 41 gives
        // U+FFFD for E4 B8, then 'A'.
        if (i >= utf8.size() || byte(i) < low || byte(i) > high) {
            return kReplacementChar;
        }
        value = value << 6 | (byte(i++) & 0x3F);
        // Later continuation bytes take the full 80..BF range again.
        low = 0x80, high = 0xBF;
    }
    return value;
}

void appendUtf16(std::u16string& out, char32_t c) {
    if (c < 0x10000) {
        out.push_back(static_cast<char16_t>(c));
    } else {
        // For U+1F600, c becomes 0xF600, giving the high unit 0xD800 + 0x3D = 0xD83D and the low
        // unit 0xDC00 + 0x200 = 0xDE00.
        c -= 0x10000;
        out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
    }
}

void appendGbk(std::string& out, const Gbk& tables, char16_t unit) {
    if (unit < 0x80) {
        out.push_back(static_cast<char>(unit));
        return;
    }
    const std::uint16_t code = tables.encode(unit);
    if (code == 0) {
        out.push_back(kUnmappable);
    } else if (code < 0x100) {
        out.push_back(static_cast<char>(code));
    } else {
        out.push_back(static_cast<char>(code >> 8));
        out.push_back(static_cast<char>(code & 0xFF));
    }
}

// Length of the run of ASCII bytes that starts at `i`.
std::size_t asciiRun(std::string_view bytes, std::size_t i) {
    std::size_t end = i;
    // Tests eight bytes at a time and stops at the first word that has any high bit set. For
    // 'abcdefgh' followed by 0xD6, the word loop covers 8 bytes and the byte loop then stops at
    // 0xD6.
    while (end + 8 <= bytes.size()) {
        std::uint64_t word;
        // Copying into a local word avoids a misaligned read through a cast pointer.
        std::char_traits<char>::copy(reinterpret_cast<char*>(&word), bytes.data() + end, 8);
        if (word & 0x8080808080808080ull) {
            break;
        }
        end += 8;
    }
    while (end < bytes.size() && static_cast<unsigned char>(bytes[end]) < 0x80) {
        ++end;
    }
    return end - i;
}

// Widens a run of ASCII bytes to UTF-16 units, which have the same values.
void widenAscii(std::string_view run, char16_t* out) {
    // Blocks of a fixed size, copied first so that the stores cannot alias
    // the bytes: the compiler turns them into vector code.
    constexpr std::size_t kBlock = 16;
    std::size_t k = 0;
    for (; k + kBlock <= run.size(); k += kBlock) {
        unsigned char block[kBlock];
        std::char_traits<char>::copy(reinterpret_cast<char*>(block), run.data() + k, kBlock);
        for (std::size_t b = 0; b < kBlock; ++b) {
            out[k + b] = block[b];
        }
    }
    // The tail that is shorter than a block is widened one byte at a time.
    for (; k < run.size(); ++k) {
        out[k] = static_cast<unsigned char>(run[k]);
    }
}

// Decodes `gbk` into `out` (room for gbk.size() units), one unit per
// character: a byte, or a lead byte with its trail. Marks the units that came
// from pairs in `offsets` when given. Returns the number of units.
std::size_t decodeGbk(std::string_view gbk, char16_t* out, GbkUnitOffsets* offsets) {
    const Gbk& tables = codepage::gbk();
    std::size_t count = 0;
    for (std::size_t i = 0; i < gbk.size();) {
        const auto lead = static_cast<unsigned char>(gbk[i]);
        if (lead < 0x80) {
            const std::size_t run = asciiRun(gbk, i);
            widenAscii(gbk.substr(i, run), out + count);
            count += run;
            i += run;
            continue;
        }
        // A pair needs a lead in 81..FE followed by a trail inside the text. A lead at the end, or
        // one before a non-trail byte such as '0', is decoded alone, becomes U+FFFD, and the next
        // byte is read on its own.
        const bool pair = lead >= kFirstLead && lead <= kLastLead && i + 1 < gbk.size() &&
                          isTrail(static_cast<unsigned char>(gbk[i + 1]));
        const char16_t unit = pair ? tables.decodePair(lead, static_cast<unsigned char>(gbk[i + 1]))
                                   : tables.decodeSingle(lead);
        if (pair && offsets) {
            // The offset marked is the index of the unit the pair produced, counted in units
            // before count advances.
            offsets->markPair(count);
        }
        // 0 in the tables means the code has no character.
        out[count++] = unit != 0 ? unit : kReplacementChar;
        i += pair ? 2 : 1;
    }
    return count;
}

}  // namespace

std::u16string Utf8ToUtf16(std::string_view utf8) {
    std::u16string out;
    // Each UTF-8 byte yields at most one unit, since four bytes make only two, so this reserve
    // covers the whole result.
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        appendUtf16(out, readUtf8(utf8, i));
    }
    return out;
}

std::string Utf16ToUtf8(std::u16string_view utf16) {
    std::string out;
    // A unit yields at most three bytes, and a surrogate pair of two units yields four, so three
    // per unit is enough.
    out.reserve(utf16.size() * 3);
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        char32_t c = utf16[i];
        const bool pairs = c >= 0xD800 && c <= 0xDBFF && i + 1 < utf16.size() &&
                           utf16[i + 1] >= 0xDC00 && utf16[i + 1] <= 0xDFFF;
        if (pairs) {
            // D83D followed by DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600; the ++i
            // consumes the low surrogate.
            c = 0x10000 + ((c - 0xD800) << 10) + (utf16[++i] - 0xDC00);
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = kReplacementChar;
        }
        // One to four bytes by range: below 0x80 one, below 0x800 two, below 0x10000 three,
        // otherwise four.
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | c >> 6));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | c >> 12));
            out.push_back(static_cast<char>(0x80 | (c >> 6 & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | c >> 18));
            out.push_back(static_cast<char>(0x80 | (c >> 12 & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c >> 6 & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

std::u16string GbkToUtf16(std::string_view gbk) {
    // At most one unit per byte: fill in place and cut to size at the end.
    std::u16string out(gbk.size(), u'\0');
    out.resize(decodeGbk(gbk, out.data(), nullptr));
    return out;
}

std::u16string GbkToUtf16(std::string_view gbk, GbkUnitOffsets& offsets) {
    std::u16string out(gbk.size(), u'\0');
    // Offsets are reset to the byte length before decoding, marked during decoding and finished
    // after it, in that order.
    offsets.reset(gbk.size());
    out.resize(decodeGbk(gbk, out.data(), &offsets));
    offsets.finish();
    return out;
}

std::string Utf16ToGbk(std::u16string_view utf16) {
    const Gbk& tables = codepage::gbk();
    std::string out;
    // Each unit writes at most two bytes.
    out.reserve(utf16.size() * 2);
    for (char16_t unit : utf16) {
        appendGbk(out, tables, unit);
    }
    return out;
}

std::string Utf8ToGbk(std::string_view utf8) {
    const Gbk& tables = codepage::gbk();
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        // CP936 shares ASCII, so ASCII runs are copied unchanged.
        const std::size_t ascii = asciiRun(utf8, i);
        out.append(utf8.substr(i, ascii));
        i += ascii;
        // readUtf8 reads the byte at i without checking, so the loop ends here when the ASCII run
        // reached the end.
        if (i == utf8.size()) {
            break;
        }
        const char32_t c = readUtf8(utf8, i);
        if (c < 0x10000) {
            appendGbk(out, tables, static_cast<char16_t>(c));
        } else {
            out.append(2, kUnmappable);  // a surrogate pair: two units without a code
        }
    }
    return out;
}

}  // namespace zorvik::codepage
