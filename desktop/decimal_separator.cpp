/*
 * Narrows the system's decimal symbol to one char, falling back to a dot.
 */
#include "desktop/decimal_separator.h"

namespace desktop {

char DecimalSeparatorOf(std::u16string_view decimalSymbol) {
    if (decimalSymbol.size() != 1 || decimalSymbol.front() >= 0x80) {
        return '.';
    }
    return static_cast<char>(decimalSymbol.front());
}

}  // namespace desktop
