// Designing a TL494 oscillator: part values in the notation of schematics and
// parts lists, the preferred values of IEC 60063, the datasheets' recommended
// ranges, the spread of the frequency from tolerances, and solving for the
// parts of a wanted frequency. Standard C++ on the calculation (calc/), so
// the frequencies have its digits; no Qt, no streams, no floating-point
// hardware conversions: every decision is taken on exact decimal values, and
// every text is written from exact digits, so every platform (a browser's
// WebAssembly included) gives the same results. No texts for users beyond
// numbers and unit symbols: the callers word their own messages.
//
// ---------------------------------------------------------------------------
// Values. Every value given (a part, a frequency, a bound, a tolerance) and
// every preferred value is a Decimal, exact; so are the constant of the
// formula (1.1 or 1) and the products and sums worked out from them. Solving
// compares those exact values: two pairs of the same RC product have the same
// error, and the order of pairs is that of their exact errors. Doubles are
// made at the edge, once per value: the calculation's conversion for what the
// calculation computes (the frequency of parts, as the windows give it), and
// the nearest double (ties to even) for what a caller shows or sends.
//
// Notation (ParseNotation). A value is one of
//
//     number [prefix] [unit]          4.7k  10n  10nF  20kHz  1.5MHz  100  0.47u
//     digits marker digits [unit]     4k7  2u2  1M5  4n7  2R2 (resistance)
//     "R" digits [unit]               R47 = 0.47 Ω (resistance)
//
//   number = digits [ "." digits ] [ ("e"|"E") ["+"|"-"] digits ]
//            (at least one digit before or after the point; at most three
//            exponent digits)
//   prefix = "p" | "n" | "u" | "µ" | "μ" | "m" | "k" | "K" | "M" | "G"
//            (pico, nano, micro, micro, micro, milli, kilo, kilo, mega, giga)
//   marker = a prefix, or "R" for a resistance (a unit: 2R2 = 2.2 Ω)
//   unit   = resistance "Ω", "Ω" (the ohm sign), "ohm", "Ohm" or "R" (100R);
//            capacitance "F"; frequency "Hz"; time "s"; voltage "V"
//
// Nothing else: no spaces, signs, commas or other units. Whatever Engineering
// writes reads back, without its space: "4.7 kΩ" as 4.7kΩ, "1.1E-14 Hz" as
// 1.1E-14Hz, and in ASCII "2.2 uF" as 2.2uF.
//
// Recommended ranges (TL494 datasheets): RT 1.8 kΩ to 500 kΩ, CT 0.47 nF to
// 10 µF, the oscillator's frequency 1 kHz to 300 kHz. In push-pull mode each
// output runs at half the oscillator's frequency, and each is on for at most
// one oscillator period (less the dead time) of its own period of two.
//
// Spread. A part of tolerance ±t lies between value × (1 − t) and
// value × (1 + t); the controller's own frequency, for K standard deviations,
// within ±(K × 100 Hz/kHz + 10 Hz/kHz) of the formula's (its unit-to-unit
// standard deviation and its drift over temperature, from the datasheet).
// The spread is the worst case, every deviation at its limit at once:
//     f min = k × (1 − d) / (RT × (1 + tR) × CT × (1 + tC))
//     f max = k × (1 + d) / (RT × (1 − tR) × CT × (1 − tC))
// with d the controller's share (0 without it), in the calculation's
// arithmetic.
//
// Errors. A value the calculation cannot take, or a result beyond its range,
// throws design::Error naming the quantity and the problem; callers word it.
//
// Worked examples, with the constant 1.1:
//   Frequency of 4k7 and 10n        -> 23404.2553191489 Hz (23.4043 kHz)
//   Solve 20 kHz with CT = 1n       -> RT 55 kΩ exactly; E24 51 kΩ (21.5686
//                                      kHz, +7.84 %) and 56 kΩ (19.6429 kHz,
//                                      -1.79 %)
//   Solve 20 kHz with CT = 5n       -> RT 11 kΩ exactly, an E24 value
//   Pairs for 20 kHz, E24 and E12   -> first 680 pF with 82 kΩ (19.7274 kHz,
//                                      -1.36 %), the same product as 820 pF
//                                      with 68 kΩ, 6.8 nF with 8.2 kΩ and
//                                      8.2 nF with 6.8 kΩ
//   4k7 ±1 %, 10n ±5 %              -> f from 22.0691 kHz to 24.8849 kHz
// ---------------------------------------------------------------------------
#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calc/calc.h"
#include "design/defaults.h"

