#pragma once

#include <QByteArray>

namespace app {

// The locale that names the user's number format, in POSIX order: LC_ALL,
// else LC_NUMERIC, else LANG (the first that is set and not empty).
QByteArray NumericLocaleName();

// The decimal separator of the named locale (such as "ru_RU.UTF-8"): the
// first character of its decimal symbol when the symbol is one ASCII
// character; "." otherwise, and for "C", "POSIX", an empty or unknown name.
char DecimalSeparatorOf(const QByteArray& localeName);

// Reads the user's separator into the calculation's number settings.
void RefreshDecimalSeparator();

}  // namespace app
