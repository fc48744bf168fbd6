#pragma once

#include <memory>

#include "core/text.h"
#include "platform/controls/main_window_controls.h"
#include "platform/ui/main_window_events.h"

class QApplication;

namespace zorvik::ui {

// The GUI runtime of the process: the application object of the GUI thread,
// the thread that constructs it. `argc` and `argv` must outlive it. In a
// Wayland session it asks for X11 (XWayland), which pointer input needs, and
// says once on standard error when it cannot have it.
class GuiRuntime final {
public:
    GuiRuntime(int& argc, char** argv);
    ~GuiRuntime();
    GuiRuntime(const GuiRuntime&) = delete;
    GuiRuntime& operator=(const GuiRuntime&) = delete;

private:
    std::unique_ptr<QApplication> m_application;
};

// Whether a GuiRuntime can be made here; to be asked before one is. False,
// after one line on standard error, when the runtime would need an X11
// display (no other platform is named or at hand) and none can be opened.
bool DisplayReachable();

// The rest runs on the GUI thread, with a runtime in place.

// Loads the main window in dialog mode: creates the window and its controls
// from the stored description, raises `created` while the window is still
// off screen, then shows it and runs it until it is closed. False when the
// description cannot be loaded; nothing is shown then.
bool LoadMainWindow(MainWindowControls& controls, const MainWindowEvents& events);

// A message box with `text` (CR LF breaks the line), the caption "信息：" and
// an OK button alone, modal for the whole GUI thread; returns when closed.
void ShowMessageBox(const Text& text);

// Hands `address` to the desktop's opener of addresses as it stands, with
// "http://" in front when it names no scheme; the empty address opens
// nothing. The outcome is not reported.
void OpenUrl(const Text& address);

// Dispatches every event pending for the GUI thread, then returns.
void ProcessPendingEvents();

}  // namespace zorvik::ui
