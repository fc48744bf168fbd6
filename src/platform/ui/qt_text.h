#pragma once

#include <QString>

#include "core/text.h"

// Where the system's GBK texts meet Qt: they become UTF-16 only when shown,
// and what the user types becomes GBK when it is read.
namespace zorvik::ui {

QString TextToQString(const Text& text);
// Characters that code page 936 lacks become '?'.
Text QStringToText(const QString& text);
// As TextToQString, with every CR LF turned into the line break Qt draws.
QString ShownText(const Text& text);

}  // namespace zorvik::ui
