#include "app/focus_return.h"

#include <QApplication>

namespace app {

FocusReturn::FocusReturn()
    : window_(QApplication::activeWindow()), focus_(QApplication::focusWidget()) {}

FocusReturn::~FocusReturn() {
    if (window_) {
        // Without a window manager nobody else gives the window the input
        // focus back; with one, this asks it to.
        window_->activateWindow();
    }
    if (focus_) {
        focus_->setFocus(Qt::OtherFocusReason);
    }
}

}  // namespace app
