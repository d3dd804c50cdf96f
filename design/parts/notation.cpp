// Part values as schematics and parts lists write them, and back: reading
// the notation, and writing values in engineering form from exact digits.
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>

#include "design/parts/notation.h"

#include <span>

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

}  // namespace design
