#pragma once

#include <QPixmap>
#include <QWidget>
#include <functional>
#include <optional>

#include "platform/ui/window_message.h"

namespace zorvik::ui {

// What the frame reports of the mouse on it; positions in screen pixels.
struct FrameInput {
    std::function<void(FramePart part, Point pointer)> pressed;
    std::function<void(Point pointer)> moved;
    // `over`: the frame part under the pointer, none over the client area.
    std::function<void(Point pointer, std::optional<FramePart> over)> released;
};

// 窗口EX1: the skinned frame of a window without a system frame. Attached to
// its window it spreads over it behind every other control and draws the
// background picture, the caption band with the title, the border and the
// caption buttons from their skin pictures. It only reports presses, drags
// and releases; what they do is the window's business.
class SkinFrame final : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString title READ title WRITE setTitle)
    Q_PROPERTY(QPixmap background READ background WRITE setBackground)
    Q_PROPERTY(QPixmap minimizeButton READ minimizeButton WRITE setMinimizeButton)
    Q_PROPERTY(QPixmap closeButton READ closeButton WRITE setCloseButton)
    Q_PROPERTY(QPixmap buttonHighlight READ buttonHighlight WRITE setButtonHighlight)

public:
    static constexpr int kCaptionHeight = 28;
    static constexpr int kBorderWidth = 4;

    explicit SkinFrame(QWidget* parent = nullptr);

    // Covers the parent window from now on, behind its other children.
    void attachToWindow();
    void setInput(FrameInput input) { m_input = std::move(input); }
    void setPressedButton(std::optional<FramePart> button);

    // The frame part at `position` (the frame's pixels); none in the client.
    std::optional<FramePart> partAt(QPoint position) const;
    QRect buttonRect(FramePart button) const;

    QString title() const { return m_title; }
    void setTitle(const QString& title);
    QPixmap background() const { return m_background; }
    void setBackground(const QPixmap& picture);
    QPixmap minimizeButton() const { return m_minimize; }
    void setMinimizeButton(const QPixmap& picture);
    QPixmap closeButton() const { return m_close; }
    void setCloseButton(const QPixmap& picture);
    QPixmap buttonHighlight() const { return m_highlight; }
    void setButtonHighlight(const QPixmap& picture);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void paintBackground(QPainter& painter);
    void paintCaption(QPainter& painter);
    void paintButton(QPainter& painter, FramePart button, const QPixmap& glyph);
    void setHovered(std::optional<FramePart> part);

    QString m_title;
    QPixmap m_background;
    QPixmap m_minimize;
    QPixmap m_close;
    QPixmap m_highlight;
    FrameInput m_input;
    std::optional<FramePart> m_hovered;
    std::optional<FramePart> m_pressedButton;
};

}  // namespace zorvik::ui
