#pragma once

#include <functional>
#include <mutex>

#include "core/stop_signal.h"
#include "platform/controls/fair_mutex.h"

namespace zorvik::ui {

// The controls of the main window, as the hub names them in change notices.
enum class ControlId {
    KeywordBox,      // 编辑框EX1
    BoardNames,      // 组合框EX1
    SearchButton,    // 按钮EX1
    ReadBackButton,  // 按钮EX2
    Titles,          // 列表框EX1
    Browser,         // 超文本浏览框1
    Status,          // 标签EX1
    BoardIds,        // 组合框EX3
    Links,           // 列表框EX2
    Frame,           // 窗口EX1
};

// A write made on behalf of a piece of work that can be stopped (a worker):
// once the hub has stopped its signal, its writes are dropped. No signal
// (null): always applied. A write that two parties can stop carries two
// signals and is dropped once either is stopped: a search fills the lists
// until the program ends or a later search or read-back takes them over.
class Writer final {
public:
    constexpr Writer(const StopSignal* signal = nullptr) : m_first(signal) {}
    constexpr Writer(const StopSignal& first, const StopSignal& second)
        : m_first(&first), m_second(&second) {}

    bool stopped() const {
        return (m_first != nullptr && m_first->requested()) ||
               (m_second != nullptr && m_second->requested());
    }

private:
    const StopSignal* m_first;
    const StopSignal* m_second = nullptr;
};

// The one lock behind all controls of a window. Every control operation may
// be called from any thread: the state lives here, and the widgets render it
// on the GUI thread when told of a change. Two controls changed under one
// lock (a title and its link) are seen changed together by every reader.
class ControlHub final {
public:
    using ChangeListener = std::function<void(ControlId)>;

    ControlHub() = default;
    ControlHub(const ControlHub&) = delete;
    ControlHub& operator=(const ControlHub&) = delete;

    // Stops `writer`: when this returns, no write made with it is applied
    // any more, and none is half-applied.
    void stop(StopSignal& writer) {
        std::lock_guard lock(m_mutex);
        writer.request();
    }

    // The listener is called, under the lock, after every applied change. It
    // may read controls (the lock is re-entrant) but must not change them.
    void setChangeListener(ChangeListener listener) {
        std::lock_guard lock(m_mutex);
        m_listener = std::move(listener);
    }

    // Applies `change` unless `writer` has been stopped; true when applied.
    template <class Change>
    bool write(Writer writer, std::initializer_list<ControlId> changed, Change&& change) {
        std::lock_guard lock(m_mutex);
        if (writer.stopped()) {
            return false;
        }
        change();
        if (m_listener) {
            for (ControlId id : changed) {
                m_listener(id);
            }
        }
        return true;
    }

    template <class Read>
    auto read(Read&& read) const {
        std::lock_guard lock(m_mutex);
        return read();
    }

private:
    mutable FairMutex m_mutex;
    ChangeListener m_listener;
};

}  // namespace zorvik::ui
