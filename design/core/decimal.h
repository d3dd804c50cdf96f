// Exact values: non-negative decimals of any length, and exact fractions of
// them. Every decision of the engine is taken on these; doubles are made at
// the edge, once per value.
#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace design {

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

}  // namespace design
