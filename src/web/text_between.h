#pragma once

#include "core/text.h"

namespace zorvik {

// The text between the first `leftMarker` and the first `rightMarker` after
// it; empty when either is missing. The token "#引号" inside a marker stands
// for a double quote: such a marker is rewritten in the caller's variable.
// `start` (1-based; 0, 1 or below: the first byte) is applied to both
// searches: to the text for the left marker and, again, to the rest after it
// for the right marker. Searches ignore ASCII case unless caseSensitive.
Text TextBetween(const Text& text, Text& leftMarker, Text& rightMarker, int start = 0,
                 bool caseSensitive = false);

// For callers whose markers are constants.
Text TextBetween(const Text& text, const Text& leftMarker, const Text& rightMarker);

}  // namespace zorvik
