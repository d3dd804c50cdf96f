/*
 * Feeds the locale's decimal symbol to the number settings the calculation uses.
 */
#include "win/decimal_separator.h"

#include <windows.h>

#include "calc/calc.h"
#include "desktop/decimal_separator.h"
#include "win/text.h"

namespace win {

void RefreshDecimalSeparator() {
    wchar_t symbol[2] = {};
    const int length = GetLocaleInfoW(GetThreadLocale(), LOCALE_SDECIMAL, symbol, 2);
    // The length counts the NUL: 2 for one character, 1 for an empty symbol, 0 on failure.
    const std::wstring_view read = length > 1 ? std::wstring_view(symbol, 1) : std::wstring_view();
    calc::NumberFormatSettings::setDecimalSeparator(desktop::DecimalSeparatorOf(View(read)));
}

void RefreshDecimalSeparatorAfterSettingsChange() {
    SetThreadLocale(LOCALE_USER_DEFAULT);
    RefreshDecimalSeparator();
}

}  // namespace win
