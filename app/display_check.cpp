/*
 * Turns a start without a usable display into short lines on the standard error.
 * DisplayConnectionGuard installs HoldMessage as Qt's message handler, which collects messages in
 * the shared Held() list. On a fatal message HoldMessage picks a line by what the list and the
 * environment say, prints it and ends the process; otherwise the guard's destructor puts the
 * earlier handler back and replays the list. The line functions only build text, and
 * PrintStartFailure prints it.
 */
#include "app/display_check.h"

#include <QByteArray>
#include <QList>
#include <QMessageLogContext>
#include <QStringList>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace app {
namespace {

// A message Qt gave, with copies of where it came from: the category and the
// source it names may be a platform plugin's, which is unloaded when it fails.
struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QByteArray file;
    QByteArray function;
    int line;
    QString text;

    QMessageLogContext Context() const {
        // A QByteArray made from a null pointer is null, not just empty, so a field Qt left null
        // goes back as null. The context points into this object and must not outlive it.
        const auto orNull = [](const QByteArray& bytes) {
            return bytes.isNull() ? nullptr : bytes.constData();
        };
        return {orNull(file), line, orNull(function), orNull(category)};
    }
    // As Qt's own message handler writes it (QT_MESSAGE_PATTERN).
    QString Formatted() const { return qFormatLogMessage(type, Context(), text); }
};

QList<HeldMessage>& Held() {
    static QList<HeldMessage> held;
    return held;
}

// One slot for the whole process, so only one guard may live at a time.
QtMessageHandler gPreviousHandler = nullptr;

// Whether Qt's messages say that it could not connect to the display: the X
// platform plugin's, when no X server answers at DISPLAY.
bool CouldNotConnect(const QList<HeldMessage>& messages) {
    for (const HeldMessage& message : messages) {
        if (message.category == "qt.qpa.xcb" &&
            message.text.startsWith(QLatin1String("could not connect to display"))) {
            return true;
        }
    }
    return false;
}

// A line feed is a control character too and would become "?", so text of several lines has to be
// split before it comes here, as HoldMessage does.
QString Harmless(QString text) {
    for (QChar& ch : text) {
        if (ch.category() == QChar::Other_Control || ch.category() == QChar::Other_Format) {
            ch = QLatin1Char('?');  // nothing from the environment steers the terminal
        }
    }
    return text;
}

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    // Stored before the type is tested, so that the fatal message is in the list as well when the
    // list is printed below.
    Held().push_back({type, QByteArray(context.category), QByteArray(context.file),
                      QByteArray(context.function), context.line, text});
    if (type != QtFatalMsg) {
        return;
    }
    const DisplayEnvironment environment = DisplayEnvironment::Current();
    if (CouldNotConnect(Held())) {
        PrintStartFailure(UnreachableDisplayLine(environment));
    } else {
        PrintStartFailure(PlatformFailureLine(environment));
        for (const HeldMessage& message : Held()) {
            for (const QString& line : message.Formatted().split(QLatin1Char('\n'))) {
                if (!line.trimmed().isEmpty()) {
                    std::fprintf(stderr, "  %s\n", qUtf8Printable(Harmless(line)));
                }
            }
        }
    }
    // Ends the process before Qt can abort on the handler's return. No destructors run, so the
    // guard does not replay these messages.
    std::_Exit(1);
}

QString Quoted(const QString& value) { return QLatin1Char('"') + value + QLatin1Char('"'); }

}  // namespace

DisplayEnvironment DisplayEnvironment::Current() {
    return {qEnvironmentVariable("QT_QPA_PLATFORM"), qEnvironmentVariable("DISPLAY"),
            qEnvironmentVariable("WAYLAND_DISPLAY")};
}

QString MissingDisplayLine(const DisplayEnvironment& environment) {
    if (!environment.platform.isEmpty() || !environment.x11.isEmpty() ||
        !environment.wayland.isEmpty()) {
        return {};
    }
    return QStringLiteral(
        "no display to show the calculator on: neither DISPLAY (an X server) nor "
        "WAYLAND_DISPLAY (a Wayland compositor) is set");
}

// The platform outranks DISPLAY, which outranks WAYLAND_DISPLAY: with DISPLAY ":0" and
// WAYLAND_DISPLAY "wayland-0" the line names ":0".
QString UnreachableDisplayLine(const DisplayEnvironment& environment) {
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
    // All three values are empty here, so this gives the line for no display, not an empty string.
    return MissingDisplayLine(environment);
}

QString PlatformFailureLine(const DisplayEnvironment& environment) {
    if (!environment.platform.isEmpty()) {
        return QStringLiteral(
                   "the display platform %1 (QT_QPA_PLATFORM) could not be started; Qt said:")
            .arg(Quoted(environment.platform));
    }
    return QStringLiteral("the display platform could not be started; Qt said:");
}

DisplayConnectionGuard::DisplayConnectionGuard() {
    Held().clear();
    gPreviousHandler = qInstallMessageHandler(HoldMessage);
}

DisplayConnectionGuard::~DisplayConnectionGuard() {
    // The earlier handler goes back first: with HoldMessage still installed, the replay would land
    // in Held() again.
    qInstallMessageHandler(gPreviousHandler);
    const QList<HeldMessage> held = std::exchange(Held(), {});
    for (const HeldMessage& message : held) {
        qt_message_output(message.type, message.Context(), message.text);
    }
}

void PrintStartFailure(const QString& line) {
    std::fprintf(stderr, "tl494: %s\n", qUtf8Printable(Harmless(line)));
}

}  // namespace app
