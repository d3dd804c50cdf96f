#pragma once

#include <QString>

namespace app {

// The caption of every error box; derived once from the executable's path.
QString ApplicationTitle();

// The text an error box shows for `message`: a "." is added when the last
// character's code is greater than that of "." (so a message ending in ")"
// or "!" gains none).
QString ErrorBoxText(const QString& message);

// Shows one error: a critical message box captioned with ApplicationTitle(),
// the text as plain text, one OK button, modal for the whole application.
// Afterwards the window and the widget that had the keyboard focus get it back.
void ShowErrorBox(const QString& message);

}  // namespace app
