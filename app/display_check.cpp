/*
 * Turns a failed connection to the display into one line on the standard error and exit code 1.
 * The guard's constructor installs HoldMessage, which queues Qt's messages in a list shared by the
 * whole process; its destructor restores the former handler and replays the queue through it. A
 * fatal message ends the process at once, with a line chosen from the environment variables.
 * Handler and list are shared, so guards must not overlap.
 */
#include "app/display_check.h"

#include <QCoreApplication>
#include <QList>
#include <QMessageLogContext>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace app {
namespace {

struct HeldMessage {
    QtMsgType type;
    QString text;
};

QList<HeldMessage>& Held() {
    static QList<HeldMessage> held;
    return held;
}

QtMessageHandler gPreviousHandler = nullptr;

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        PrintStartFailure(UnreachableDisplayLine(DisplayEnvironment::Current()));
        // Qt aborts once the handler of a fatal message returns, so the process has to end here;
        // _Exit runs no destructors or atexit handlers.
        std::_Exit(1);
    }
    Q_UNUSED(context);
    Held().push_back({type, text});
}

QString Quoted(const QString& value) { return QLatin1Char('"') + value + QLatin1Char('"'); }

}  // namespace

DisplayEnvironment DisplayEnvironment::Current() {
    return {qEnvironmentVariable("QT_QPA_PLATFORM"), qEnvironmentVariable("DISPLAY"),
            qEnvironmentVariable("WAYLAND_DISPLAY")};
}

QString MissingDisplayLine(const DisplayEnvironment& environment) {
    // A variable set to the empty string counts as unset.
    if (!environment.platform.isEmpty() || !environment.x11.isEmpty() ||
        !environment.wayland.isEmpty()) {
        return {};
    }
    return QStringLiteral(
        "no display to show the calculator on: neither DISPLAY (an X server) nor "
        "WAYLAND_DISPLAY (a Wayland compositor) is set");
}

QString UnreachableDisplayLine(const DisplayEnvironment& environment) {
    // The first variable set is the one named: with QT_QPA_PLATFORM "xcb" and DISPLAY ":0", the
    // line names "xcb".
    if (!environment.platform.isEmpty()) {
        return QStringLiteral("the display platform %1 (QT_QPA_PLATFORM) could not be started")
            .arg(Quoted(environment.platform));
    }
    if (!environment.x11.isEmpty()) {
        return QStringLiteral("cannot open the X display %1 (DISPLAY): no X server answers there")
            .arg(Quoted(environment.x11));
    }
    if (!environment.wayland.isEmpty()) {
        return QStringLiteral(
                   "cannot open the Wayland display %1 (WAYLAND_DISPLAY), and DISPLAY is not set")
            .arg(Quoted(environment.wayland));
    }
    return MissingDisplayLine(environment);
}

DisplayConnectionGuard::DisplayConnectionGuard() {
    Held().clear();
    gPreviousHandler = qInstallMessageHandler(HoldMessage);
}

DisplayConnectionGuard::~DisplayConnectionGuard() {
    // Must come before the replay: with HoldMessage still installed, the messages would go back
    // into the list.
    qInstallMessageHandler(gPreviousHandler);
    const QList<HeldMessage> held = std::exchange(Held(), {});
    for (const HeldMessage& message : held) {
        switch (message.type) {
            case QtDebugMsg:
                qDebug("%s", qUtf8Printable(message.text));
                break;
            case QtInfoMsg:
                qInfo("%s", qUtf8Printable(message.text));
                break;
            case QtWarningMsg:
                qWarning("%s", qUtf8Printable(message.text));
                break;
            // Critical messages; a fatal one is never held.
            default:
                qCritical("%s", qUtf8Printable(message.text));
                break;
        }
    }
}

void PrintStartFailure(const QString& line) {
    QString shown = line;
    for (QChar& ch : shown) {
        // CR and LF are control characters too, so a value holding them cannot split the line.
        if (ch.category() == QChar::Other_Control || ch.category() == QChar::Other_Format) {
            ch = QLatin1Char('?');  // nothing from the environment steers the terminal
        }
    }
    std::fprintf(stderr, "tl494: %s\n", qUtf8Printable(shown));
}

}  // namespace app
