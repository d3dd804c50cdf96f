/*
 * Passes the system locale's decimal point, which Qt gives as a string, through the desktop
 * library's rule and stores the result in the calculation's settings.
 */
#include "app/decimal_separator.h"

#include <QLocale>
#include <QString>

#include "calc/calc.h"
#include "desktop/decimal_separator.h"

namespace app {

void RefreshDecimalSeparator() {
    const QString symbol = QLocale::system().decimalPoint();
    calc::NumberFormatSettings::setDecimalSeparator(
        desktop::DecimalSeparatorOf({reinterpret_cast<const char16_t*>(symbol.utf16()),
                                     static_cast<std::size_t>(symbol.size())}));
}

}  // namespace app
