// The yardstick of the start-up benchmark: a bare Qt Widgets program that
// shows a frameless 512 × 334 window at (50, 50), as the main window is.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    window.setGeometry(50, 50, 512, 334);
    window.show();
    return QApplication::exec();
}
