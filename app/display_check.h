// Starting without a display, or with one that cannot be reached: one clear
// line and exit code 1, instead of Qt's abort with its advice to reinstall;
// a display platform that cannot be started for another reason: a line, what
// Qt said of it, and exit code 1.
#pragma once

#include <QString>

namespace app {

// What the environment says of the display: the platform chosen
// (QT_QPA_PLATFORM), the X display (DISPLAY) and the Wayland display
// (WAYLAND_DISPLAY).
struct DisplayEnvironment {
    QString platform;
    QString x11;
    QString wayland;

    static DisplayEnvironment Current();
};

// The line for a start with no display at all: no platform chosen and
// neither display set. Empty when a display may be there.
QString MissingDisplayLine(const DisplayEnvironment& environment);

// The line for a display that could not be opened, naming it.
QString UnreachableDisplayLine(const DisplayEnvironment& environment);

// The line that goes before Qt's own messages when the display platform
// could not be started for another reason (a platform plugin, or a library
// it needs, that is missing), naming the platform when one is chosen.
QString PlatformFailureLine(const DisplayEnvironment& environment);

// While it lives, Qt's messages are held back. A fatal one (the platform
// could not be started) ends the process with code 1: when Qt could not
// connect to the display, with UnreachableDisplayLine alone; otherwise with
// PlatformFailureLine followed by every message Qt gave, the fatal one last,
// as Qt would have printed them. When it goes out of scope the held messages
// are passed on as they came. Construct it just before the application
// object, and let it go right after.
class DisplayConnectionGuard {
public:
    DisplayConnectionGuard();
    ~DisplayConnectionGuard();
    DisplayConnectionGuard(const DisplayConnectionGuard&) = delete;
    DisplayConnectionGuard& operator=(const DisplayConnectionGuard&) = delete;
};

// Prints "tl494: " and `line` on the standard error, control characters of
// the environment's values made harmless.
void PrintStartFailure(const QString& line);

}  // namespace app
