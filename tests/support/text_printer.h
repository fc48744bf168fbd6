#pragma once

#include <ostream>
#include <string_view>

#include "core/text.h"

namespace zorvik {

// Shows a Text in test failures as readable UTF-8 and as its bytes.
void PrintTo(const Text& text, std::ostream* out);

// A Text from bytes written in the test, e.g. gbk("\xD6\xD0").
inline Text gbk(std::string_view bytes) {
    return Text::fromBytes(bytes);
}

}  // namespace zorvik
