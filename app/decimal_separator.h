#pragma once

namespace app {

// Reads the separator of the user's number format (QLocale::system(): the
// regional settings on Windows, LC_ALL, LC_NUMERIC or LANG on Linux) into the
// calculation's number settings, by the rule of desktop/decimal_separator.h.
void RefreshDecimalSeparator();

}  // namespace app
