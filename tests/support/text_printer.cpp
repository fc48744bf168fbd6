/*
 * Lets googletest print a Text as its bytes read as code page 936 and shown in UTF-8, then as
 * every byte in two-digit hex, separated by spaces.
 */
#include "support/text_printer.h"

#include <cstdio>

#include "core/code_page.h"

namespace zorvik {

void PrintTo(const Text& text, std::ostream* out) {
    *out << '"' << codepage::Utf16ToUtf8(codepage::GbkToUtf16(text.bytes())) << "\" [";
    const char* separator = "";
    for (unsigned char byte : text.bytes()) {
        // Room for two hex digits and the terminating zero.
        char hex[4];
        std::snprintf(hex, sizeof hex, "%02X", byte);
        *out << separator << hex;
        separator = " ";
    }
    *out << ']';
}

}  // namespace zorvik
