#include "platform/ui/qt_text.h"

#include <string>

#include "core/code_page.h"

namespace zorvik::ui {

QString TextToQString(const Text& text) {
    const std::u16string utf16 = codepage::GbkToUtf16(text.bytes());
    return QString(reinterpret_cast<const QChar*>(utf16.data()),
                   static_cast<qsizetype>(utf16.size()));
}

Text QStringToText(const QString& text) {
    const std::u16string_view utf16(reinterpret_cast<const char16_t*>(text.utf16()),
                                    static_cast<std::size_t>(text.size()));
    return Text::fromBytes(codepage::Utf16ToGbk(utf16));
}

QString ShownText(const Text& text) {
    QString shown = TextToQString(text);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return shown;
}

}  // namespace zorvik::ui
