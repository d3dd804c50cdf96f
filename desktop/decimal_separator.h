#pragma once

#include <string_view>

namespace desktop {

// The calculation's decimal separator for the regional settings' decimal
// symbol: the symbol when it is one ASCII character; "." for any other, and
// for a symbol that could not be read (pass it empty): a longer one, none,
// or one that is not ASCII, such as the Arabic "٫".
char DecimalSeparatorOf(std::u16string_view decimalSymbol);

}  // namespace desktop
