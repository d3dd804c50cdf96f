// The calculation of the TL494 calculator: the oscillator frequency formula
// F = 1.1 / (R × C) and the conversion of numbers from and to text.
//
// Standard C++20 only, and no floating-point hardware arithmetic: every value
// in flight is an Extended (calc/extended.h) computed in integer arithmetic,
// so the same texts give the same digits on every processor and compiler.
// Texts are UTF-8; the separator is one ASCII character.
//
// ---------------------------------------------------------------------------
// Accepted number grammar (ParseDecimalText), S being the decimal separator:
//
//     text     = { " " } [ "+" | "-" ] digits [ S digits ] [ exponent ] { " " }
//     exponent = ( "E" | "e" ) [ "+" | "-" ] digits
//     digits   = { "0" … "9" }            (possibly empty)
//
//   * Only the space character (code 32) is skipped; a tab or any other blank
//     is rejected.
//   * At least one digit or the separator must stand between the sign and the
//     exponent, so "," (with S = ",") gives 0, while "", "+", "e5" and "abc"
//     are rejected.
//   * The exponent may be empty ("1e", "1e+" and "1e-" give 1). Its digits are
//     read until their value reaches 500 or more, so "1e600" is read whole and
//     "1e6000" leaves a digit behind and is rejected.
//   * No thousands separators, hexadecimal, "inf" or "nan".
//
// Parsing arithmetic: every digit is accumulated as value × 10 + digit, each
// of the two operations rounded to Extended; the decimal exponent is then
// applied as up to three rounded factors 10^(e mod 32),
// 10^(32 × ((e div 32) mod 16)) and 10^(512 × (e div 512)), multiplied for a
// positive exponent and divided for a negative one. A text whose value leaves
// the extended range (about 1.19 × 10^4932) is rejected; a value below it
// quietly becomes a subnormal or zero (1e-4999 gives 0).
//
// Output format (FormatGeneral15): at most 15 significant digits, no trailing
// zeros. The value is written as 0.d1…dn × 10^E:
//   * fixed notation when −3 ≤ E ≤ 15:   11000   23404,2553191489   0,0001
//   * scientific otherwise:              1E-5    1,1E20   1,23456789012346E17
//     ("E", a "-" for negative exponents, never a "+", no leading zeros).
//   Zero of either sign is "0". The digits come from an 18-digit decimal
//   intermediate (the value scaled by a power of ten as above and rounded to
//   an integer, ties to even), rounded half-up to 15 digits.
//
// Errors: every failure is a CalcError.
//   InvalidNumber   "'<text as typed>' is not a valid floating point value"
//   DivisionByZero  "Floating point division by zero"   (R × C is zero)
//   Overflow        "Floating point overflow"  (an input or F beyond double)
//
// Worked examples (separator "."):
//   CalculateFromText("4.7", "10", Nanofarads)   -> "23404.2553191489"
//   CalculateFromText("1", "3", Microfarads)     -> "366.666666666667"
//   CalculateFromText("0.5", "0.5", Picofarads)  -> "4400000000"
//   CalculateFromText("0", "1", Microfarads)     -> DivisionByZero
//   CalculateFromText("4,7", "x", Nanofarads)    -> InvalidNumber quoting 4,7
// ---------------------------------------------------------------------------
#pragma once

#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include "calc/extended.h"

namespace calc {

// The capacitance units the user can choose.
enum class CapacitanceUnit { Microfarads, Nanofarads, Picofarads };

// The unit label shown beside the capacitance: "Мф", "Нф" or "Пф" (UTF-8).
std::string_view UnitSuffix(CapacitanceUnit unit);

enum class CalcErrorKind { InvalidNumber, DivisionByZero, Overflow };

// The one error type of the calculation. what() is the message the user sees;
// message() is the same text, whole even when the quoted input holds a NUL.
class CalcError : public std::runtime_error {
public:
    CalcError(CalcErrorKind kind, std::string message);

