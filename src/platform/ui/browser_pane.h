#pragma once

#include <QStringList>
#include <QUrl>
#include <QWidget>

#include "platform/ui/browser_module.h"

class QLabel;

namespace zorvik::ui {

class BrowserView;

// 超文本浏览框1: an embedded web browser whose engine is a module of its own,
// loaded and started only on the first navigation to a real address, so that
// the program's start does not pay for it. Until then it shows a blank page
// of its own. When the module cannot be loaded, the pane says so in place of
// the page. Its pages keep nothing on disk.
class BrowserPane final : public QWidget {
    Q_OBJECT

public:
    // `modulePlaces`: where to look for the browser module, in order.
    explicit BrowserPane(QWidget* parent = nullptr,
                         QStringList modulePlaces = BrowserModulePlaces());
    ~BrowserPane() override;

    // Loads the page at `address`, with "http://" in front when it names no
    // scheme; the empty address gives a blank page.
    void navigate(const QString& address);

    bool engineStarted() const { return m_view != nullptr; }
    // The address the engine shows; empty until it has started.
    QUrl url() const;
    // What the pane shows in place of pages when the module cannot be
    // loaded; empty otherwise.
    QString unavailableText() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool startEngine();
    void showUnavailable(const QString& failure);

    QStringList m_modulePlaces;
    BrowserView* m_view = nullptr;
    QLabel* m_unavailable = nullptr;
};

}  // namespace zorvik::ui
