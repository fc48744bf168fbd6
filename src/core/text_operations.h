#pragma once

#include <optional>

#include "core/text.h"
#include "core/text_array.h"

// The text operations every part of the program relies on. Lengths and
// positions count bytes; positions are 1-based and -1 means "not found".
// Searching, splitting, trimming and lower-casing step over a double-byte
// character (a lead byte, 81 to FE, and the byte after it) as one unit,
// counting the characters from the first byte of the text, so a sought text
// never matches starting on the second byte of one, whatever the start of the
// search. 80 (the euro sign) and FF are single bytes. Cutting (left, right,
// middle) works on plain byte counts and may split a character.
namespace zorvik {

// Position of the first `sought` at or after byte `start` (0, 1 or negative:
// from the first byte), or -1. ignoreCase folds the ASCII letters only.
// An empty `sought` is found at 1 whenever the searched part is not empty.
int TextFind(const Text& text, const Text& sought, int start = 0, bool ignoreCase = false);

// Replaces occurrences of `sought` left to right, without overlap and without
// searching an inserted replacement again. Bytes before `start` are copied as
// they are; `count` limits the replacements. Note the flag's sense: ASCII
// letters compare without case unless caseSensitive is true.
Text TextReplace(const Text& text, const Text& sought, const Text& replacement = {}, int start = 1,
                 std::optional<int> count = std::nullopt, bool caseSensitive = false);

// The pieces between occurrences of `separator` (matched exactly). Empty
// pieces count, but a trailing separator adds no empty last piece. An empty
// separator gives the whole text; count > 0 caps the number of pieces.
TextArray TextSplit(const Text& text, const Text& separator, int count = 0);
TextArray TextSplit(const Text& text);  // separator ","

// Removes ASCII spaces and full-width spaces (A1 A1) at both ends.
Text TextTrim(const Text& text);

// ASCII capitals to lower case; double-byte characters stay as they are.
Text TextToLower(const Text& text);

int TextLength(const Text& text);
Text TextLeft(const Text& text, int n);
Text TextRight(const Text& text, int n);
Text TextMiddle(const Text& text, int start, int n);

}  // namespace zorvik
