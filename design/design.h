// Designing a TL494 oscillator: part values in the notation of schematics and
// parts lists, the preferred values of IEC 60063, the datasheets' recommended
// ranges, and solving for the parts of a wanted frequency. Standard C++ on the
// calculation (calc/), so the frequencies have its digits; no Qt.
//
// ---------------------------------------------------------------------------
// Notation (ParseNotation). A value is one of
//
//     number [prefix] [unit]          4.7k  10n  10nF  20kHz  1.5MHz  100  0.47u
//     digits marker digits [unit]     4k7  2u2  1M5  4n7  2R2 (resistance)
//     "R" digits [unit]               R47 = 0.47 Ω (resistance)
//
//   number = digits [ "." digits ] [ ("e"|"E") ["+"|"-"] digits ]
//   prefix = "p" | "n" | "u" | "µ" | "μ" | "m" | "k" | "K" | "M"
//            (pico, nano, micro, micro, micro, milli, kilo, kilo, mega)
//   marker = a prefix, or "R" for a resistance (a unit: 2R2 = 2.2 Ω)
//   unit   = resistance "Ω", "ohm", "Ohm" or "R" (100R); capacitance "F";
//            frequency "Hz"
//
// Nothing else: no spaces, signs, commas or other units. Values are kept
// exactly as decimals (Decimal); they become doubles only through the
// calculation's own conversion.
//
// Recommended ranges (TL494 datasheets): RT 1.8 kΩ to 500 kΩ, CT 0.47 nF to
// 10 µF, the oscillator's frequency 1 Hz to 300 kHz. In push-pull mode each
// output runs at half the oscillator's frequency.
//
// Worked examples, with the constant 1.1:
//   Frequency(4k7, 10n)          -> 23404.2553191489 Hz (23.4043 kHz)
//   Solve 20 kHz with CT = 1n    -> RT 55 kΩ exactly; E24 51 kΩ (21.5686 kHz,
//                                   +7.84 %) and 56 kΩ (19.6429 kHz, -1.79 %)
// ---------------------------------------------------------------------------
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calc/calc.h"

namespace design {

enum class Kind { Resistance, Capacitance, Frequency };

// digits × 10^exponent, in ohms, farads or hertz.
struct Decimal {
    std::string digits;  // at least one, leading zeros allowed
    long long exponent = 0;

    // The nearest double, by the calculation's conversion.
    double ToDouble() const;
    // The same value × 10^places.
    Decimal Scaled(long long places) const { return {digits, exponent + places}; }
    // As the calculation's grammar writes it, with "." ("47e2").
    std::string Text() const { return digits + "e" + std::to_string(exponent); }
    friend bool operator==(const Decimal&, const Decimal&) = default;
};

// A value read from the notation. `prefix` is its SI prefix's power of ten
// when it had one (k: 3, n: -9), which decides the unit the calculation
// takes a capacitance in.
struct Notation {
    Decimal value;
    std::optional<int> prefix;
};

std::optional<Notation> ParseNotation(std::string_view text, Kind kind);

// What the notation accepts, for a usage error: one line.
std::string NotationHelp(Kind kind);

// The unit symbol of a kind: "Ω", "F", "Hz".
std::string_view UnitSymbol(Kind kind);

// `value` in engineering form with six significant digits and an SI prefix
// from p to G: 23404.2553191489, Hz -> "23.4043 kHz"; 1e-9, F -> "1 nF".
std::string Engineering(double value, Kind kind);

// The preferred-number series of IEC 60063.
enum class Series { E6, E12, E24, E48, E96, E192 };

std::optional<Series> ParseSeries(std::string_view name);
std::string_view SeriesName(Series series);

// The values of one decade, as the standard prints them: 10 to 91 for E6 to
// E24 (two digits), 100 to 988 for E48 to E192 (three digits). They are
// data, not roundings of 10^(n/N): E24 has 2.7, 3.3, 3.9, 4.7 and 8.2 where
// the roundings give 2.6, 3.2, 3.8, 4.6 and 8.3, and E192 has 9.20.
std::span<const int> SeriesValues(Series series);
int SeriesDigits(Series series);

// The preferred values nearest a positive value: the largest at most it and
// the smallest at least it (the same value when it is one, or within 1e-12
// of one, as a value worked out in rounded arithmetic may be).
struct Neighbours {
    Decimal below;
    Decimal above;
};
Neighbours NearestPreferred(double value, Series series);

// Every preferred value from `low` to `high`, ascending.
std::vector<Decimal> PreferredBetween(double low, double high, Series series);

struct Range {
    double low;
    double high;
    bool Contains(double value) const { return value >= low && value <= high; }
};
inline constexpr Range kRecommendedRt{1.8e3, 500e3};
inline constexpr Range kRecommendedCt{0.47e-9, 10e-6};
inline constexpr Range kRecommendedFrequency{1, 300e3};
const Range& RecommendedRange(Kind kind);

// The numerator of the oscillator's formula: 1.1 (as the calculator's windows
// use, after one maker's datasheet) or 1.0 (after another's).
enum class Constant { OnePointOne, One };
calc::Extended Numerator(Constant constant);
std::string_view ConstantText(Constant constant);

// The oscillator's frequency in hertz for RT in ohms and CT in farads, by the
// calculation's formula and arithmetic: R in kilo-ohms, C in microfarads,
// nanofarads or picofarads (the unit of CT's prefix, else the largest that
// makes it at least 1). Throws calc::CalcError (a zero, an overflow).
double OscillatorFrequency(const Decimal& rt, const Notation& ct, Constant constant);
double OscillatorFrequency(const Decimal& rt, const Decimal& ct, Constant constant);

// The part that gives `frequency` (hertz, the oscillator's) with the other:
// numerator / (frequency × other), in the calculation's arithmetic.
double ExactPart(double frequency, double other, Constant constant);

// One choice of parts and what it gives.
struct Candidate {
    Decimal rt;
    Decimal ct;
    double frequency;  // the oscillator's, hertz
    double errorPercent;
};

// RT or CT for `frequency` with the other part given: the exact value and
// the nearest preferred values below and above it in `series`.
struct PartSolution {
    double exact;
    Candidate below;
    Candidate above;
};
PartSolution SolveRt(double frequency, const Notation& ct, Series series, Constant constant);
PartSolution SolveCt(double frequency, const Decimal& rt, Series series, Constant constant);

// The best pairs for `frequency` with RT in `rtSeries` and CT in `ctSeries`,
// both inside their recommended ranges, the smallest error first (then the
// smaller capacitor); at most `count` of them.
std::vector<Candidate> SolvePairs(double frequency, Series rtSeries, Series ctSeries,
                                  Constant constant, std::size_t count);

}  // namespace design
