#include "app/screen_placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <cmath>
#include <optional>

namespace app {
namespace {

int PlaceAlong(int start, int length, int areaStart, int areaLength) {
    if (length > areaLength || start < areaStart) {
        return areaStart;
    }
    if (start + length > areaStart + areaLength) {
        return areaStart + areaLength - length;
    }
    return start;
}

// The frame's borders around the client area; none while they make no sense.
// For a moment while the window manager puts its frame on, the window system
// reports a frame smaller than the window, or the window at the frame's
// corner with all of the borders to its right and below it (the frame's
// size is right, the window not yet moved into it); a window moved by those
// borders is put out of place.
std::optional<QMargins> FrameMargins(const QWidget* window) {
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    if (!frame.contains(client) || (frame.topLeft() == client.topLeft() && frame != client)) {
        return std::nullopt;
    }
    return QMargins(client.left() - frame.left(), client.top() - frame.top(),
                    frame.right() - client.right(), frame.bottom() - client.bottom());
}

// Watches one window: places it when it is shown, and again when the frame
// around it changes (the window manager puts it on just after the window is
// mapped). The position reported with a new frame is not trusted: while the
// window manager reparents the window, it is reported for a moment at the
// corner of a frame that has not been moved into place yet. The window is
// placed by the corner it had before, with the new frame's size.
class ScreenKeeper : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* window = static_cast<QWidget*>(watched);
        const QEvent::Type type = event->type();
        if (type == QEvent::Show) {
            // A window shown without a position of its own is placed by Qt
            // (a dialog centred over its parent, inside the screen) after
            // this; a move now would stop that.
            const auto margins = FrameMargins(window);
            if (margins && window->testAttribute(Qt::WA_Moved)) {
                margins_ = *margins;
                Place(window, window->frameGeometry());
            }
        } else if ((type == QEvent::Move || type == QEvent::Resize) && window->isVisible()) {
            if (const auto margins = FrameMargins(window)) {
                if (*margins == margins_) {
                    corner_ = window->frameGeometry().topLeft();
                } else {
                    margins_ = *margins;
                    Place(window, QRect(corner_, window->size().grownBy(margins_)));
                }
            }
        }
        return false;
    }

private:
    void Place(QWidget* window, QRect frame) {
        corner_ = frame.topLeft();
        if (window->windowState() &
            (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)) {
            return;
        }
        const QScreen* screen = QGuiApplication::screenAt(frame.center());
        if (screen == nullptr) {
            screen = window->screen();
        }
        if (screen == nullptr) {
            return;
        }
        // At a fractional scale (1.5 device pixels to the pixel) sizes and
        // frame borders round to whole pixels either way: a pixel more on
        // each side keeps every device pixel of the frame inside.
        const qreal ratio = screen->devicePixelRatio();
        const int slack = ratio == std::floor(ratio) ? 0 : 1;
        frame.adjust(-slack, -slack, slack, slack);
        const QPoint placed = PlaceInside(frame, screen->availableGeometry());
        if (placed == frame.topLeft()) {
            return;
        }
        corner_ = placed + QPoint(slack, slack);
        window->move(corner_);
        // Before the window is on the screen its frame is not known yet, and
        // move() would put its client area at the corner, the frame growing
        // out beyond it. Asked for as the frame's corner, the window manager
        // puts the frame there.
        QWindow* handle = window->windowHandle();
        if (handle != nullptr && !window->testAttribute(Qt::WA_Mapped)) {
            handle->setFramePosition(corner_);
        }
    }

    QMargins margins_;  // the frame's borders as last seen
    QPoint corner_;     // the frame's corner as last placed or seen with those borders
};

}  // namespace

QPoint PlaceInside(const QRect& frame, const QRect& area) {
    return {PlaceAlong(frame.left(), frame.width(), area.left(), area.width()),
            PlaceAlong(frame.top(), frame.height(), area.top(), area.height())};
}

void KeepOnScreen(QWidget* window) { window->installEventFilter(new ScreenKeeper(window)); }

}  // namespace app
