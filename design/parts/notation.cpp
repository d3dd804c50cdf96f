// Part values as schematics and parts lists write them, and back: reading
// the notation, and writing values in engineering form from exact digits.
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>

#include "design/design.h"
#include "design/words/words.h"

namespace design {
namespace {

struct Prefix {
    std::string_view text;
    int power;
};

// µ is both the micro sign (U+00B5) and the Greek small mu (U+03BC).
constexpr std::array<Prefix, 10> kPrefixes = {{
    {"p", -12},
    {"n", -9},
    {"u", -6},
    {"\xC2\xB5", -6},
    {"\xCE\xBC", -6},
    {"m", -3},
    {"k", 3},
    {"K", 3},
    {"M", 6},
    {"G", 9},
}};

// The unit words of each kind; Ω is both the Greek capital omega (U+03A9)
// and the ohm sign (U+2126).
constexpr std::array<std::string_view, 5> kResistanceUnits = {"\xCE\xA9", "\xE2\x84\xA6", "ohm",
                                                              "Ohm", "R"};
constexpr std::array<std::string_view, 1> kCapacitanceUnits = {"F"};
constexpr std::array<std::string_view, 1> kFrequencyUnits = {"Hz"};
constexpr std::array<std::string_view, 1> kTimeUnits = {"s"};
constexpr std::array<std::string_view, 1> kVoltageUnits = {"V"};

// At most this many exponent digits: no part needs more.
constexpr std::size_t kMaxExponentDigits = 3;

std::span<const std::string_view> Units(Kind kind) {
    switch (kind) {
        case Kind::Resistance:
            return kResistanceUnits;
        case Kind::Capacitance:
            return kCapacitanceUnits;
        case Kind::Frequency:
            return kFrequencyUnits;
        case Kind::Time:
            return kTimeUnits;
        case Kind::Voltage:
            return kVoltageUnits;
    }
    return {};
}

class Reader {
public:
    explicit Reader(std::string_view text) : rest_(text) {}

