#pragma once

#include <mutex>

#include "core/text.h"

namespace zorvik {

// A text that one thread writes while another reads it.
class SharedText final {
public:
    Text get() const {
        std::lock_guard lock(m_mutex);
        return m_text;
    }
    void set(Text text) {
        std::lock_guard lock(m_mutex);
        m_text = std::move(text);
    }

private:
    mutable std::mutex m_mutex;
    Text m_text;
};

}  // namespace zorvik
