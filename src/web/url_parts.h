#pragma once

#include "core/text.h"

namespace zorvik {

// The host of an address in lower case: "http://" and "https://" (lower case
// only) are removed wherever they stand, then the text is cut at the first "/"
// and at the first ":".
Text HostOfUrl(const Text& url);

// The host of an address in lower case. The host starts after the first
// "http://" (looked for first, anywhere) or else the first "https://", and ends
// at the next "/" only. An even keepPort cuts the ":port"; lastTwoLabels keeps
// the last two dot-separated labels, with no list of public suffixes.
Text DomainOfUrl(const Text& url, bool lastTwoLabels = false, int keepPort = 0);

}  // namespace zorvik
