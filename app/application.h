#pragma once

#include <QApplication>

namespace app {

// The application object: the windows' font and icon, and the refresh of the
// decimal separator when the locale changes.
class Application : public QApplication {
    Q_OBJECT

public:
    Application(int& argc, char** argv);

protected:
    bool event(QEvent* event) override;
};

}  // namespace app
