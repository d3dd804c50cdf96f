#pragma once

#include <QString>

namespace app {

// The caption of every error box; derived once from the executable's path.
QString ApplicationTitle();

// The text of an error for the user: `message` with a "." added when its
// last character's code is greater than that of "." (so a message ending in
// ")" or "!" gains none).
QString ErrorBoxText(const QString& message);

// An error to show: its message, and where in it the user's own text is
// quoted (a length of zero when nothing is).
struct ErrorReport {
    QString message;
    qsizetype quotedAt = 0;
    qsizetype quotedLength = 0;
};

// What the box shows for a report, built from ErrorBoxText of the message
// (`whole`, which Ctrl+C copies). The quoted text is made safe to show: its
// invisible control and format characters written out ("<U+0009>" for a tab,
// "<U+202E>" for a right-to-left override), and each of its lines isolated
// (U+2068 … U+2069), so that nothing typed can reorder the program's own
// words. In `shown`, its lines are wrapped at kWrapColumn characters and,
// past kShownLines lines, the middle is left out for a line "…"; `details`
// holds all of it, and `complete` tells whether `shown` already does.
struct ErrorBoxContent {
    QString shown;
    QString details;
    QString whole;
    bool complete = true;
};
ErrorBoxContent ErrorBoxDisplay(const ErrorReport& report);
inline constexpr qsizetype kWrapColumn = 48;
inline constexpr qsizetype kShownLines = 8;

// Shows one error: a critical message box captioned with ApplicationTitle(),
// the text ErrorBoxDisplay shows as plain text, one OK button, modal for the
// whole application. When that is not the whole text, the box's details hold
// it; Ctrl+C copies the whole text. It is kept inside the screen's free
// area. Afterwards the window and the widget that had the keyboard focus get
// it back.
void ShowErrorBox(const ErrorReport& report);
inline void ShowErrorBox(const QString& message) { ShowErrorBox(ErrorReport{message}); }

}  // namespace app
