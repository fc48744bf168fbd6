#pragma once

#include <QTest>
#include <QWidget>
#include <chrono>
#include <memory>
#include <ostream>

#include "platform/ui/main_window.h"

// Readable QStrings in test failures.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace zorvik::ui {

// A loaded main window over its controls; the controls outlive the window.
struct LoadedWindow {
    explicit LoadedWindow(MainWindowEvents events = {})
        : window(MainWindow::Create(controls, std::move(events))) {}

    template <class Widget>
    Widget* child(const char* name) const {
        return window->widget()->findChild<Widget*>(QString::fromUtf8(name));
    }

    MainWindowControls controls;
    std::unique_ptr<MainWindow> window;
};

// Processes events until `condition` holds; false after `timeout`.
template <class Condition>
bool EventuallyTrue(Condition condition,
                    std::chrono::milliseconds timeout = std::chrono::seconds(10)) {
    return QTest::qWaitFor(condition, static_cast<int>(timeout.count()));
}

}  // namespace zorvik::ui
