#include "app/list_turn.h"

namespace zorvik {

// Chains the turns at the lists through shared marks: each turn waits on the mark that the turn
// before it passes on.
ListTurn::ListTurn(Kind kind, std::shared_ptr<Mark> earlierRead)
    : m_earlierRead(std::move(earlierRead)),
      m_read(kind == Kind::ReadBack ? m_earlierRead : std::make_shared<Mark>()) {}

void ListTurn::listsRead() {
    if (m_read != m_earlierRead) {  // a read-back's turn reads nothing itself
        m_read->set();
    }
}

void ListTurn::waitUntilEarlierBackupsReadLists() const {
    m_earlierRead->wait();
}

std::shared_ptr<ListTurn> ListTurns::take(ui::ControlHub& hub, ListTurn::Kind kind) {
    std::shared_ptr<ListTurn::Mark> earlierRead;
    if (m_latest) {
        hub.stop(m_latest->m_taken);
        earlierRead = m_latest->m_read;
    } else {
        earlierRead = std::make_shared<ListTurn::Mark>();  // nothing before the first turn
        earlierRead->set();
    }
    m_latest = std::shared_ptr<ListTurn>(new ListTurn(kind, std::move(earlierRead)));
    return m_latest;
}

}  // namespace zorvik
