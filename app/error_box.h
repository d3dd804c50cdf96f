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

// What the box shows for a report: ErrorBoxText of the message, with the
// quoted text made safe to show. Its line breaks are kept and its lines
// wrapped at kWrapColumn characters; past kShownLines lines the middle is left
// out for a line "…"; and each line of it is isolated (U+2068 … U+2069) with
// the direction-changing characters it held taken out, so that nothing typed
// can reorder the program's own words. `complete` tells whether the shown
// text, less the isolation marks, is the whole text.
struct ErrorBoxContent {
    QString shown;
    QString whole;
    bool complete = true;
};
ErrorBoxContent ErrorBoxDisplay(const ErrorReport& report);
inline constexpr qsizetype kWrapColumn = 64;
inline constexpr qsizetype kShownLines = 8;

// Shows one error: a critical message box captioned with ApplicationTitle(),
// the text ErrorBoxDisplay shows as plain text, one OK button, modal for the
// whole application. When that is not the whole text, the box's details hold
// it; Ctrl+C copies the whole text. Afterwards the window and
// the widget that had the keyboard focus get it back.
void ShowErrorBox(const ErrorReport& report);
inline void ShowErrorBox(const QString& message) { ShowErrorBox(ErrorReport{message}); }

}  // namespace app