namespace design {

enum class Kind { Resistance, Capacitance, Frequency, Time, Voltage };

// ---------------------------------------------------------------------------
// Exact values.

// A non-negative decimal, exactly: an integer coefficient of any length times
// a power of ten. Values compare and are equal by value ("4.70" is 4.7).
class Decimal {
public:
    Decimal() = default;  // zero
    // `digits` (ASCII digits, at least one; leading zeros allowed) × 10^exponent.
    Decimal(std::string_view digits, std::int64_t exponent);
    static Decimal FromUnsigned(std::uint64_t value, std::int64_t exponent = 0);
    // The magnitude of a finite double, exactly (0.1 is
    // 0.1000000000000000055511151231257827021181583404541015625).
    static Decimal FromDouble(double value);

    bool IsZero() const { return limbs_.empty(); }
    // The significant digits, without leading or trailing zeros ("0" for
    // zero), and the power of ten of the last of them: 4700 is "47", 2.
    std::string Digits() const;
    std::int64_t Exponent() const { return exponent_; }
    // The power of ten of the first digit (floor of log10); 0 for zero.
    std::int64_t LeadingPower() const;

    // The value × 10^places.
    Decimal Shifted(std::int64_t places) const;
    // Rounded to a multiple of 10^power, ties to even.
    Decimal RoundedAt(std::int64_t power) const;
    // Rounded to `digits` (at least 1) significant digits, ties to even.
    Decimal Rounded(int digits) const;
    // The nearest double, ties to even; infinity beyond the largest.
    double ToDouble() const;

    friend Decimal operator+(const Decimal& a, const Decimal& b);
    // a − b, for a ≥ b (std::domain_error otherwise).
    friend Decimal operator-(const Decimal& a, const Decimal& b);
    friend Decimal operator*(const Decimal& a, const Decimal& b);
    friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b);
    friend bool operator==(const Decimal& a, const Decimal& b) = default;

private:
    // Base 10^9, least significant first, no zero at the top (empty for zero);
    // the coefficient has no trailing decimal zero, so that equal values are
    // equal representations.
    std::vector<std::uint32_t> limbs_;
    std::int64_t exponent_ = 0;

    void Normalize();
    // a + b, or a − b for a ≥ b, both not zero.
    static Decimal Combined(const Decimal& a, const Decimal& b, bool subtract);
};

// numerator / denominator exactly, for a value that is no decimal (the part
// that gives a frequency exactly, 1.1 / (f × CT)). The denominator is not 0.
struct Ratio {
    Decimal numerator;
    Decimal denominator;
};
// Rounded to `digits` significant digits (1 to 18), ties to even.
Decimal Rounded(const Ratio& value, int digits);
// The nearest double, ties to even; infinity beyond the largest.
double ToDouble(const Ratio& value);

// A figure of an answer: its sign and its magnitude, exactly. A figure can
// lie beyond a double's range where the values it comes from do not (the
// period of 1.1e-310 Hz is 9.1e309 s, the error of a pair for 1e-308 Hz
// 2.3e309 %), so faces write it as text whatever its size and send it as a
// number only where a double holds it.
struct Figure {
    Ratio magnitude{Decimal(), Decimal("1", 0)};
    bool negative = false;

    // A finite double, exactly (std::domain_error for an infinity or NaN).
    static Figure Of(double value);
    static Figure Of(const Decimal& value);
    static Figure Of(const Ratio& value);

