// Part values as schematics and parts lists write them, and back.
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

#include "design/design.h"

namespace design {
namespace {

struct Prefix {
    std::string_view text;
    int power;
};

// µ is both the micro sign (U+00B5) and the Greek small mu (U+03BC).
constexpr std::array<Prefix, 9> kPrefixes = {{
    {"p", -12},
    {"n", -9},
    {"u", -6},
    {"\xC2\xB5", -6},
    {"\xCE\xBC", -6},
    {"m", -3},
    {"k", 3},
    {"K", 3},
    {"M", 6},
}};

// The unit words of each kind; Ω is both the Greek capital omega (U+03A9)
// and the ohm sign (U+2126).
constexpr std::array<std::string_view, 5> kResistanceUnits = {"\xCE\xA9", "\xE2\x84\xA6", "ohm",
                                                              "Ohm", "R"};
constexpr std::array<std::string_view, 1> kCapacitanceUnits = {"F"};
constexpr std::array<std::string_view, 1> kFrequencyUnits = {"Hz"};

// At most this many exponent digits: no part needs more.
constexpr std::size_t kMaxExponentDigits = 3;

// The spans point into the constant arrays above, so they stay valid after the call.
std::span<const std::string_view> Units(Kind kind) {
    switch (kind) {
        case Kind::Resistance:
            return kResistanceUnits;
        case Kind::Capacitance:
            return kCapacitanceUnits;
        case Kind::Frequency:
            return kFrequencyUnits;
    }
    return {};
}

// A cursor over the text that moves forward as pieces are taken. It keeps a view, so the text must
// outlive it. Each of the reading functions below starts its own, so a failed attempt leaves
// nothing consumed for the next.
class Reader {
public:
    explicit Reader(std::string_view text) : rest_(text) {}

