#pragma once

namespace win {

// Reads the decimal symbol of the thread's locale (GetLocaleInfoW,
// LOCALE_SDECIMAL, asked for with room for one character) into the
// calculation's number settings, by the rule of desktop/decimal_separator.h:
// a symbol longer than one character, or one that cannot be read, gives ".".
void RefreshDecimalSeparator();

// On the system's announcement that a setting changed: the thread's locale
// back to the user's default, then the separator read again.
void RefreshDecimalSeparatorAfterSettingsChange();

}  // namespace win
