#pragma once

#include <QUiLoader>
#include <memory>

namespace zorvik::ui {

// Builds the widgets of a window description, making our own classes where
// the description names them: the skinned frame, the embedded browser, the
// drop-downs with a shown text and the program-selected lists.
class WindowLoader final : public QUiLoader {
public:
    using QUiLoader::QUiLoader;

    QWidget* createWidget(const QString& className, QWidget* parent, const QString& name) override;
};

// The main window `窗口` and its controls as the stored description gives
// them, hidden; null when the description cannot be read. No designer plugin
// is loaded: the description needs none, and those installed on a system
// (the browser engine's among them) would cost the start dearly.
std::unique_ptr<QWidget> LoadWindowDescription();

}  // namespace zorvik::ui