    bool AtEnd() const { return rest_.empty(); }
    bool Take(std::string_view word) {
        // substr stops at the end of the text, so a word longer than what is left simply fails to
        // match. Nothing is consumed unless the whole word matches.
        if (rest_.substr(0, word.size()) != word) {
            return false;
        }
        rest_.remove_prefix(word.size());
        return true;
    }
    // May return an empty string; the callers decide whether digits were required at that place.
    std::string Digits() {
        std::string digits;
        while (!rest_.empty() && rest_.front() >= '0' && rest_.front() <= '9') {
            digits += rest_.front();
            rest_.remove_prefix(1);
        }
        return digits;
    }
    std::optional<int> TakePrefix() {
        // No entry is the beginning of another, so the order of the table does not affect the
        // result. Case counts: m is 10^-3 and M is 10^6.
        for (const Prefix& prefix : kPrefixes) {
            if (Take(prefix.text)) {
                return prefix.power;
            }
        }
        return std::nullopt;
    }
    // An optional unit, then the end of the text.
    bool UnitAndEnd(Kind kind) {
        if (AtEnd()) {
            return true;
        }
        for (std::string_view unit : Units(kind)) {
            if (Take(unit)) {
                // The first unit that matches settles the answer, which is sound because no unit
                // in a list is the beginning of another.
                return AtEnd();
            }
        }
        return false;
    }

private:
    std::string_view rest_;
};

// digits marker digits [unit]: 4k7, 2u2, 2R2.
std::optional<Notation> ReadWithMarker(std::string_view text, Kind kind) {
    Reader in(text);
    const std::string whole = in.Digits();
    std::optional<int> prefix = in.TakePrefix();
    // R is tried only when no prefix was taken, so 4kR7 is refused instead of being read as 4k7.
    // It counts as a power of 0.
    const bool unityMarker = !prefix && kind == Kind::Resistance && in.Take("R");
    if ((!prefix && !unityMarker) || whole.empty()) {
        return std::nullopt;
    }
    const std::string fraction = in.Digits();
    // Without digits after the marker this is no marker form: 10k and 100R are turned down here
    // and left to ReadNumber.
    if (fraction.empty() || !in.UnitAndEnd(kind)) {
        return std::nullopt;
    }
    const int power = prefix.value_or(0);
    // The digits on both sides are joined and the power lowered by the length of the fraction: 4k7
    // is "47" with 3 - 1 = 2, so 4700. For 2R2 the prefix stays empty, as R is not one.
    return Notation{{whole + fraction, power - static_cast<long long>(fraction.size())}, prefix};
}

// "R" digits [unit]: R47.
std::optional<Notation> ReadLeadingR(std::string_view text, Kind kind) {
    Reader in(text);
    if (kind != Kind::Resistance || !in.Take("R")) {
        return std::nullopt;
    }
    const std::string fraction = in.Digits();
    if (fraction.empty() || !in.UnitAndEnd(kind)) {
        return std::nullopt;
    }
    // R47 is "47" with exponent -2, so 0.47.
    return Notation{{fraction, -static_cast<long long>(fraction.size())}, std::nullopt};
}

// number [prefix] [unit]: 4.7k, 10nF, 1.5MHz, 1e3.
std::optional<Notation> ReadNumber(std::string_view text, Kind kind) {
    Reader in(text);
    std::string digits = in.Digits();
    long long exponent = 0;
    if (in.Take(".")) {
        const std::string fraction = in.Digits();
        digits += fraction;
        exponent -= static_cast<long long>(fraction.size());
    }
    // Checked only after both sides of the point are joined, so ".5" and "5." are accepted but a
    // lone "." is not.
    if (digits.empty()) {
        return std::nullopt;
    }
    if (in.Take("e") || in.Take("E")) {
        const bool negative = in.Take("-");
        if (!negative) {
            in.Take("+");
        }
        const std::string power = in.Digits();
        // The limit also keeps the conversion below from overflowing. Leading zeros count, so
        // 1e0003 is refused.
        if (power.empty() || power.size() > kMaxExponentDigits) {
            return std::nullopt;
        }
        const long long value = std::atoll(power.c_str());
        exponent += negative ? -value : value;
    }
    const std::optional<int> prefix = in.TakePrefix();
    if (!in.UnitAndEnd(kind)) {
        return std::nullopt;
    }
    // Fraction, written exponent and prefix add up: 1.5MHz is "15" with -1 + 6 = 5, so 1500000.
    // The prefix is also returned by itself, because the value no longer shows it.
    return Notation{{digits, exponent + prefix.value_or(0)}, prefix};
}

}  // namespace

double Decimal::ToDouble() const {
    return calc::StoreAsDouble(calc::ParseDecimalText(Text(), '.'));
}

std::optional<Notation> ParseNotation(std::string_view text, Kind kind) {
    // The forms do not overlap, since each must use up the whole text, so the order only decides
    // which is tried first. The three functions need the same signature to share this list.
    for (auto read : {ReadWithMarker, ReadLeadingR, ReadNumber}) {
        if (auto notation = read(text, kind)) {
            return notation;
        }
    }
    return std::nullopt;
}

// These texts repeat by hand what the prefix and unit tables accept, so a change there needs one
// here. A hex escape swallows any hex digits that follow it, so the escaped bytes must be followed
// by a space, a comma or the like.
std::string NotationHelp(Kind kind) {
    switch (kind) {
        case Kind::Resistance:
            return "a resistance such as 4700, 4.7k, 4k7, 4.7kOhm, 2R2, R47 or 1M5 (prefixes p n u "
                   "\xC2\xB5 m k K M; unit \xCE\xA9, ohm or R)";
        case Kind::Capacitance:
            return "a capacitance such as 10n, 10nF, 4n7, 2u2, 0.47u, 470p or 1e-9 (prefixes p n u "
                   "\xC2\xB5 m k K M; unit F)";
        case Kind::Frequency:
            return "a frequency such as 20k, 20kHz, 1.5MHz or 300 (prefixes p n u \xC2\xB5 m k K "
                   "M; "
                   "unit Hz)";
    }
    return {};
}

std::string_view UnitSymbol(Kind kind) {
    switch (kind) {
        case Kind::Resistance:
            return "\xCE\xA9";
        case Kind::Capacitance:
            return "F";
        case Kind::Frequency:
            return "Hz";
    }
    return {};
}

std::string Engineering(double value, Kind kind) {
    const std::string unit(UnitSymbol(kind));
    // Zero has no leading digit to choose a prefix by, and infinities and NaN have no exponent to
    // parse, so they are written without a prefix. Negative zero also comes out as "0".
    if (value == 0 || !std::isfinite(value)) {
        return (value == 0 ? std::string("0") : std::to_string(value)) + " " + unit;
    }
    // Six significant digits, correctly rounded: d.ddddde±x.
    char text[32];
    // Rounding comes before the prefix is chosen, so a carry moves the exponent too: 999999.6
    // becomes 1.00000e+06 and is shown as 1 M, not 1000 k.
    const auto written =
        std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, 5);
    const std::string_view scientific(text, static_cast<std::size_t>(written.ptr - text));
    const auto e = scientific.find('e');
    const int power = std::atoi(std::string(scientific.substr(e + 1)).c_str());
    std::string digits;
    // Drops the sign and the point, leaving six digits.
    for (const char ch : scientific.substr(0, e)) {
        if (ch >= '0' && ch <= '9') {
            digits += ch;
        }
    }
    const bool negative = value < 0;

