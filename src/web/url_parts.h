#pragma once

#include "core/text.h"

namespace zorvik {

// The host of an address in lower case: "http://" and "https://" (lower case
// only) are removed wherever they stand, then the text is cut at the first "/"
// and at the first ":".
Text HostOfUrl(const Text& url);

// The host of an address in lower case. The host starts after "http://" or
// "https://" (lower case) at the start of the address, else at its first byte,
// and ends at the next "/" only. An even keepPort cuts the ":port"; lastTwoLabels keeps
// the last two dot-separated labels, with no list of public suffixes.
Text DomainOfUrl(const Text& url, bool lastTwoLabels = false, int keepPort = 0);

}  // namespace zorvik
