/*
 * Reduces the system locale's decimal symbol to one ASCII char for the calculation: "," (0x2C)
 * passes as it is, "٫" (U+066B) becomes ".".
 */
#include "app/decimal_separator.h"

#include <QLocale>

#include "calc/calc.h"

namespace app {

char DecimalSeparatorOf(const QString& decimalSymbol) {
    if (decimalSymbol.size() != 1 || decimalSymbol.front().unicode() >= 0x80) {
        return '.';
    }
    return static_cast<char>(decimalSymbol.front().unicode());
}

void RefreshDecimalSeparator() {
    calc::NumberFormatSettings::setDecimalSeparator(
        DecimalSeparatorOf(QLocale::system().decimalPoint()));
}

}  // namespace app
