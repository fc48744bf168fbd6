/*
 * Shows web pages through an engine loaded on demand: navigate starts it once through startEngine,
 * which either puts the engine's view in the layout or, through showUnavailable, puts a failure
 * label there. Until a view exists, paintEvent paints the pane white itself.
 */
#include "platform/ui/browser_pane.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "platform/ui/browser_engine.h"
#include "platform/ui/web_address.h"

namespace zorvik::ui {

BrowserPane::BrowserPane(QWidget* parent, QStringList modulePlaces)
    : QWidget(parent), m_modulePlaces(std::move(modulePlaces)) {
    auto* layout = new QVBoxLayout(this);
    // No margins, so the view or the label fills the whole pane.
    layout->setContentsMargins(0, 0, 0, 0);
}

// The view is a child widget and goes with the pane.
BrowserPane::~BrowserPane() = default;

void BrowserPane::navigate(const QString& address) {
    // An empty address never starts the engine; without a view, hiding the label brings back the
    // plain white pane.
    if (address.isEmpty()) {
        if (m_view != nullptr) {
            m_view->load(QUrl(QStringLiteral("about:blank")));
        } else if (m_unavailable != nullptr) {
            m_unavailable->hide();
        }
        return;
    }
    // With no view, every non-empty navigation tries to load the module again, so a failure is not
    // final.
    if (m_view == nullptr && !startEngine()) {
        return;
    }
    // The engine takes a QUrl, which can hold a "%" only with two hex digits
    // after it (a lone one goes as "%25"); the rest goes as it stands.
    m_view->load(QUrl(WebAddress(address), QUrl::TolerantMode));
}

QUrl BrowserPane::url() const {
    return m_view != nullptr ? m_view->url() : QUrl();
}

QString BrowserPane::unavailableText() const {
    return m_unavailable != nullptr && !m_unavailable->isHidden() ? m_unavailable->text()
                                                                  : QString();
}

bool BrowserPane::startEngine() {
    const LoadedBrowserEngine loaded = LoadBrowserEngine(m_modulePlaces);
    if (loaded.engine == nullptr) {
        showUnavailable(loaded.failure);
        return false;
    }
    // The label gives way to the view for good.
    delete m_unavailable;
    m_unavailable = nullptr;
    m_view = loaded.engine->createView(this);
    layout()->addWidget(m_view->widget());
    // Repaints, and paintEvent stops filling white now that a view exists.
    update();
    return true;
}

void BrowserPane::showUnavailable(const QString& failure) {
    if (m_unavailable == nullptr) {
        m_unavailable = new QLabel(this);
        m_unavailable->setAlignment(Qt::AlignCenter);
        m_unavailable->setWordWrap(true);
        // Plain text, so a failure holding paths or loader messages is never read as markup.
        m_unavailable->setTextFormat(Qt::PlainText);
        layout()->addWidget(m_unavailable);
    }
    m_unavailable->setText(QStringLiteral("无法预览：浏览器模块未能载入。\n") + failure);
    m_unavailable->show();
}

void BrowserPane::paintEvent(QPaintEvent*) {
    if (m_view == nullptr) {
        QPainter(this).fillRect(rect(), Qt::white);
    }
}

}  // namespace zorvik::ui
