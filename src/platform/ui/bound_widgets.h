#pragma once

#include <optional>

#include "platform/controls/main_window_controls.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace zorvik::ui {

class BrowserPane;
class ListboxView;
class ShownTextComboBox;
class SkinFrame;

// The widgets of the ten controls in a loaded main window.
struct BoundWidgets {
    QLineEdit* keywordBox = nullptr;          // 编辑框EX1
    ShownTextComboBox* boardNames = nullptr;  // 组合框EX1
    QPushButton* searchButton = nullptr;      // 按钮EX1
    QPushButton* readBackButton = nullptr;    // 按钮EX2
    ListboxView* titles = nullptr;            // 列表框EX1
    BrowserPane* browser = nullptr;           // 超文本浏览框1
    QLabel* status = nullptr;                 // 标签EX1
    ShownTextComboBox* boardIds = nullptr;    // 组合框EX3
    ListboxView* links = nullptr;             // 列表框EX2
    SkinFrame* frame = nullptr;               // 窗口EX1

    QWidget* widgetOf(ControlId id) const;
};

// None when a control is missing from `window` or has another type.
std::optional<BoundWidgets> FindBoundWidgets(QWidget& window);

// Copies the loaded widgets' first states (texts, enabled, shown) into the
// controls, so that the description is their one source.
void ReadFirstStates(const BoundWidgets& widgets, MainWindowControls& controls);

}  // namespace zorvik::ui
