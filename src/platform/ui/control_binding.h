#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <array>
#include <atomic>
#include <chrono>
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
// A list view lays out all its rows again whenever rows are inserted, so
// while items stream in, rows are inserted at most every
// kRowInsertInterval; a clear and the selection show at once.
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

    // The generation of the title list that its view shows now.
    std::uint64_t shownTitlesGeneration() const;

    static constexpr std::chrono::milliseconds kRowInsertInterval{33};

private:
    static constexpr std::size_t kControlCount = std::size(kAllControlIds);

    struct BoundList {
        ControlId id = ControlId::Titles;
        ListboxView* view = nullptr;
        ListboxModel* model = nullptr;
        const ListboxEx* list = nullptr;
        QElapsedTimer sinceInsert;
        bool insertQueued = false;
    };

    void notice(ControlId id);
    void sync(ControlId id);
    void syncShownState(ControlId id);
    void syncList(BoundList& bound);
    bool postponeInsert(BoundList& bound);
    void syncBoards(ShownTextComboBox& box, const ComboboxEx& boards);
    void syncNavigation();

    MainWindowControls& m_controls;
    BoundWidgets m_widgets;
    BoundList m_titles;
    BoundList m_links;
    std::uint64_t m_shownNavigation = 0;
    std::array<std::atomic<bool>, kControlCount> m_pending{};
    std::atomic<bool> m_syncQueued{false};
};

}  // namespace zorvik::ui
