#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QTimer>
#include <cstdint>

class QWidget;
class QWindow;

namespace zorvik::ui {

// Paces a top-level window's frames to a compositing window manager's
// _NET_WM_FRAME_DRAWN messages (the extended frame sync of
// _NET_WM_SYNC_REQUEST_COUNTER, as GTK uses it), so that every frame the
// window draws reaches the screen.
//
// Why: mutter's X11 compositor, told that a window was damaged, copies the
// window's pixmap over its drawing connection and only afterwards, over its
// window-manager connection, clears the window's damage. A frame the window
// puts in between falls inside damage the X server has already reported, so
// no damage event tells of it, and the clear then drops it: the screen keeps
// the older frame until the window draws that area again. mutter sends
// _NET_WM_FRAME_DRAWN over the window-manager connection after that clear,
// so a frame put after the message always raises a damage event of its own.
//
// So, where the window manager offers _NET_WM_FRAME_DRAWN:
// - after each frame (an update or an expose of the window) the extended
//   counter goes to the next even value (after a resize that the window
//   manager runs, to the value its _NET_WM_SYNC_REQUEST asked for), and
//   mutter answers with _NET_WM_FRAME_DRAWN once it has drawn that frame;
// - a further update waits until that answer has come, so no frame is put
//   while mutter handles the one before;
// - a frame that went out while an earlier one was unanswered (an expose,
//   which Qt paints at once, or any frame before mutter's first answer) may
//   have been dropped, so the whole window is drawn again after the answer.
// A window manager that stops answering (one that replaced mutter, or a
// window it no longer draws) holds no update longer than kAnswerBound; until
// it answers again, updates are not held at all.
//
// GUI thread only. The window must outlive this object.
class CompositorFramePacing final : public QObject, public QAbstractNativeEventFilter {
public:
    explicit CompositorFramePacing(QWidget& window);
    ~CompositorFramePacing() override;
    CompositorFramePacing(const CompositorFramePacing&) = delete;
    CompositorFramePacing& operator=(const CompositorFramePacing&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

    // The counter value of the last frame and whether its answer is awaited.
    std::uint64_t lastFrame() const;
    bool answerAwaited() const;
    // Whether an update waits for the answer.
    bool updateHeld() const;

    static constexpr int kAnswerBoundMs = 1000;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void attach();
    void frameDone(bool mayHaveBeenDropped);
    void frameDrawn(std::uint64_t serial);
    void answered();
    void setCounter(std::uint64_t value);

    QWidget& m_window;
    QWindow* m_watchedWindow = nullptr;
    unsigned long m_nativeWindow = 0;
    unsigned long m_counter = 0;  // the extended XSync counter; 0 when not attached
    std::uint32_t m_frameDrawnAtom = 0;
    std::uint32_t m_frameTimingsAtom = 0;
    std::uint32_t m_protocolsAtom = 0;
    std::uint32_t m_syncRequestAtom = 0;
    std::uint64_t m_requestedFrame = 0;  // asked for by the window manager's last resize
    std::uint64_t m_lastFrame = 0;
    bool m_awaited = false;
    bool m_answersCome = false;  // the window manager has answered a frame
    bool m_held = false;
    bool m_drawAgain = false;
    QTimer m_answerBound;
};

}  // namespace zorvik::ui
