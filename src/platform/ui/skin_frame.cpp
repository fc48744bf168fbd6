#include "platform/ui/skin_frame.h"

#include <QEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

namespace zorvik::ui {
namespace {

constexpr int kButtonWidth = 39;
constexpr int kButtonHeight = 20;
constexpr int kCornerSize = 8;

const QColor kCaptionTop(0x33, 0x62, 0x91, 232);
const QColor kCaptionBottom(0x2A, 0x52, 0x7B, 232);
const QColor kBorderColour(0x24, 0x47, 0x6B);

Point screenPoint(const QMouseEvent& event) {
    const QPoint global = event.globalPosition().toPoint();
    return Point{global.x(), global.y()};
}

Qt::CursorShape cursorFor(std::optional<FramePart> part) {
    if (!part) {
        return Qt::ArrowCursor;
    }
    switch (*part) {
        case FramePart::Left:
        case FramePart::Right:
            return Qt::SizeHorCursor;
        case FramePart::Top:
        case FramePart::Bottom:
            return Qt::SizeVerCursor;
        case FramePart::TopLeft:
        case FramePart::BottomRight:
            return Qt::SizeFDiagCursor;
        case FramePart::TopRight:
        case FramePart::BottomLeft:
            return Qt::SizeBDiagCursor;
        case FramePart::Caption:
        case FramePart::MinimizeButton:
        case FramePart::CloseButton:
            return Qt::ArrowCursor;
    }
    return Qt::ArrowCursor;
}

// The border part at (x, y) of a frame of `size`; corners take a longer
// stretch of each edge, so that they are easy to catch.
std::optional<FramePart> borderPartAt(QPoint position, QSize size) {
    const int x = position.x();
    const int y = position.y();
    const bool left = x < SkinFrame::kBorderWidth;
    const bool right = x >= size.width() - SkinFrame::kBorderWidth;
    const bool top = y < SkinFrame::kBorderWidth;
    const bool bottom = y >= size.height() - SkinFrame::kBorderWidth;
    const bool nearLeft = x < kCornerSize;
    const bool nearRight = x >= size.width() - kCornerSize;
    const bool nearTop = y < kCornerSize;
    const bool nearBottom = y >= size.height() - kCornerSize;

    if ((top && nearLeft) || (left && nearTop)) {
        return FramePart::TopLeft;
    }
    if ((top && nearRight) || (right && nearTop)) {
        return FramePart::TopRight;
    }
    if ((bottom && nearLeft) || (left && nearBottom)) {
        return FramePart::BottomLeft;
    }
    if ((bottom && nearRight) || (right && nearBottom)) {
        return FramePart::BottomRight;
    }
    if (left) {
        return FramePart::Left;
    }
    if (right) {
        return FramePart::Right;
    }
    if (top) {
        return FramePart::Top;
    }
    if (bottom) {
        return FramePart::Bottom;
    }
    return std::nullopt;
}

}  // namespace

SkinFrame::SkinFrame(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
}

void SkinFrame::attachToWindow() {
    QWidget* window = parentWidget();
    if (window == nullptr) {
        return;
    }
    setGeometry(window->rect());
    lower();
    window->installEventFilter(this);
}

bool SkinFrame::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        setGeometry(parentWidget()->rect());
    }
    return false;
}

QRect SkinFrame::buttonRect(FramePart button) const {
    const int top = (kCaptionHeight - kButtonHeight) / 2;
    const int closeLeft = width() - kBorderWidth - kButtonWidth;
    if (button == FramePart::CloseButton) {
        return QRect(closeLeft, top, kButtonWidth, kButtonHeight);
    }
    return QRect(closeLeft - kButtonWidth, top, kButtonWidth, kButtonHeight);
}

std::optional<FramePart> SkinFrame::partAt(QPoint position) const {
    for (FramePart button : {FramePart::MinimizeButton, FramePart::CloseButton}) {
        if (buttonRect(button).contains(position)) {
            return button;
        }
    }
    if (const std::optional<FramePart> border = borderPartAt(position, size())) {
        return border;
    }
    if (position.y() < kCaptionHeight) {
        return FramePart::Caption;
    }
    return std::nullopt;
}

