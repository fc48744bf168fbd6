/*
 * Each control operation here is one call into the shared ControlHub. Setters hand their change to
 * write as a lambda, with the control's id; the hub applies it under its lock only while the
 * writer is not stopped, then tells the listener. Getters run a lambda under read and return its
 * copy of the state. The paired list and drop-down functions change or read two controls under
 * that single lock, so a title and its link are never seen apart. Each list clear raises a
 * generation counter, so rows that a view took from an older shape can be refused.
 */
#include "platform/controls/controls.h"

#include <cassert>

namespace zorvik::ui {
namespace {

// Turns a 1-based index into an item. With 3 items, indexes 1 to 3 give items[0] to items[2],
// while 0, -1 or 4 give the empty text instead of an out-of-range access.
Text itemOf(const std::vector<Text>& items, int index) {
    if (index < 1 || index > static_cast<int>(items.size())) {
        return {};
    }
    return items[static_cast<std::size_t>(index - 1)];
}

}  // namespace

bool Control::setDisabled(bool disabled, Writer writer) {
    return m_hub.write(writer, {m_id}, [&] { m_disabled = disabled; });
}
bool Control::disabled() const {
    return m_hub.read([&] { return m_disabled; });
}
bool Control::setVisible(bool visible, Writer writer) {
    return m_hub.write(writer, {m_id}, [&] { m_visible = visible; });
}
bool Control::visible() const {
    return m_hub.read([&] { return m_visible; });
}

bool ButtonEx::setCaption(const Text& caption, Writer writer) {
    return m_hub.write(writer, {m_id}, [&] { m_caption = caption; });
}
Text ButtonEx::caption() const {
    return m_hub.read([&] { return m_caption; });
}

bool LabelEx::setText(const Text& text, Writer writer) {
    return m_hub.write(writer, {m_id}, [&] { m_text = text; });
}
Text LabelEx::text() const {
    return m_hub.read([&] { return m_text; });
}

Text EditboxEx::text() const {
    return m_hub.read([&] { return m_text; });
}
bool EditboxEx::setText(const Text& text, Writer writer) {
    return m_hub.write(writer, {m_id}, [&] { m_text = text; });
}

bool ComboboxEx::addItem(const Text& item, Writer writer) {
    return m_hub.write(writer, {m_id}, [&] { m_items.push_back(item); });
}
int ComboboxEx::count() const {
    return m_hub.read([&] { return static_cast<int>(m_items.size()); });
}
Text ComboboxEx::itemText(int index) const {
    return m_hub.read([&] { return itemOf(m_items, index); });
}
bool ComboboxEx::setShownText(const Text& text, Writer writer) {
    return m_hub.write(writer, {m_id}, [&] { m_shownText = text; });
}
Text ComboboxEx::shownText() const {
    return m_hub.read([&] { return m_shownText; });
}
int ComboboxEx::selection() const {
    return m_hub.read([&] { return m_selection; });
}
// A pick is the user's own action, so it carries no writer and is never dropped. An index outside
// the items changes neither selection nor shown text, yet write still returns true and the
// listener is still told.
bool ComboboxEx::pick(int index) {
    return m_hub.write(nullptr, {m_id}, [&] {
        if (index >= 1 && index <= static_cast<int>(m_items.size())) {
            m_selection = index;
            m_shownText = m_items[static_cast<std::size_t>(index - 1)];
        }
    });
}

// Runs only inside a hub write (ClearBoth). Raising the generation is what makes the
// generation-checked itemText and select refuse rows that a view read before this clear.
void ListboxEx::clearLocked() {
    m_items.clear();
    m_selection = 0;
    ++m_generation;
}
int ListboxEx::count() const {
    return m_hub.read([&] { return static_cast<int>(m_items.size()); });
}
Text ListboxEx::itemText(int index) const {
    return m_hub.read([&] { return itemOf(m_items, index); });
}
Text ListboxEx::itemText(int index, std::uint64_t generation) const {
    // The generation is compared inside the same locked read. So a clear between the view's
    // shape() and this call yields the empty text, never a row of the new list at the same index.
    return m_hub.read([&] { return generation == m_generation ? itemOf(m_items, index) : Text(); });
}
int ListboxEx::selection() const {
    return m_hub.read([&] { return m_selection; });
}
void ListboxEx::selectLocked(int index) {
    // Out of range means no selection. With 2 items, select(3) or select(0) both leave 0.
    m_selection = index >= 1 && index <= static_cast<int>(m_items.size()) ? index : 0;
}
bool ListboxEx::select(int index) {
    return m_hub.write(nullptr, {m_id}, [&] { selectLocked(index); });
}
bool ListboxEx::select(int index, std::uint64_t generation) {
    // write returns true whenever the null writer lets it run, so the result is carried out of the
    // lambda in `current` instead.
    bool current = false;
    m_hub.write(nullptr, {m_id}, [&] {
        current = generation == m_generation;
        if (current) {
            selectLocked(index);
        }
    });
    return current;
}
ListShape ListboxEx::shape() const {
    // Count and generation are read under one lock, so a view never pairs the count of one
    // generation with the generation number of another.
    return m_hub.read([&] { return ListShape{static_cast<int>(m_items.size()), m_generation}; });
}

bool AddItemPair(ListboxEx& first, Text firstItem, ListboxEx& second, Text secondItem,
                 Writer writer) {
    // Only the first control's hub lock is taken, and the lambda touches the second's state too,
    // so both must share it.
    assert(&first.m_hub == &second.m_hub);
    // Both ids are reported only after both appends are done, so a listener reading either list
    // already sees the matching item in the other.
    return first.m_hub.write(writer, {first.m_id, second.m_id}, [&] {
        first.appendLocked(std::move(firstItem));
        second.appendLocked(std::move(secondItem));
    });
}

bool ClearBoth(ListboxEx& first, ListboxEx& second, Writer writer) {
    assert(&first.m_hub == &second.m_hub);
    return first.m_hub.write(writer, {first.m_id, second.m_id}, [&] {
        first.clearLocked();
        second.clearLocked();
    });
}

std::pair<Text, Text> ItemPairAt(const ListboxEx& first, const ListboxEx& second, int index) {
    assert(&first.m_hub == &second.m_hub);
    return first.m_hub.read([&] {
        return std::pair{itemOf(first.m_items, index), itemOf(second.m_items, index)};
    });
}

bool AddItemPair(ComboboxEx& first, const Text& firstItem, ComboboxEx& second,
                 const Text& secondItem, Writer writer) {
    assert(&first.m_hub == &second.m_hub);
    return first.m_hub.write(writer, {first.m_id, second.m_id}, [&] {
        // The items are appended directly; the selection and shown text of either drop-down are
        // left as they were.
        first.m_items.push_back(firstItem);
        second.m_items.push_back(secondItem);
    });
}

bool HtmlViewer::navigate(const Text& address, Writer writer) {
    return m_hub.write(writer, {m_id}, [&] {
        m_navigation.address = address;
        // The sequence rises even when the address is unchanged. A renderer comparing sequences
        // therefore reloads on a repeated navigation to the same page.
        ++m_navigation.sequence;
    });
}
Navigation HtmlViewer::lastNavigation() const {
    return m_hub.read([&] { return m_navigation; });
}

bool WindowEx::setTitle(const Text& title, Writer writer) {
    return m_hub.write(writer, {m_id}, [&] { m_title = title; });
}
Text WindowEx::title() const {
    return m_hub.read([&] { return m_title; });
}

}  // namespace zorvik::ui