    // The nearest double (ties to even); none when that is infinite, or zero
    // for a figure that is not.
    std::optional<double> Double() const;
};

// ---------------------------------------------------------------------------
// Notation.

// A value read from the notation, in Ω, F, Hz or s. `prefix` is its SI
// prefix's power of ten when it had one (k: 3, n: -9), which decides the unit
// the calculation takes a capacitance in.
struct Notation {
    Decimal value;
    std::optional<int> prefix;
};

std::optional<Notation> ParseNotation(std::string_view text, Kind kind);

// How a page reads what is typed, beside the notation: white space around
// it ignored; a comma read as the point where the page writes one (its
// separator a comma); and in Russian the Russian units and prefixes standing
// for the Latin ones, whole units first (Гц Hz, Ом Ω, мк u, Ф F, В V, с s,
// к and К k, М M, м m, н n, п p, Г G), a comma always read as the point:
// 20кГц, 4,7к, 4к7, 0,1мкФ, 1МОм, 0,5В, 25мс. tl494-calc reads the notation
// alone.
struct Reading {
    bool russian = false;
    char separator = '.';
};
std::optional<Notation> ParseNotation(std::string_view text, Kind kind, const Reading& reading);
std::optional<Decimal> ParsePercent(std::string_view text, const Reading& reading);

// A tolerance in percent: a number with "." and an optional "%" ("1%", "0.5",
// "5%"); no sign, exponent or spaces.
std::optional<Decimal> ParsePercent(std::string_view text);
// A plain number with "." ("3", "2.5"); no sign, exponent or spaces.
std::optional<Decimal> ParseNumber(std::string_view text);

// Unicode writes Ω and µ; Ascii "Ohm" and "u", for a terminal or a file that
// is not UTF-8.
enum class Script { Unicode, Ascii };

// The unit symbol of a kind: "Ω" ("Ohm"), "F", "Hz", "s".
std::string_view UnitSymbol(Kind kind, Script script = Script::Unicode);

// The unit and the SI prefix of a power of ten (-12 to 9, in steps of 3) in
// a language's words (design/words.h).
struct Words;
std::string_view UnitWord(const Words& words, Kind kind, Script script);
std::string_view PrefixWord(const Words& words, int power, Script script);

// `value` rounded to `digits` significant digits (ties to even), with an SI
// prefix from p to G and a space before the prefix and unit:
//   23404.2553191489 Hz, 6 -> "23.4043 kHz"   1e-9 F -> "1 nF"
//   999999.7 Hz, 6 -> "1 MHz"                 2.2e-6 F, Ascii -> "2.2 uF"
// Outside the prefixes (below 1 p, from 1000 G) in scientific form with "E":
//   1e-15 F -> "1E-15 F"     1e300 Ω -> "1E300 Ω"
// A negative double gets "-"; an infinity or NaN is written "INF", "NAN".
std::string Engineering(const Decimal& value, Kind kind, int digits = 6,
                        Script script = Script::Unicode);
std::string Engineering(const Ratio& value, Kind kind, int digits = 6,
                        Script script = Script::Unicode);
std::string Engineering(double value, Kind kind, int digits = 6, Script script = Script::Unicode);
// The same without the space and the unit, as a parts list writes it and the
// notation reads it back: 8200 -> "8.2k", 6.8e-10 -> "680p", 2.2e-6 -> "2.2µ".
std::string Compact(const Decimal& value, Script script = Script::Unicode);

// A decimal in positional form, every digit: 4700, 4.7, 0.047.
std::string Positional(const Decimal& value);

// The engineering form of `value` rounded to `digits` significant digits
// (ties to even): its number, positional with "." or in scientific form with
// "E", and the power of ten of its SI prefix (none for a plain number, below
// 1 p and from 1000 G). 8200, 6 -> "8.2", 3; 1e-15 -> "1E-15", none.
struct EngineeringForm {
    std::string number;
    std::optional<int> prefix;
};
EngineeringForm EngineeringFormOf(const Decimal& value, int digits);