    // The prefix's power: a multiple of 3 from -12 to 9 at most `power`.
    int prefixPower = power >= 0 ? power / 3 * 3 : -((-power + 2) / 3 * 3);
    // Division truncates toward zero, so negative powers are rounded by hand: -4 gives -((4 + 2) /
    // 3 * 3) = -6. The clamp keeps the index into kSymbols in bounds; values outside it stay on p
    // or G.
    prefixPower = std::max(-12, std::min(9, prefixPower));
    static constexpr std::array<std::string_view, 8> kSymbols = {"p", "n", "\xC2\xB5", "m",
                                                                 "",  "k", "M",        "G"};
    // Relies on the symbols standing in ascending steps of 10^3: a power of 3 gives (3 + 12) / 3 =
    // 5, which is "k".
    const std::string_view symbol = kSymbols[static_cast<std::size_t>((prefixPower + 12) / 3)];

    // The point goes after digit (power - prefixPower + 1), padding with zeros.
    long long point = power - prefixPower + 1;
    std::string shown;
    // Unclamped, the point falls after digit 1, 2 or 3. It is 0 or less only below the p range:
    // 2e-14 has power -14, so point is -1 and the text 0.02 p.
    if (point <= 0) {
        shown = "0." + std::string(static_cast<std::size_t>(-point), '0') + digits;
    } else {
        // Reached only far above the G range: 1e15 puts the point after digit 7, one more than
        // there are.
        if (static_cast<std::size_t>(point) > digits.size()) {
            digits.append(static_cast<std::size_t>(point) - digits.size(), '0');
        }
        shown = digits.substr(0, static_cast<std::size_t>(point));
        if (static_cast<std::size_t>(point) < digits.size()) {
            shown += "." + digits.substr(static_cast<std::size_t>(point));
        }
    }
    // Zeros are trimmed only behind a point, or a padded 1000000 would shrink to 1. For 4700,
    // 4.70000 becomes 4.7; 100.000 becomes "100." and then loses its point.
    if (shown.find('.') != std::string::npos) {
        shown.erase(shown.find_last_not_of('0') + 1);
        if (shown.back() == '.') {
            shown.pop_back();
        }
    }
    return (negative ? "-" : "") + shown + " " + std::string(symbol) + unit;
}

}  // namespace design
