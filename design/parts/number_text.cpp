// Values written as numbers, without words.
#include "design/parts/number_text.h"

#include <cstdint>
#include <string>

namespace design {
namespace {

// "d.dddE<power>" of a rounded value.
std::string Scientific(const Decimal& rounded) {
    // A single digit gets no point: digits "1" with leading power -15 give "1E-15", while "234"
    // with 301 gives "2.34E301".
    const std::string digits = rounded.Digits();
    std::string text = digits.substr(0, 1);
    if (digits.size() > 1) {
        text += "." + digits.substr(1);
    }
    return text + "E" + std::to_string(rounded.LeadingPower());
}

// Errors from this many per cent are written in scientific form.
const Decimal& LargePercent() {
    static const Decimal large("1", 6);
    return large;
}

// The prefixes written, from pico (10^-12) to giga (10^9), a power of 1000
// apart.
constexpr int kLowestPrefixPower = -12;
constexpr int kHighestPrefixPower = 9;

}  // namespace

std::string Positional(const Decimal& value) {
    std::string digits = value.Digits();
    const std::int64_t exponent = value.Exponent();
    // A whole number has its exponent paid out in zeros: digits "47" with exponent 2 give "4700".
    if (exponent >= 0) {
        return digits.append(static_cast<std::size_t>(exponent), '0');
    }
    const auto fraction = static_cast<std::size_t>(-exponent);
    // The point falls inside the digits: "47" with exponent -1 gives "4.7". When the fraction
    // takes all the digits or more, the last return pads with zeros instead: exponent -2 gives
    // "0.47", exponent -3 "0.047".
    if (fraction < digits.size()) {
        return digits.insert(digits.size() - fraction, ".");
    }
    return "0." + std::string(fraction - digits.size(), '0') + digits;
}

EngineeringForm EngineeringFormOf(const Decimal& value, int digits) {
    if (value.IsZero()) {
        return {"0", std::nullopt};
    }
    // Rounding comes before the power is read, since it can carry into the next decade: 999.9999
    // to 3 digits becomes 1000, whose power 3 selects the prefix 3 and not none.
    const Decimal rounded = value.Rounded(digits);
    const std::int64_t power = rounded.LeadingPower();
    if (power < kLowestPrefixPower || power >= kHighestPrefixPower + 3) {
        return {Scientific(rounded), std::nullopt};
    }
    // A multiple of 3 at most `power`, which lies from -12 to 11.
    const int prefixPower =
        static_cast<int>((power - kLowestPrefixPower) / 3 * 3) + kLowestPrefixPower;
    // Taking the lowest power off first keeps the division on numbers from 0 up, where truncation
    // rounds down. For 0.000047 the power is -5: (-5 + 12) / 3 * 3 - 12 = -6, so the number is
    // "47" with prefix -6.
    return {Positional(rounded.Shifted(-prefixPower)),
            prefixPower == 0 ? std::nullopt : std::optional<int>(prefixPower)};
}

std::string General(const Figure& value, int digits) {
    if (value.magnitude.numerator.IsZero()) {
        return "0";
    }
    const Decimal rounded = Rounded(value.magnitude, digits);
    const std::int64_t power = rounded.LeadingPower();
    // The power is that of the rounded value, so a number just below 10^15 that rounds up to it
    // takes the scientific form.
    const std::string number =
        power >= -4 && power < 15 ? Positional(rounded) : Scientific(rounded);
    return (value.negative ? "-" : "") + number;
}

std::string PercentText(const Figure& percent) {
    const Ratio& magnitude = percent.magnitude;
    // Multiplying the limit by the denominator compares exactly, without a division; it needs a
    // positive denominator.
    const bool large = magnitude.numerator >= LargePercent() * magnitude.denominator;
    const std::string number =
        large ? Scientific(Rounded(magnitude, 3)) : Fixed(ToDouble(magnitude), 2);
    // The test is on the written text, not the value: -0.004 is written "0.00", which holds
    // nothing but zeros and the point, so it gets "+".
    const bool zero = number.find_first_not_of("0.") == std::string::npos;
    return (percent.negative && !zero ? "-" : "+") + number;
}

std::string Fixed(double value, int decimals) {
    const Decimal rounded = Decimal::FromDouble(value).RoundedAt(-decimals);
    std::string text = Positional(rounded);
    const std::size_t point = text.find('.');
    const std::size_t shown = point == std::string::npos ? 0 : text.size() - point - 1;
    if (decimals > 0 && point == std::string::npos) {
        text += '.';
    }
    // `shown` is at most `decimals` because of the rounding above; if it were more, the unsigned
    // difference would wrap to a huge count. For 7.5 with 2 decimals one digit is shown and one
    // zero is added: "7.50".
    text.append(static_cast<std::size_t>(decimals) - shown, '0');
    return (value < 0 ? "-" : "") + text;
}

}  // namespace design
