#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <iterator>
#include <vector>

#include "platform/controls/main_window_controls.h"
#include "platform/ui/bound_widgets.h"

namespace zorvik::ui {

class ListboxModel;

// Shows the controls' state in their widgets. Any thread may change the
// state; the hub tells this binding, which marks the control and queues at
// most one sync to the GUI thread however many changes come in before it
// runs. The sync copies the state of every marked control in one read of
// the hub, then brings the widgets up to it outside the hub's lock, so that
// writers wait for the GUI thread as little as possible.
//
// A list view lays out all its rows again whenever rows are inserted, so
// while items stream in, rows are inserted at most every
// kRowInsertInterval; a clear and the selection show at once. While an
// insertion waits for its turn, items appended to that list queue no sync.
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
        // Set while an insertion waits for its turn; cleared under the hub's
        // lock, so that a notice sees either the flag or the sync after it.
        std::atomic<bool> insertQueued{false};
        // What the rows show, for notices on other threads.
        std::atomic<std::uint64_t> shownGeneration{0};
        std::atomic<int> shownSelection{0};
    };

    // One control's state as a sync shows it.
    struct ControlState {
        bool enabled = true;
        bool visible = true;
        Text text;                   // keyword, caption, status or title
        std::vector<Text> newItems;  // drop-downs: items the widget lacks
        Text shownText;              // drop-downs
        ListShape shape;             // lists
        int selection = 0;           // lists and drop-downs
        Navigation navigation;       // browser
    };

    void notice(ControlId id);
    bool onlyAppendedWhileInsertQueued(const BoundList& bound) const;
    BoundList* boundList(ControlId id);
    ControlState copyState(ControlId id);
    void show(ControlId id, const ControlState& state);
    void showShownState(ControlId id, const ControlState& state);
    void showList(BoundList& bound, const ControlState& state);
    bool postponeInsert(BoundList& bound);
    void showBoards(ShownTextComboBox& box, const ControlState& state);
    void showNavigation(const Navigation& navigation);

    MainWindowControls& m_controls;
    BoundWidgets m_widgets;
    BoundList m_titles;
    BoundList m_links;
    std::uint64_t m_shownNavigation = 0;
    std::array<std::atomic<bool>, kControlCount> m_pending{};
    std::atomic<bool> m_syncQueued{false};
};

}  // namespace zorvik::ui
