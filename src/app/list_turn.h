#pragma once

#include <atomic>
#include <memory>

#include "core/stop_signal.h"
#include "platform/controls/control_hub.h"

namespace zorvik {

// A search and a read-back each empty the title and link lists and fill
// them again. Each click of 确定 or 读回 takes a turn at the lists, in the
// order of the clicks, so that only the one clicked last fills them:
//   - taking a turn stops the writes of the turn before it (as a board
//     switch stops the harvest), so the earlier one adds nothing more and
//     never empties the lists afterwards;
//   - a turn empties the lists only once the backup of the search clicked
//     before it has read them, so a read-back clicked during a backup loses
//     none of the pairs that the search was clicked to back up.
// At most one backup runs at a time: a search keeps 确定 disabled from its
// click until its backup has ended.
class ListTurn final {
public:
    enum class Kind {
        Search,    // its backup reads the lists first
        ReadBack,  // reads nothing of the lists
    };

    ListTurn(const ListTurn&) = delete;
    ListTurn& operator=(const ListTurn&) = delete;

    // The signal stopped when a later turn is taken.
    const StopSignal& taken() const { return m_taken; }

    // This turn's backup has read the lists, or will not read them (it was
    // not started, or it was stopped). A search's turn only.
    void listsRead();
    // Returns once the backup of the search before this turn has read the
    // lists (at once when there is none).
    void waitUntilEarlierBackupsReadLists() const;

private:
    friend class ListTurns;

    // Set once, never cleared.
    class Mark final {
    public:
        void set() {
            m_set.store(true, std::memory_order_release);
            m_set.notify_all();
        }
        void wait() const { m_set.wait(false, std::memory_order_acquire); }

    private:
        std::atomic<bool> m_set{false};
    };

    ListTurn(Kind kind, std::shared_ptr<Mark> earlierRead);

    StopSignal m_taken;
    // Set once the backup of the search before this turn has read the lists.
    const std::shared_ptr<Mark> m_earlierRead;
    // What the turn after this one waits for: a read-back passes on the mark
    // it waits for itself; a search's backup sets its own.
    const std::shared_ptr<Mark> m_read;
};

// The turns at the lists; the latest one is the one that may fill them.
// User-interface thread only.
class ListTurns final {
public:
    ListTurns() = default;
    ListTurns(const ListTurns&) = delete;
    ListTurns& operator=(const ListTurns&) = delete;

    // A new turn; when this returns, no write of an earlier turn is applied
    // any more, and none is half-applied.
    std::shared_ptr<ListTurn> take(ui::ControlHub& hub, ListTurn::Kind kind);

private:
    std::shared_ptr<ListTurn> m_latest;
};

}  // namespace zorvik
