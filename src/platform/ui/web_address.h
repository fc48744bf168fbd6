#pragma once

#include <QString>

namespace zorvik::ui {

// `address` as a web address: "http://" in front when it names no scheme,
// otherwise exactly as it stands. A host with a port ("127.0.0.1:8808/…",
// "localhost:8808") names no scheme; the empty address stays empty.
QString WebAddress(const QString& address);

}  // namespace zorvik::ui
