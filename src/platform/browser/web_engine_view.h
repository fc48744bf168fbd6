#pragma once

#include <QWidget>

#include "platform/ui/browser_engine.h"

class QWebEngineProfile;
class QWebEngineView;

namespace zorvik::ui {

// A Qt WebEngine view with a profile of its own that keeps nothing on disk.
class WebEngineView final : public QWidget, public BrowserView {
public:
    explicit WebEngineView(QWidget* parent);
    ~WebEngineView() override;

    QWidget* widget() override { return this; }
    void load(const QUrl& address) override;
    QUrl url() const override;

private:
    QWebEngineProfile* m_profile = nullptr;
    QWebEngineView* m_view = nullptr;
};

}  // namespace zorvik::ui