    CalcErrorKind kind() const noexcept { return kind_; }
    const std::string& message() const noexcept { return message_; }
    // The text an InvalidNumber message quotes, exactly as typed, and the
    // byte at which message() holds it: message().substr(quotedAt(),
    // quoted().size()) == quoted(). Empty, at 0, for the other kinds.
    const std::string& quoted() const noexcept { return quoted_; }
    std::size_t quotedAt() const noexcept { return quotedAt_; }

    // The InvalidNumber error for `text`, quoting it exactly as typed.
    static CalcError InvalidNumber(std::string_view text);
    static CalcError DivisionByZero();
    static CalcError Overflow();

private:
    CalcErrorKind kind_;
    std::string message_;
    std::string quoted_;
    std::size_t quotedAt_ = 0;
};

// The process-wide decimal separator used by the one-argument conversions.
// It is "." until set; the application sets it from the user's locale.
struct NumberFormatSettings {
    static char decimalSeparator() noexcept;
    static void setDecimalSeparator(char separator) noexcept;
};

// Text to an Extended, by the grammar above, with `separator` as S.
// Throws CalcError(InvalidNumber) for a rejected text.
//   ParseDecimalText("4,7", ',')  -> the Extended nearest 4.7
//   ParseDecimalText("1e4999", ',') -> InvalidNumber (beyond the range)
Extended ParseDecimalText(std::string_view text, char separator);
// The same with NumberFormatSettings' separator at the moment of the call.
Extended ParseDecimalText(std::string_view text);
// digits × 10^exponent for ASCII `digits` (at least one), in the parsing
// arithmetic above: the value ParseDecimalText gives for those digits written
// with that exponent ("47", -1 as "4.7"), without the text; an infinity
// beyond the extended range.
//   ExtendedFromDigits("11", -1) == ParseDecimalText("1.1", '.')
Extended ExtendedFromDigits(std::string_view digits, long long exponent);

// A value to text in the general 15-digit format above, with `separator`.
// Never fails; an infinity or NaN (which the calculation never produces) is
// written "INF", "-INF" or "NAN".
std::string FormatGeneral15(double value, char separator);
// The same with NumberFormatSettings' separator at the moment of the call.
std::string FormatGeneral15(double value);

// An Extended stored as a double, as the calculation stores R, C and F: the
// nearest double (RoundToDouble, ties to even), a subnormal or zero below the
// double range; beyond it (an infinity included) it throws
// CalcError(Overflow). A NaN gives a NaN.
// Inline, so that the three values a calculation stores cost no call.
inline double StoreAsDouble(Extended value) {
    const double stored = RoundToDouble(value);
    if (std::isinf(stored)) [[unlikely]] {
        throw CalcError::Overflow();
    }
    return stored;
}

// F in hertz for r in kilo-ohms and c in `unit`, evaluated in Extended in this
// order: a = r × 1000, b = scale(unit) × c, p = a × b, q = 1.1 / p, F = q
// rounded to double (scale being the Extended nearest 1e-6, 1e-9 or 1e-12).
// Throws CalcError(DivisionByZero) when p is zero (decided before dividing)
// and CalcError(Overflow) when q is beyond the double range; a q too small for
// a double becomes a subnormal or zero. Infinite or NaN arguments follow IEEE
// arithmetic (an infinite r with a non-zero c gives 0; with c = 0, a NaN).
double ComputeFrequency(double r, double c, CapacitanceUnit unit);
// The same with another numerator in place of 1.1 (a maker's datasheet that
// gives F = 1 / (R × C), say), by the same steps.
double ComputeFrequency(double r, double c, CapacitanceUnit unit, Extended numerator);

// The whole calculation as the main window uses it, with `separator`:
//   1. R = StoreAsDouble(ParseDecimalText(rText));
//   2. C = StoreAsDouble(ParseDecimalText(cText));
//   3. F = ComputeFrequency(R, C, unit);
//   4. returns FormatGeneral15(F).
// R, C, F and the text are kept as the last calculation's state (see
// calc/calc_state.h); on an error F and the text keep their previous values.
std::string CalculateFromText(std::string_view rText, std::string_view cText, CapacitanceUnit unit,
                              char separator);
// The same with NumberFormatSettings' separator at the moment of the call.
std::string CalculateFromText(std::string_view rText, std::string_view cText, CapacitanceUnit unit);

}  // namespace calc
