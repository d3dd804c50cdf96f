#pragma once

#include <QString>

namespace app {

// The caption of every error box; derived once from the executable's path.
QString ApplicationTitle();

// The text of an error for the user: `message` with its period, by the rules
// of design/text/error_text.h.
QString ErrorBoxText(const QString& message);

// An error to show: its message, and where in it the user's own text is
// quoted (a length of zero when nothing is).
struct ErrorReport {
    QString message;
    qsizetype quotedAt = 0;
    qsizetype quotedLength = 0;
};

// What the box shows for a report, by the rules of design/text/error_text.h:
// `shown` in the box, `details` all of it, `whole` the message with its
// period (which Ctrl+C copies), `complete` when `shown` holds all of it.
struct ErrorBoxContent {
    QString shown;
    QString details;
    QString whole;
    bool complete = true;
};
ErrorBoxContent ErrorBoxDisplay(const ErrorReport& report);

// Shows one error: a critical message box captioned with ApplicationTitle(),
// the text ErrorBoxDisplay shows as plain text, one OK button, modal for the
// whole application. When that is not the whole text, the box's details hold
// it; Ctrl+C copies the whole text. It is kept inside the screen's free
// area. Afterwards the window and the widget that had the keyboard focus get
// it back.
void ShowErrorBox(const ErrorReport& report);
inline void ShowErrorBox(const QString& message) { ShowErrorBox(ErrorReport{message}); }

}  // namespace app
