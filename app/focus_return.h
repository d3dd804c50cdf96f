#pragma once

#include <QPointer>
#include <QWidget>

namespace app {

// Remembers the active window and the widget with the keyboard focus, and
// gives both back when it goes out of scope: after a modal window (a dialog,
// an error box) closes, the window it was opened over is active again with
// its focus where it was, with or without a window manager.
class FocusReturn {
public:
    FocusReturn();
    ~FocusReturn();
    FocusReturn(const FocusReturn&) = delete;
    FocusReturn& operator=(const FocusReturn&) = delete;

    QWidget* window() const { return window_; }

private:
    QPointer<QWidget> window_;
    QPointer<QWidget> focus_;
};

}  // namespace app
