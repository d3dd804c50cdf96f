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

// The frame's borders around the client area; none while they are not known
// (while the window manager is putting the frame on, the window system
// reports the window for a moment at 0, 0 with a frame that makes no sense).
std::optional<QMargins> FrameMargins(const QWidget* window) {
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    if (!frame.contains(client)) {
        return std::nullopt;
    }
    return QMargins(client.left() - frame.left(), client.top() - frame.top(),
                    frame.right() - client.right(), frame.bottom() - client.bottom());
}

// Watches one window: places it when it is shown, and again when the frame
// around it changes (the window manager puts it on just after the window is
// mapped).
class ScreenKeeper : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* window = static_cast<QWidget*>(watched);
        switch (event->type()) {
            case QEvent::Show:
                Place(window);
                break;
            case QEvent::Move:
            case QEvent::Resize:
                if (window->isVisible() &&
                    FrameMargins(window).value_or(placedWith_) != placedWith_) {
                    Place(window);
                }
                break;
            default:
                break;
        }
        return false;
    }

private:
    void Place(QWidget* window) {
        const std::optional<QMargins> margins = FrameMargins(window);
        if (!margins) {
            return;
        }
        placedWith_ = *margins;
        if (window->windowState() &
            (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)) {
            return;
        }
        QRect frame = window->frameGeometry();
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
        const QPoint corner = placed + QPoint(slack, slack);
        window->move(corner);
        // Before the window is on the screen its frame is not known yet, and
        // move() would put its client area at the corner, the frame growing
        // out beyond it. Asked for as the frame's corner, the window manager
        // puts the frame there.
        QWindow* handle = window->windowHandle();
        if (handle != nullptr && !window->testAttribute(Qt::WA_Mapped)) {
            handle->setFramePosition(corner);
        }
    }

    QMargins placedWith_;
};

}  // namespace

QPoint PlaceInside(const QRect& frame, const QRect& area) {
    return {PlaceAlong(frame.left(), frame.width(), area.left(), area.width()),
            PlaceAlong(frame.top(), frame.height(), area.top(), area.height())};
}

void KeepOnScreen(QWidget* window) { window->installEventFilter(new ScreenKeeper(window)); }

}  // namespace app