void SkinFrame::setPressedButton(std::optional<FramePart> button) {
    if (m_pressedButton != button) {
        m_pressedButton = button;
        update();
    }
}

void SkinFrame::setHovered(std::optional<FramePart> part) {
    setCursor(cursorFor(part));
    if (m_hovered != part) {
        m_hovered = part;
        update(QRect(0, 0, width(), kCaptionHeight));
    }
}

void SkinFrame::setTitle(const QString& title) {
    m_title = title;
    update();
}
void SkinFrame::setBackground(const QPixmap& picture) {
    m_background = picture;
    update();
}
void SkinFrame::setMinimizeButton(const QPixmap& picture) {
    m_minimize = picture;
    update();
}
void SkinFrame::setCloseButton(const QPixmap& picture) {
    m_close = picture;
    update();
}
void SkinFrame::setButtonHighlight(const QPixmap& picture) {
    m_highlight = picture;
    update();
}

void SkinFrame::mousePressEvent(QMouseEvent* event) {
    const std::optional<FramePart> part = partAt(event->position().toPoint());
    if (event->button() != Qt::LeftButton || !part) {
        event->ignore();
        return;
    }
    if (m_input.pressed) {
        m_input.pressed(*part, screenPoint(*event));
    }
}

void SkinFrame::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons() == Qt::NoButton) {
        setHovered(partAt(event->position().toPoint()));
        return;
    }
    if (m_input.moved) {
        m_input.moved(screenPoint(*event));
    }
}

void SkinFrame::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return;
    }
    const std::optional<FramePart> over = partAt(event->position().toPoint());
    if (m_input.released) {
        m_input.released(screenPoint(*event), over);
    }
    setHovered(over);
}

void SkinFrame::leaveEvent(QEvent* event) {
    setHovered(std::nullopt);
    QWidget::leaveEvent(event);
}

void SkinFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintBackground(painter);
    paintCaption(painter);
    paintButton(painter, FramePart::MinimizeButton, m_minimize);
    paintButton(painter, FramePart::CloseButton, m_close);
    painter.setPen(kBorderColour);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

// The picture fills the frame without distortion: scaled to cover it and
// cut evenly at the sides that stick out.
void SkinFrame::paintBackground(QPainter& painter) {
    if (m_background.isNull() || width() <= 0 || height() <= 0) {
        painter.fillRect(rect(), palette().window());
        return;
    }
    const double scale = std::max(static_cast<double>(width()) / m_background.width(),
                                  static_cast<double>(height()) / m_background.height());
    const QSizeF source(width() / scale, height() / scale);
    const QRectF sourceRect(QPointF((m_background.width() - source.width()) / 2,
                                    (m_background.height() - source.height()) / 2),
                            source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(QRectF(rect()), m_background, sourceRect);
}

void SkinFrame::paintCaption(QPainter& painter) {
    const QRect band(0, 0, width(), kCaptionHeight);
    QLinearGradient shade(band.topLeft(), band.bottomLeft());
    shade.setColorAt(0.0, kCaptionTop);
    shade.setColorAt(1.0, kCaptionBottom);
    painter.fillRect(band, shade);

    QFont titleFont = font();
    titleFont.setBold(true);
    painter.setFont(titleFont);
    painter.setPen(Qt::white);
    const QRect titleRect =
        band.adjusted(10, 0, -(width() - buttonRect(FramePart::MinimizeButton).left()), 0);
    painter.drawText(titleRect, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, m_title);
}

void SkinFrame::paintButton(QPainter& painter, FramePart button, const QPixmap& glyph) {
    const QRect place = buttonRect(button);
    if (!m_highlight.isNull()) {
        if (m_hovered == button || m_pressedButton == button) {
            painter.drawPixmap(place, m_highlight);
        }
        if (m_pressedButton == button && m_hovered == button) {
            painter.drawPixmap(place, m_highlight);
        }
    }
    if (!glyph.isNull()) {
        painter.drawPixmap(place, glyph);
    }
}

}  // namespace zorvik::ui
