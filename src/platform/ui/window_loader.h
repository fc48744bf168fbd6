#pragma once

#include <QWidget>
#include <memory>

namespace zorvik::ui {

// The main window `窗口` and its controls as the stored description
// (resources/main_window.ui, compiled into the program) gives them, hidden.
// The description names our own classes where it needs them: the skinned
// frame, the embedded browser, the drop-downs with a shown text and the
// program-selected lists.
std::unique_ptr<QWidget> LoadWindowDescription();

}  // namespace zorvik::ui
