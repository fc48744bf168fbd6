#pragma once

#include <vector>

#include "app/window_services.h"

namespace zorvik::testing_support {

// Window services that record what the handlers ask of them.
class FakeWindowServices final : public WindowServices {
public:
    void showMessageBox(const Text& text) override { messageBoxes.push_back(text); }
    void openUrl(const Text& address) override { openedAddresses.push_back(address); }
    ScreenPoint clientToScreen(int x, int y) const override {
        return ScreenPoint{origin.x + x, origin.y + y};
    }

    std::vector<Text> messageBoxes;
    std::vector<Text> openedAddresses;
    ScreenPoint origin{50, 50};
};

}  // namespace zorvik::testing_support