// A figure with a sign, by Engineering: "-1.5 kHz", "9.09091E309 s".
std::string Engineering(const Figure& value, Kind kind, int digits = 6,
                        Script script = Script::Unicode);
// A figure as a plain number of at most `digits` significant digits (ties to
// even), as the calculator writes its results: positional from 0.0001 to
// below 10^15, else in scientific form with "E"; "-" when negative:
// 9.09090909090909E309, -2.5, 0.000125, 1E-320.
std::string General(const Figure& value, int digits = 15);
// An error in percent with its sign always written: two decimals
// ("+7.84", "-1.79", "+0.00" for what rounds to zero) below a million per
// cent, three significant digits in scientific form from there
// ("+2.34E301").
std::string PercentText(const Figure& percent);

// `value` with `decimals` digits after the point (0 to 30), ties to even, and
// "-" when negative: 7.843137, 2 -> "7.84"; -0.004, 2 -> "-0.00".
std::string Fixed(double value, int decimals);

// ---------------------------------------------------------------------------
// Preferred values.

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
// the smallest at least it, the same value when it is one.
struct Neighbours {
    Decimal below;
    Decimal above;
};
Neighbours NearestPreferred(const Ratio& value, Series series);

// Every preferred value from `low` to `high` (both included), ascending.
std::vector<Decimal> PreferredBetween(const Decimal& low, const Decimal& high, Series series);

// ---------------------------------------------------------------------------
// Ranges.

struct Range {
    Decimal low;
    Decimal high;
    bool Contains(const Decimal& value) const { return value >= low && value <= high; }
    bool Contains(const Ratio& value) const;
    bool Contains(double value) const;
};
// The datasheets' recommended range of RT, CT or the oscillator's frequency
// (none for a time).
std::optional<Range> RecommendedRange(Kind kind);

// ---------------------------------------------------------------------------
// The formula.

// The numerator of the oscillator's formula: 1.1 (as the calculator's windows
// use, after one maker's datasheet) or 1.0 (after another's).
enum class Constant { OnePointOne, One };
// Exactly 1.1 or 1, for solving.
Decimal ConstantValue(Constant constant);
// As the calculation takes it: the extended value nearest 1.1, or 1.
calc::Extended Numerator(Constant constant);
std::string_view ConstantText(Constant constant);

// Why a value cannot go through the calculation.
enum class Problem {
    Zero,      // it is zero
    TooSmall,  // not zero, but zero once the calculation rounds it
    TooLarge,  // beyond the largest double, as the calculation takes it
};

// The calculation cannot take a value, or its result is out of its range.
// `kind` is the quantity's; `computed` tells a result (the frequency of
// parts, or a part worked out for a frequency) from a value given.
class Error : public std::exception {
public:
    Error(Problem problem, Kind kind, bool computed)
        : problem_(problem), kind_(kind), computed_(computed) {}
    Problem problem() const noexcept { return problem_; }
    Kind kind() const noexcept { return kind_; }
    bool computed() const noexcept { return computed_; }
    const char* what() const noexcept override;

private:
    Problem problem_;
    Kind kind_;
    bool computed_;
};

// Throws Error unless `value` is a non-zero value whose nearest double is
// finite and not zero (a frequency wanted, a bound).
void CheckValue(const Decimal& value, Kind kind);

// The oscillator's frequency in hertz for RT in ohms and CT in farads, by the
// calculation's formula and arithmetic, as the windows compute it: R in
// kilo-ohms, C in microfarads, nanofarads or picofarads (the unit of CT's
// prefix, else the largest that makes it at least 1), each converted by the
// calculation. Throws Error for a part the calculation cannot take (not
// computed) or a frequency beyond a double (computed).
double OscillatorFrequency(const Decimal& rt, const Notation& ct, Constant constant);

// The period of a frequency in seconds: 1 / f in the calculation's
// arithmetic, rounded to a double; exactly 1 / f where that double would be
// infinite, or where the frequency is beyond a double itself.
Figure Period(double hertz);
Figure Period(const Figure& hertz);
// Half a frequency (each output's in push-pull mode): the double's half, and
// exactly where that would be zero.
Figure Halved(double hertz);

