#include "platform/ui/browser_pane.h"

#include <QPainter>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>

namespace zorvik::ui {

BrowserPane::BrowserPane(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

// The page must go before the profile it was made with.
BrowserPane::~BrowserPane() {
    delete m_view;
    delete m_profile;
}

void BrowserPane::navigate(const QString& address) {
    if (address.isEmpty()) {
        if (m_view != nullptr) {
            m_view->setUrl(QUrl(QStringLiteral("about:blank")));
        }
        return;
    }
    if (m_view == nullptr) {
        startEngine();
    }
    m_view->setUrl(QUrl::fromUserInput(address));
}

void BrowserPane::startEngine() {
    m_profile = new QWebEngineProfile(this);  // no storage name: off the record
    m_view = new QWebEngineView(this);
    m_view->setPage(new QWebEnginePage(m_profile, m_view));
    layout()->addWidget(m_view);
    update();
}

void BrowserPane::paintEvent(QPaintEvent*) {
    if (m_view == nullptr) {
        QPainter(this).fillRect(rect(), Qt::white);
    }
}

}  // namespace zorvik::ui
