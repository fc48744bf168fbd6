#pragma once

#include "core/text.h"

namespace zorvik {

// The text from the first `startMarker` at or after `position` (1-based; 0 or
// less: from the start) up to, not including, the first `endMarker` after it,
// or up to the end of the text when there is none.
//
// findInner: `innerMarker` is looked for from the start marker on, and the end
// marker after it; otherwise `innerMarker` is overwritten with `startMarker`.
// includeStart false makes the result begin right after the inner marker.
// `position` receives where the result begins, or -1 (with an empty result)
// when the start marker or the inner marker is missing.
Text TextBetweenAt(const Text& text, int& position, const Text& startMarker, Text& innerMarker,
                   bool findInner, const Text& endMarker, bool ignoreCase = true,
                   bool includeStart = true);

}  // namespace zorvik
