#pragma once

#include <QObject>

#include "platform/controls/main_window_controls.h"
#include "platform/ui/bound_widgets.h"
#include "platform/ui/main_window_events.h"

namespace zorvik::ui {

class ControlBinding;

// The user's side of the controls: what the user types, selects and picks
// goes into the controls' state first, then the matching event is raised.
// A control that its state marks disabled raises nothing, even when its
// widget has not been shown disabled yet.
class ControlInput final : public QObject {
public:
    ControlInput(MainWindowControls& controls, const BoundWidgets& widgets, ControlBinding& binding,
                 MainWindowEvents events);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connectKeywordBox();
    void connectBoards();
    void connectButtons();
    void connectTitles();

    MainWindowControls& m_controls;
    BoundWidgets m_widgets;
    ControlBinding& m_binding;
    MainWindowEvents m_events;
};

}  // namespace zorvik::ui
