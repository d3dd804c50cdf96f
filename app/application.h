#pragma once

#include <QApplication>

namespace app {

// The application object: the windows' font, style and icon, the refresh of
// the decimal separator when the locale changes, and the program's windows
// minimised and restored together while a modal window is open.
class Application : public QApplication {
    Q_OBJECT

public:
    Application(int& argc, char** argv);

protected:
    bool event(QEvent* event) override;
};

}  // namespace app
