#include "platform/ui/web_address.h"

namespace zorvik::ui {
namespace {

bool isAsciiLetter(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool isAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// A scheme is a letter, then letters, digits, "+", "-" or ".", up to a ":".
// When digits alone follow that ":" up to the path, the query or the end,
// the address begins with a host and its port instead.
bool namesScheme(const QString& address) {
    const qsizetype colon = address.indexOf(u':');
    if (colon < 1 || !isAsciiLetter(address[0])) {
        return false;
    }
    for (qsizetype i = 1; i < colon; ++i) {
        const QChar c = address[i];
        if (!isAsciiLetter(c) && !isAsciiDigit(c) && c != u'+' && c != u'-' && c != u'.') {
            return false;
        }
    }
    qsizetype end = colon + 1;
    while (end < address.size() && isAsciiDigit(address[end])) {
        ++end;
    }
    const bool port = end > colon + 1 && (end == address.size() || address[end] == u'/' ||
                                          address[end] == u'?' || address[end] == u'#');
    return !port;
}

}  // namespace

QString WebAddress(const QString& address) {
    if (address.isEmpty() || namesScheme(address)) {
        return address;
    }
    return QStringLiteral("http://") + address;
}

}  // namespace zorvik::ui