// ---------------------------------------------------------------------------
// Tolerances and the frequency's spread.

struct Tolerances {
    Decimal rtPercent;  // ± of RT, in percent, below 100
    Decimal ctPercent;  // ± of CT
    // K: the controller's spread at K standard deviations, and its drift over
    // temperature; none without it. At most kMaxIcSigmas.
    std::optional<Decimal> icSigmas;
};
// Tolerances are below this many percent (at 100 % a part may be zero).
inline constexpr int kToleranceLimitPercent = 100;
// K is at most this: beyond it the controller's share reaches 100 %.
inline constexpr int kMaxIcSigmas = 9;
// The controller's share of the spread, d = K × 0.1 + 0.01 (0 without it).
Decimal IcShare(const Tolerances& tolerances);

// The oscillator's frequency at the nominal values, and at the limits.
struct Spread {
    double min;
    double nominal;
    double max;
};
// min ≤ nominal ≤ max; all three equal without tolerances. Throws Error as
// OscillatorFrequency.
Spread FrequencySpread(const Decimal& rt, const Notation& ct, Constant constant,
                       const Tolerances& tolerances);

// ---------------------------------------------------------------------------
// Solving. `frequency` is always the oscillator's (twice each output's in
// push-pull mode), in hertz, and must pass CheckValue.

struct Parts {
    Decimal rt;
    Decimal ct;
};

// One choice of parts and what it gives.
struct Candidate {
    Decimal rt;
    Decimal ct;
    Spread frequency;  // the calculation's, for the first pair
    Figure error;      // (formula's frequency − wanted) / wanted × 100, exact
    // Further pairs of the same product, so of the same error (pairs only;
    // CT ascending).
    std::vector<Parts> alternatives;
};

// RT or CT for a frequency with the other part given: the value that gives it
// exactly, and the nearest preferred values below and above it in `series`
// (one and the same when the exact value is a preferred one). Throws Error
// for a given part the calculation cannot take, or a part or frequency beyond
// its range (computed).
struct PartSolution {
    Ratio exact;
    bool exactIsPreferred;
    Candidate below;
    Candidate above;
};
PartSolution SolveRt(const Decimal& frequency, const Notation& ct, Series series, Constant constant,
                     const Tolerances& tolerances);
PartSolution SolveCt(const Decimal& frequency, const Decimal& rt, Series series, Constant constant,
                     const Tolerances& tolerances);

// Where pairs are looked for: the series of each part, and their bounds
// (included).
// The defaults and limits of the questions.
// The series of each part and the number of products, from
// design/defaults.cmake.
inline constexpr Series kDefaultRtSeries = Series::TL494_DEFAULT_RT_SERIES_NAME;
inline constexpr Series kDefaultCtSeries = Series::TL494_DEFAULT_CT_SERIES_NAME;
inline constexpr Constant kDefaultConstant = Constant::OnePointOne;
// How many RC products pairs show, and the most they may.
inline constexpr std::size_t kDefaultCount = defaults::kCount;
inline constexpr std::size_t kMaxCount = defaults::kMaxCount;

struct PairSearch {
    Series rtSeries = kDefaultRtSeries;
    Series ctSeries = kDefaultCtSeries;
    Range rt = *RecommendedRange(Kind::Resistance);
    Range ct = *RecommendedRange(Kind::Capacitance);
    std::size_t count = kDefaultCount;  // how many products
};

// The best `count` distinct RC products of preferred values inside the
// bounds, as a search of every pair finds them: ordered by the exact |error|,
// a tie going to the smaller product (the higher frequency). Each product
// once, its pairs CT ascending: the first in rt and ct, the rest in
// alternatives. Empty when no preferred value lies inside a bound.
std::vector<Candidate> SolvePairs(const Decimal& frequency, const PairSearch& search,
                                  Constant constant, const Tolerances& tolerances);

}  // namespace design
