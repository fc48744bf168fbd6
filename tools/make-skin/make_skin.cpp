// Paints the skin of the main window: the 665 x 420 background picture and
// the 39 x 20 pictures of the caption buttons.
//
//   make-skin OUTPUT_FOLDER
//
// The frame draws the caption band and the title itself, so the background
// stays a calm picture that can be fitted into any window size.
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cstdio>

namespace {

constexpr int kBackgroundWidth = 665;
constexpr int kBackgroundHeight = 420;
constexpr int kButtonWidth = 39;
constexpr int kButtonHeight = 20;

// A pale blue-grey wash with two soft light waves low on the right: quiet
// enough that black text on it stays readable everywhere.
QImage paintBackground() {
    QImage image(kBackgroundWidth, kBackgroundHeight, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    QLinearGradient wash(0, 0, 0, kBackgroundHeight);
    wash.setColorAt(0.0, QColor(0xF4, 0xF7, 0xFB));
    wash.setColorAt(1.0, QColor(0xDD, 0xE6, 0xF0));
    painter.fillRect(image.rect(), wash);

    QRadialGradient glow(kBackgroundWidth * 0.85, kBackgroundHeight * 0.15, kBackgroundWidth * 0.6);
    glow.setColorAt(0.0, QColor(255, 255, 255, 150));
    glow.setColorAt(1.0, QColor(255, 255, 255, 0));
    painter.fillRect(image.rect(), glow);

    const auto wave = [&](double base, double amplitude, QColor colour) {
        QPainterPath path;
        path.moveTo(0, base);
        path.cubicTo(kBackgroundWidth * 0.3, base - amplitude, kBackgroundWidth * 0.6,
                     base + amplitude, kBackgroundWidth, base - amplitude * 0.5);
        path.lineTo(kBackgroundWidth, kBackgroundHeight);
        path.lineTo(0, kBackgroundHeight);
        path.closeSubpath();
        painter.fillPath(path, colour);
    };
    wave(kBackgroundHeight * 0.78, 26, QColor(0x9F, 0xB8, 0xD3, 46));
    wave(kBackgroundHeight * 0.86, 18, QColor(0x7E, 0x9D, 0xC0, 40));
    return image;
}

QImage emptyButton() {
    QImage image(kButtonWidth, kButtonHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// The caption buttons are white glyphs on a transparent ground: the frame
// draws them over its dark caption band.
QImage paintMinimize() {
    QImage image = emptyButton();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, 1.6, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(14.5, 12.5), QPointF(24.5, 12.5));
    return image;
}

QImage paintClose() {
    QImage image = emptyButton();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, 1.6, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(15, 5.5), QPointF(24, 14.5));
    painter.drawLine(QPointF(24, 5.5), QPointF(15, 14.5));
    return image;
}

// Drawn under a button's glyph while the pointer is over it or presses it.
QImage paintHighlight() {
    QImage image = emptyButton();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 56));
    painter.drawRoundedRect(QRectF(1.5, 1.5, kButtonWidth - 3, kButtonHeight - 3), 3, 3);
    return image;
}

bool save(const QImage& image, const QString& path, const char* format, int quality = -1) {
    if (!image.save(path, format, quality)) {
        std::fprintf(stderr, "make-skin: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-skin OUTPUT_FOLDER\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const bool saved = save(paintBackground(), folder + "/background.jpg", "JPG", 92) &&
                       save(paintMinimize(), folder + "/minimize.png", "PNG") &&
                       save(paintClose(), folder + "/close.png", "PNG") &&
                       save(paintHighlight(), folder + "/highlight.png", "PNG");
    return saved ? 0 : 1;
}
