#pragma once

#include <QObject>

#include "platform/ui/browser_engine.h"

namespace zorvik::ui {

// The browser module's entry: Qt WebEngine behind the BrowserEngine
// interface.
class WebEngineBrowser final : public QObject, public BrowserEngine {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ZORVIK_BROWSER_ENGINE_IID)
    Q_INTERFACES(zorvik::ui::BrowserEngine)

public:
    BrowserView* createView(QWidget* parent) override;
};

}  // namespace zorvik::ui
