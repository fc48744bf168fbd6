#pragma once

#include <QtPlugin>

class QUrl;
class QWidget;

namespace zorvik::ui {

// A page view of the embedded browser. Its widget is a child of the parent
// it was made for and goes with it.
class BrowserView {
public:
    virtual ~BrowserView() = default;
    virtual QWidget* widget() = 0;
    virtual void load(const QUrl& address) = 0;
    virtual QUrl url() const = 0;
};

// The embedded browser's engine, built as a module of its own (a Qt plugin),
// so that the program neither links nor loads it before the first preview.
class BrowserEngine {
public:
    virtual ~BrowserEngine() = default;
    // A view whose pages keep nothing on disk; deleting `parent` deletes it.
    virtual BrowserView* createView(QWidget* parent) = 0;
};

}  // namespace zorvik::ui

#define ZORVIK_BROWSER_ENGINE_IID "zorvik.ui.BrowserEngine/1"
Q_DECLARE_INTERFACE(zorvik::ui::BrowserEngine, ZORVIK_BROWSER_ENGINE_IID)
