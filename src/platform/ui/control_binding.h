#pragma once

#include <QObject>
#include <array>
#include <atomic>
#include <cstdint>
#include <iterator>

#include "platform/controls/main_window_controls.h"
#include "platform/ui/bound_widgets.h"

namespace zorvik::ui {

class ListboxModel;

// Shows the controls' state in their widgets. Any thread may change the
// state; the hub tells this binding, which marks the control and queues at
// most one sync to the GUI thread however many changes come in before it
// runs. The sync reads the state and brings the widgets up to it.
//
// The binding listens to the hub from construction to destruction; once it
// is destroyed, workers can go on writing the controls without reaching it.
class ControlBinding final : public QObject {
public:
    // GUI thread. Shows the whole state at once.
    ControlBinding(MainWindowControls& controls, const BoundWidgets& widgets);
    ~ControlBinding() override;
    ControlBinding(const ControlBinding&) = delete;
    ControlBinding& operator=(const ControlBinding&) = delete;

    // GUI thread: shows what changed since the last sync, without waiting
    // for the queued one (used right after the user's own changes).
    void syncPending();

private:
    static constexpr std::size_t kControlCount = std::size(kAllControlIds);

    void notice(ControlId id);
    void sync(ControlId id);
    void syncShownState(ControlId id);
    void syncList(ListboxView& view, ListboxModel& model, const ListboxEx& list);
    void syncBoards(ShownTextComboBox& box, const ComboboxEx& boards);
    void syncNavigation();

    MainWindowControls& m_controls;
    BoundWidgets m_widgets;
    ListboxModel* m_titlesModel = nullptr;
    ListboxModel* m_linksModel = nullptr;
    std::uint64_t m_shownNavigation = 0;
    std::array<std::atomic<bool>, kControlCount> m_pending{};
    std::atomic<bool> m_syncQueued{false};
};

}  // namespace zorvik::ui
