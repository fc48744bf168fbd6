#include "web/url_parts.h"

#include "core/text_operations.h"

namespace zorvik {
namespace {

// The text before the first `separator`, or all of it when there is none.
Text textBefore(const Text& text, const Text& separator) {
    const int position = TextFind(text, separator);
    return position == -1 ? text : TextLeft(text, position - 1);
}

// Where the host begins: after "http://" or "https://" at the start of the
// address, else at the first byte.
int hostStart(const Text& url) {
    for (const Text& scheme : {"http://"_t, "https://"_t}) {
        if (TextLeft(url, scheme.length()) == scheme) {
            return scheme.length() + 1;
        }
    }
    return 1;
}

}  // namespace

Text HostOfUrl(const Text& url) {
    Text host = TextReplace(url, "https://"_t, {}, 1, std::nullopt, true);
    host = TextReplace(host, "http://"_t, {}, 1, std::nullopt, true);
    host = textBefore(host, "/"_t);
    host = textBefore(host, ":"_t);
    return TextToLower(host);
}

Text DomainOfUrl(const Text& url, bool lastTwoLabels, int keepPort) {
    const int start = hostStart(url);
    const int slash = TextFind(url, "/"_t, start);
    const int end = slash == -1 ? url.length() + 1 : slash;
    Text host = TextMiddle(url, start, end - start);
    if ((keepPort & 1) == 0) {
        host = textBefore(host, ":"_t);
    }
    host = TextToLower(host);
    if (lastTwoLabels) {
        const TextArray labels = TextSplit(host, "."_t);
        if (labels.count() >= 2) {
            host = labels.item(labels.count() - 1) + "."_t + labels.item(labels.count());
        }
    }
    return host;
}

}  // namespace zorvik
