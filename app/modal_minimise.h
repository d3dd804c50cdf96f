#pragma once

#include <QObject>

namespace app {

// Minimising and restoring while a modal window is open, as on Windows: the
// program's windows go together. When the modal window (or the window it
// blocks) is minimised, every other window of the program is minimised too,
// so that no window is left on the screen ignoring its input; when any of
// them is restored, all are, and the modal window comes back on top, active.
// Installed on the application; it watches window state changes only.
class ModalMinimise : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace app
