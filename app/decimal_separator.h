#pragma once

#include <QString>

namespace app {

// The calculation's decimal separator for a decimal symbol: the symbol when
// it is one ASCII character, "." for any other (longer, empty or not ASCII,
// such as the Arabic "٫").
char DecimalSeparatorOf(const QString& decimalSymbol);

// Reads the separator of the user's number format (QLocale::system(): the
// regional settings on Windows, LC_ALL, LC_NUMERIC or LANG on Linux) into the
// calculation's number settings.
void RefreshDecimalSeparator();

}  // namespace app
