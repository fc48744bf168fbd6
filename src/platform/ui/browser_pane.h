#pragma once

#include <QWidget>

class QWebEngineProfile;
class QWebEngineView;

namespace zorvik::ui {

// 超文本浏览框1: an embedded web browser that starts its engine only on the
// first navigation to a real address, so that the program's start does not
// pay for it. Until then it shows a blank page of its own. Its pages keep
// nothing on disk.
class BrowserPane final : public QWidget {
    Q_OBJECT

public:
    explicit BrowserPane(QWidget* parent = nullptr);
    ~BrowserPane() override;

    // Loads the page at `address` as the user would type it; the empty
    // address gives a blank page.
    void navigate(const QString& address);
    // Null until the first navigation to a real address.
    QWebEngineView* view() const { return m_view; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void startEngine();

    QWebEngineProfile* m_profile = nullptr;
    QWebEngineView* m_view = nullptr;
};

}  // namespace zorvik::ui
