#pragma once

#include <cstdint>
#include <vector>

namespace zorvik {

// A length-counted byte buffer: response bodies and UTF-16 conversion buffers.
using ByteSet = std::vector<std::uint8_t>;

}  // namespace zorvik
