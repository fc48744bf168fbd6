#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "core/text.h"
#include "platform/controls/control_hub.h"

// The main window's controls as the program uses them. Every operation may
// be called from any thread; reads never wait for the GUI thread. Indexes of
// items and selections are 1-based; a selection of 0 means none. Writes that
// carry a stopped Writer are dropped (they return false).
namespace zorvik::ui {

class Control {
public:
    Control(ControlHub& hub, ControlId id) : m_hub(hub), m_id(id) {}
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    bool setDisabled(bool disabled, Writer writer = nullptr);
    bool disabled() const;
    bool setVisible(bool visible, Writer writer = nullptr);
    bool visible() const;
    ControlId id() const { return m_id; }

protected:
    ControlHub& m_hub;
    const ControlId m_id;

private:
    bool m_disabled = false;
    bool m_visible = true;
};

class ButtonEx final : public Control {
public:
    using Control::Control;
    bool setCaption(const Text& caption, Writer writer = nullptr);
    Text caption() const;

private:
    Text m_caption;
};

class LabelEx final : public Control {
public:
    using Control::Control;
    bool setText(const Text& text, Writer writer = nullptr);
    Text text() const;

private:
    Text m_text;
};

class EditboxEx final : public Control {
public:
    using Control::Control;
    // The keyword as typed (the GUI side mirrors every edit here).
    Text text() const;
    bool setText(const Text& text, Writer writer = nullptr);

private:
    Text m_text;
};

class ComboboxEx final : public Control {
public:
    using Control::Control;
    bool addItem(const Text& item, Writer writer = nullptr);
    int count() const;
    // The empty text when there is no item `index`.
    Text itemText(int index) const;
    // The text shown in the closed drop-down; the selection stays.
    bool setShownText(const Text& text, Writer writer = nullptr);
    Text shownText() const;
    int selection() const;
    // What a pick from the drop list does: selection and shown text follow.
    bool pick(int index);

private:
    friend bool AddItemPair(ComboboxEx&, const Text&, ComboboxEx&, const Text&, Writer);
    std::vector<Text> m_items;
    Text m_shownText;
    int m_selection = 0;
};

// What the GUI side needs to render a list: items are only ever appended,
// or all removed at once, which starts a new generation.
struct ListShape {
    int count = 0;
    std::uint64_t generation = 0;
};

// A list of the window. Lists are kept in pairs (titles and their links), so
// items are added and removed only through the paired operations below.
class ListboxEx final : public Control {
public:
    using Control::Control;
    int count() const;
    Text itemText(int index) const;
    // Item `index` as the list held it in `generation`: the empty text once
    // the list has been cleared since (a view that has not caught up yet).
    Text itemText(int index, std::uint64_t generation) const;
    int selection() const;
    // The user's selection; an index outside the items selects none.
    bool select(int index);
    // The user pressed row `index` of the list as it stood in `generation`
    // (what the view showed). A row of a list cleared since selects nothing
    // and changes nothing: false.
    bool select(int index, std::uint64_t generation);
    ListShape shape() const;

private:
    friend bool AddItemPair(ListboxEx&, Text, ListboxEx&, Text, Writer);
    friend bool ClearBoth(ListboxEx&, ListboxEx&, Writer);
    friend std::pair<Text, Text> ItemPairAt(const ListboxEx&, const ListboxEx&, int);
    void appendLocked(Text item) { m_items.push_back(std::move(item)); }
    void clearLocked();
    void selectLocked(int index);

    std::vector<Text> m_items;
    int m_selection = 0;
    std::uint64_t m_generation = 0;
};

// Lists and drop-downs that are kept item for item in step: both change in
// one step or neither does. The two must belong to the same hub. The items
// are taken by value, so that they are copied (or moved in) before the
// controls' lock is taken, not while it is held.
bool AddItemPair(ListboxEx& first, Text firstItem, ListboxEx& second, Text secondItem,
                 Writer writer = nullptr);
bool ClearBoth(ListboxEx& first, ListboxEx& second, Writer writer = nullptr);
// Item `index` of both lists, read in one step (empty texts outside them).
std::pair<Text, Text> ItemPairAt(const ListboxEx& first, const ListboxEx& second, int index);
bool AddItemPair(ComboboxEx& first, const Text& firstItem, ComboboxEx& second,
                 const Text& secondItem, Writer writer = nullptr);

// Every navigation counts, also one to the address already shown.
struct Navigation {
    Text address;
    std::uint64_t sequence = 0;
};

class HtmlViewer final : public Control {
public:
    using Control::Control;
    // The empty address gives a blank page.
    bool navigate(const Text& address, Writer writer = nullptr);
    Navigation lastNavigation() const;

private:
    Navigation m_navigation;
};

class WindowEx final : public Control {
public:
    using Control::Control;
    bool setTitle(const Text& title, Writer writer = nullptr);
    Text title() const;

private:
    Text m_title;
};

}  // namespace zorvik::ui
