#pragma once

#include <cstdint>

namespace zorvik {

// Where one capture of a match lies in the executed text, as byte offsets:
// [begin, end). A group that took no part in the match has begin < 0.
struct RegexCapture {
    std::int32_t begin = -1;
    std::int32_t end = -1;

    bool isSet() const { return begin >= 0; }
};

}  // namespace zorvik
