/*
 * Spreads a minimise or restore of one program window to the others while a modal window is open.
 * The filter lets through only state changes of windows listed by ProgramWindows(), then applies
 * the new state to the rest of that list. It returns false on every path, so the watched object
 * still receives its event.
 */
#include "app/modal_minimise.h"

#include <QApplication>
#include <QWidget>
#include <QWindowStateChangeEvent>

namespace app {
namespace {

// The program's own windows that are on the screen or minimised (not menus,
// tool tips or the like).
QWidgetList ProgramWindows() {
    QWidgetList windows;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = widget->windowType();
        if (widget->isVisible() && (type == Qt::Window || type == Qt::Dialog)) {
            windows.push_back(widget);
        }
    }
    return windows;
}

}  // namespace

bool ModalMinimise::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::WindowStateChange || !watched->isWidgetType()) {
        return false;
    }
    auto* changed = static_cast<QWidget*>(watched);
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !changed->isWindow() || !ProgramWindows().contains(changed)) {
        return false;
    }
    const auto* change = static_cast<QWindowStateChangeEvent*>(event);
    if (changed->isMinimized()) {
        for (QWidget* window : ProgramWindows()) {
            // setWindowState() sends another state change through this filter; skipping windows
            // already minimised is what ends the nesting.
            if (!window->isMinimized()) {
                window->setWindowState(window->windowState() | Qt::WindowMinimized);
            }
        }
    } else if (change->oldState().testFlag(Qt::WindowMinimized)) {
        // Reached only when the old state was minimised, so maximising a normal window changes
        // nothing.
        for (QWidget* window : ProgramWindows()) {
            if (window->isMinimized()) {
                window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
            }
        }
        modal->raise();
        modal->activateWindow();
    }
    return false;
}

}  // namespace app
