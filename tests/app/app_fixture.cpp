/*
 * A test fixture that records the status label's text on every Status change. It reads those
 * records through the controls' hub, which guards them. On destruction it stops and joins the
 * workers, and it reads and fills the paired title and link lists by their 1-based index.
 */
#include "app_fixture.h"

#include "platform/controls/controls.h"

namespace zorvik::testing_support {

AppFixture::AppFixture() {
    controls.hub.setChangeListener([this](ui::ControlId id) {
        if (id == ui::ControlId::Status) {
            // Copies the label text at the moment of the change, so later writes leave the earlier
            // entries as they were.
            m_statuses.push_back(controls.标签EX1.text());
        }
    });
}

AppFixture::~AppFixture() {
    // Each worker's stop signal is passed to the controls' hub while stopping and joining.
    threads.stopAndJoinAll([this](StopSignal& stop) { controls.hub.stop(stop); });
}

std::vector<Text> AppFixture::statuses() const {
    return controls.hub.read([this] { return m_statuses; });
}

std::vector<std::pair<Text, Text>> AppFixture::pairs() const {
    std::vector<std::pair<Text, Text>> result;
    // Both lists are read at the same index, up to the count of the title list.
    for (int k = 1; k <= controls.列表框EX1.count(); ++k) {
        result.push_back(ItemPairAt(controls.列表框EX1, controls.列表框EX2, k));
    }
    return result;
}

void AppFixture::addPairs(const std::vector<std::pair<Text, Text>>& pairs) {
    for (const auto& [title, link] : pairs) {
        AddItemPair(controls.列表框EX1, title, controls.列表框EX2, link);
    }
}

void AppFixture::waitForHarvest() {
    if (globals.HarvestThreadHandle) {
        globals.HarvestThreadHandle->join();
    }
}

}  // namespace zorvik::testing_support
