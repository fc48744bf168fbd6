#include "platform/browser/web_engine_view.h"

#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>

namespace zorvik::ui {

WebEngineView::WebEngineView(QWidget* parent)
    : QWidget(parent),
      m_profile(new QWebEngineProfile(this)),  // no storage name: off the record
      m_view(new QWebEngineView(this)) {
    m_view->setPage(new QWebEnginePage(m_profile, m_view));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
}

// The page must go before the profile it was made with.
WebEngineView::~WebEngineView() {
    delete m_view;
    delete m_profile;
}

void WebEngineView::load(const QUrl& address) {
    m_view->setUrl(address);
}

QUrl WebEngineView::url() const {
    return m_view->url();
}

}  // namespace zorvik::ui
