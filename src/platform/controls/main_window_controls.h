#pragma once

#include "platform/controls/control_hub.h"
#include "platform/controls/controls.h"

namespace zorvik::ui {

// The ten controls of the main window, under the names the window
// description gives them. Their first states come from that description when
// the window is loaded; before that every control is empty and enabled.
struct MainWindowControls {
    ControlHub hub;
    EditboxEx 编辑框EX1{hub, ControlId::KeywordBox};
    ComboboxEx 组合框EX1{hub, ControlId::BoardNames};
    ButtonEx 按钮EX1{hub, ControlId::SearchButton};
    ButtonEx 按钮EX2{hub, ControlId::ReadBackButton};
    ListboxEx 列表框EX1{hub, ControlId::Titles};
    HtmlViewer 超文本浏览框1{hub, ControlId::Browser};
    LabelEx 标签EX1{hub, ControlId::Status};
    ComboboxEx 组合框EX3{hub, ControlId::BoardIds};
    ListboxEx 列表框EX2{hub, ControlId::Links};
    WindowEx 窗口EX1{hub, ControlId::Frame};

    Control& control(ControlId id) {
        switch (id) {
            case ControlId::KeywordBox:
                return 编辑框EX1;
            case ControlId::BoardNames:
                return 组合框EX1;
            case ControlId::SearchButton:
                return 按钮EX1;
            case ControlId::ReadBackButton:
                return 按钮EX2;
            case ControlId::Titles:
                return 列表框EX1;
            case ControlId::Browser:
                return 超文本浏览框1;
            case ControlId::Status:
                return 标签EX1;
            case ControlId::BoardIds:
                return 组合框EX3;
            case ControlId::Links:
                return 列表框EX2;
            case ControlId::Frame:
                return 窗口EX1;
        }
        return 窗口EX1;
    }
};

// Every control, in the order of ControlId.
inline constexpr ControlId kAllControlIds[] = {
    ControlId::KeywordBox,     ControlId::BoardNames, ControlId::SearchButton,
    ControlId::ReadBackButton, ControlId::Titles,     ControlId::Browser,
    ControlId::Status,         ControlId::BoardIds,   ControlId::Links,
    ControlId::Frame,
};

}  // namespace zorvik::ui