    bool AtEnd() const { return rest_.empty(); }
    bool Take(std::string_view word) {
        if (rest_.substr(0, word.size()) != word) {
            return false;
        }
        rest_.remove_prefix(word.size());
        return true;
    }
    std::string Digits() {
        std::string digits;
        while (!rest_.empty() && rest_.front() >= '0' && rest_.front() <= '9') {
            digits += rest_.front();
            rest_.remove_prefix(1);
        }
        return digits;
    }
    std::optional<int> TakePrefix() {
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
    const bool unityMarker = !prefix && kind == Kind::Resistance && in.Take("R");
    if ((!prefix && !unityMarker) || whole.empty()) {
        return std::nullopt;
    }
    const std::string fraction = in.Digits();
    if (fraction.empty() || !in.UnitAndEnd(kind)) {
        return std::nullopt;
    }
    const int power = prefix.value_or(0);
    return Notation{{whole + fraction, power - static_cast<std::int64_t>(fraction.size())}, prefix};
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
    return Notation{{fraction, -static_cast<std::int64_t>(fraction.size())}, std::nullopt};
}

// digits [ "." digits ]: the digits, and the power of ten of the last.
struct Mantissa {
    std::string digits;
    std::int64_t exponent = 0;
};
Mantissa ReadMantissa(Reader& in) {
    Mantissa number{in.Digits()};
    if (in.Take(".")) {
        const std::string fraction = in.Digits();
        number.digits += fraction;
        number.exponent = -static_cast<std::int64_t>(fraction.size());
    }
    return number;
}

// number [prefix] [unit]: 4.7k, 10nF, 1.5MHz, 1e3.
std::optional<Notation> ReadNumber(std::string_view text, Kind kind) {
    Reader in(text);
    auto [digits, exponent] = ReadMantissa(in);
    if (digits.empty()) {
        return std::nullopt;
    }
    if (in.Take("e") || in.Take("E")) {
        const bool negative = in.Take("-");
        if (!negative) {
            in.Take("+");
        }
        const std::string power = in.Digits();
        if (power.empty() || power.size() > kMaxExponentDigits) {
            return std::nullopt;
        }
        const std::int64_t value = std::atoll(power.c_str());
        exponent += negative ? -value : value;
    }
    const std::optional<int> prefix = in.TakePrefix();
    if (!in.UnitAndEnd(kind)) {
        return std::nullopt;
    }
    return Notation{{digits, exponent + prefix.value_or(0)}, prefix};
}

}  // namespace

std::optional<Notation> ParseNotation(std::string_view text, Kind kind) {
    for (auto read : {ReadWithMarker, ReadLeadingR, ReadNumber}) {
        if (auto notation = read(text, kind)) {
            return notation;
        }
    }
    return std::nullopt;
}

namespace {

// White space as a page trims it: the ASCII blanks, the no-break and the
// other Unicode spaces, the line and paragraph separators and U+FEFF.
constexpr std::array<std::string_view, 25> kWhiteSpace = {
    " ",
    "\t",
    "\n",
    "\v",
    "\f",
    "\r",
    "\xC2\xA0",
    "\xE1\x9A\x80",
    "\xE2\x80\x80",
    "\xE2\x80\x81",
    "\xE2\x80\x82",
    "\xE2\x80\x83",
    "\xE2\x80\x84",
    "\xE2\x80\x85",
    "\xE2\x80\x86",
    "\xE2\x80\x87",
    "\xE2\x80\x88",
    "\xE2\x80\x89",
    "\xE2\x80\x8A",
    "\xE2\x80\xA8",
    "\xE2\x80\xA9",
    "\xE2\x80\xAF",
    "\xE2\x81\x9F",
    "\xE3\x80\x80",
    "\xEF\xBB\xBF",
};

std::string_view Trimmed(std::string_view text) {
    for (bool more = true; more;) {
        more = false;
        for (const std::string_view space : kWhiteSpace) {
            if (text.starts_with(space)) {
                text.remove_prefix(space.size());
                more = true;
            }
            if (text.ends_with(space)) {
                text.remove_suffix(space.size());
                more = true;
            }
        }
    }
    return text;
}

// The Russian units and prefixes and the Latin they stand for, in the order
// they are read: whole units first, so that the «м» of «Ом» is not milli.
constexpr std::array<std::pair<std::string_view, std::string_view>, 13> kRussianWords = {{
    {"Гц", "Hz"},
    {"Ом", "\xCE\xA9"},
    {"мк", "u"},
    {"Ф", "F"},
    {"В", "V"},
    {"с", "s"},
    {"к", "k"},
    {"К", "k"},
    {"М", "M"},
    {"м", "m"},
    {"н", "n"},
    {"п", "p"},
    {"Г", "G"},
}};

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

// What is typed as the notation reads it.
std::string Latin(std::string_view text, const Reading& reading) {
    std::string latin(Trimmed(text));
    if (reading.russian || reading.separator == ',') {
        ReplaceAll(latin, ",", ".");
    }
    if (reading.russian) {
        for (const auto& [russian, word] : kRussianWords) {
            ReplaceAll(latin, russian, word);
        }
    }
    return latin;
}

}  // namespace

std::optional<Notation> ParseNotation(std::string_view text, Kind kind, const Reading& reading) {
    return ParseNotation(Latin(text, reading), kind);
}

std::optional<Decimal> ParsePercent(std::string_view text, const Reading& reading) {
    std::string latin = Latin(text, reading);
    // "45 %" as typed too.
    if (latin.size() > 2 && latin.ends_with(" %")) {
        latin.erase(latin.size() - 2, 1);
    }
    return ParsePercent(latin);
}

std::optional<Decimal> ParseNumber(std::string_view text) {
    Reader in(text);
    const auto [digits, exponent] = ReadMantissa(in);
    if (digits.empty() || !in.AtEnd()) {
        return std::nullopt;
    }
    return Decimal(digits, exponent);
}

std::optional<Decimal> ParsePercent(std::string_view text) {
    if (text.ends_with('%')) {
        text.remove_suffix(1);
    }
    return ParseNumber(text);
}

std::string_view UnitSymbol(Kind kind, Script script) {
    return UnitWord(WordsOf(Language::English), kind, script);
}

std::string_view UnitWord(const Words& words, Kind kind, Script script) {
    switch (kind) {
        case Kind::Resistance:
            return script == Script::Unicode ? words.ohm : words.ohmAscii;
        case Kind::Capacitance:
            return words.farad;
        case Kind::Frequency:
            return words.hertz;
        case Kind::Time:
            return words.second;
        case Kind::Voltage:
            return words.volt;
    }
    return {};
}

std::string_view PrefixWord(const Words& words, int power, Script script) {
    switch (power) {
        case -12:
            return words.pico;
        case -9:
            return words.nano;
        case -6:
            return script == Script::Unicode ? words.micro : words.microAscii;
        case -3:
            return words.milli;
        case 3:
            return words.kilo;
        case 6:
            return words.mega;
        case 9:
            return words.giga;
        default:
            return {};
    }
}

namespace {

// The prefixes written, from pico (10^-12) to giga (10^9), a power of 1000
// apart.
constexpr int kLowestPrefixPower = -12;
constexpr int kHighestPrefixPower = 9;

}  // namespace

std::string Positional(const Decimal& value) {
    std::string digits = value.Digits();
    const std::int64_t exponent = value.Exponent();
    if (exponent >= 0) {
        return digits.append(static_cast<std::size_t>(exponent), '0');
    }
    const auto fraction = static_cast<std::size_t>(-exponent);
    if (fraction < digits.size()) {
        return digits.insert(digits.size() - fraction, ".");
    }
    return "0." + std::string(fraction - digits.size(), '0') + digits;
}

EngineeringForm EngineeringFormOf(const Decimal& value, int digits) {
    if (value.IsZero()) {
        return {"0", std::nullopt};
    }
    const Decimal rounded = value.Rounded(digits);
    const std::int64_t power = rounded.LeadingPower();
    if (power < kLowestPrefixPower || power >= kHighestPrefixPower + 3) {
        const std::string all = rounded.Digits();
        std::string number = all.substr(0, 1);
        if (all.size() > 1) {
            number += "." + all.substr(1);
        }
        return {number + "E" + std::to_string(power), std::nullopt};
    }
    // A multiple of 3 at most `power`, which lies from -12 to 11.
    const int prefixPower =
        static_cast<int>((power - kLowestPrefixPower) / 3 * 3) + kLowestPrefixPower;
    return {Positional(rounded.Shifted(-prefixPower)),
            prefixPower == 0 ? std::nullopt : std::optional<int>(prefixPower)};
}

std::string Engineering(const Decimal& value, Kind kind, int digits, Script script) {
    const Words& words = WordsOf(Language::English);
    const EngineeringForm form = EngineeringFormOf(value, digits);
    return form.number + " " +
           std::string(form.prefix ? PrefixWord(words, *form.prefix, script) : "") +
           std::string(UnitWord(words, kind, script));
}

std::string Engineering(const Ratio& value, Kind kind, int digits, Script script) {
    return Engineering(Rounded(value, digits), kind, digits, script);
}

std::string Engineering(double value, Kind kind, int digits, Script script) {
    if (!std::isfinite(value)) {
        const std::string unit(UnitSymbol(kind, script));
        return (std::isnan(value) ? "NAN " : (value < 0 ? "-INF " : "INF ")) + unit;
    }
    return (value < 0 ? "-" : "") + Engineering(Decimal::FromDouble(value), kind, digits, script);
}

std::string Compact(const Decimal& value, Script script) {
    const EngineeringForm form = EngineeringFormOf(value, 6);
    return form.number +
           std::string(form.prefix ? PrefixWord(WordsOf(Language::English), *form.prefix, script)
                                   : "");
}

std::string Fixed(double value, int decimals) {
    const Decimal rounded = Decimal::FromDouble(value).RoundedAt(-decimals);
    std::string text = Positional(rounded);
    const std::size_t point = text.find('.');
    const std::size_t shown = point == std::string::npos ? 0 : text.size() - point - 1;
    if (decimals > 0 && point == std::string::npos) {
        text += '.';
    }
    text.append(static_cast<std::size_t>(decimals) - shown, '0');
    return (value < 0 ? "-" : "") + text;
}

}  // namespace design
