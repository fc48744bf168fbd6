#pragma once

#include "core/byte_set.h"
#include "core/text.h"

namespace zorvik {

// Code page numbers as the forum's pages and the program use them.
enum CodePage : int {
    kSystemCodePage = 0,  // the program's own code page: 936
    kGbk = 936,
    kUtf8 = 65001,
};

// The UTF-16LE units of `text` read in `codePage`, followed by one zero unit.
// An unknown code page gives an empty byte set.
ByteSet TextToWide(const Text& text, int codePage = kUtf8);

// The units of `wide` up to its first zero unit, in `codePage`. An empty byte
// set or an unknown code page gives the empty text.
Text WideToText(const ByteSet& wide, int codePage = kSystemCodePage);

// A UTF-8 page as code page 936 text, whatever the locale.
Text Utf8ToAnsi(const Text& text);

}  // namespace zorvik
