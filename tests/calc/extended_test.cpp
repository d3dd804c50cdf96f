// The extended arithmetic against the independent model (MPFR), and on x86-64
// Linux also against the x87 hardware, on reproducible random operands that reach
// the edges: subnormals, the smallest normals, the overflow edge, exact ties,
// and sums that cancel. Also the constants.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <optional>
#include <ostream>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "calc/bit_cast.h"
#include "calc/calc.h"
#include "calc/extended.h"
#include "calc/extended_constants.h"
#include "oracle/oracle.h"

#if defined(__x86_64__) && defined(__LDBL_MANT_DIG__) && __LDBL_MANT_DIG__ == 64 && !defined(_WIN32)
// Draws operands from seeded generators, applies the calc functions to them and compares each
// result with the oracle's and, where this macro is defined, with the processor's own long double.
// RandomOperands supplies the values, Same and SameDouble judge the results, and Describe spells
// out the operands of a failure. The hardware comparison needs a long double with a 64-bit
// significand, which the condition above tests for; elsewhere the oracle alone decides. Fixed
// tables cover what random draws could miss: the exact overflow tie, the limits of the
// preconditions and the constants.
#define TL494_TEST_AGAINST_X87 1
#endif

namespace {

using calc::Extended;

// The exponent field of the values from 1 up to 2; a field f stands for the power 2^(f - kBias).
constexpr int kBias = Extended::kExponentBias;
// The largest field of a finite value; the next one, 0x7FFF, is that of infinities and NaNs.
constexpr int kTopField = 0x7FFE;

// Prints the encoding instead of a decimal, so that two values one bit apart look different in a
// failure.
std::string Describe(Extended x) {
    char text[64];
    std::snprintf(text, sizeof text, "%c0x%04X:%016llX", x.negative() ? '-' : '+',
                  x.exponentField(), static_cast<unsigned long long>(x.significand()));
    return text;
}

// Where the second operand is put, so that a result lands near an edge.
enum class Combination { Sum, Product, Quotient };

// Every draw, whether of a sign, a field or a significand, comes from one generator, so a given
// seed repeats the same operands. Adding, removing or reordering a Pick changes all the operands
// drawn after it.
class RandomOperands {
public:
    explicit RandomOperands(std::uint64_t stream) : bits_(stream) {}

    Extended Any() { return Make(Field()); }

    // An operand for `a`, half the time placed so that the result of the
    // combination lands near an edge of the range or, for a sum, near a.
    Extended PartnerOf(Extended a, Combination combination) {
        // An infinity or a NaN has no exponent to aim from, so its partner is drawn freely.
        if (Pick(2) == 0 || !a.IsFinite()) {
            return Any();
        }
        const int fa = a.exponentField();
        int target = 0;  // the result's field aimed at
        switch (Pick(4)) {
            case 0:
                target = 1 + Jitter(3);
                break;  // the smallest normals
            case 1:
                // Fields from 0 down to -69. The smallest subnormal, 2^-16445, would be field -62,
                // so the lowest targets lie beneath it, where rounding has to choose between it
                // and zero.
                target = -static_cast<int>(Pick(70));
                break;  // deep in the subnormals
            case 2:
                target = kTopField - static_cast<int>(Pick(3));
                break;  // the overflow edge
            default:
                target = fa + Jitter(70);
                break;
        }
        int fb = 0;
        switch (combination) {
            case Combination::Sum:
                // A sum does not use the target; what matters is how far the operands overlap. A
                // distance of up to 70 covers cancellation at equal exponents as well as an addend
                // wholly below the other's 64 bits, which can then act only through rounding.
                fb = fa + Jitter(70);
                break;
            case Combination::Product:
                // Multiplying adds the exponents, so the result's field is about fa + fb - kBias,
                // solved here for fb. With fa = 10000 and a target of 1, fb is 6384, and 10000 +
                // 6384 - 16383 gives 1 again. The jitter of one lets the significands' product
                // carry or not on either side of the edge.
                fb = target - fa + kBias + Jitter(1);
                break;
            case Combination::Quotient:
                // Dividing subtracts the exponents, so the result's field is about fa - fb +
                // kBias. With fa = 10000 and a target of 1, fb is 26382.
                fb = fa - target + kBias + Jitter(1);
                break;
        }
        // Some targets cannot be reached: a product with fa = 80 aimed at the top field would need
        // fb = 49069. The clamp keeps the field within what Make can encode as a finite value.
        return Make(std::clamp(fb, 0, kTopField));
    }

    // A value around the units, where rounding to an integer has work.
    Extended NearUnits() { return Make(kBias - 2 + static_cast<int>(Pick(68))); }

    // A value around the double range's edges and its subnormals.
    Extended NearDoubleEdges() {
        switch (Pick(3)) {
            case 0:
                // Exponents from -1022, the smallest normal double, down to -1081, past the
                // smallest subnormal double at 2^-1074, so that results also round to zero.
                return Make(kBias - 1022 - static_cast<int>(Pick(60)));
            case 1:
                // Exponents 1023 and 1022; with all significand bits set, the former rounds beyond
                // the largest double.
                return Make(kBias + 1023 - static_cast<int>(Pick(2)));
            default:
                return Make(kBias - 1100 + static_cast<int>(Pick(2200)));
        }
    }

private:
    // A plain remainder rather than a standard distribution, whose results may differ between
    // libraries; n must not be 0.
    std::uint64_t Pick(std::uint64_t n) { return bits_() % n; }
    // Uniform from -spread to spread, both included: Jitter(3) takes one of seven values and
    // subtracts 3.
    int Jitter(int spread) { return static_cast<int>(Pick(2 * spread + 1)) - spread; }

    // Favours the ends of the range and the neighbourhood of 1, which a uniform draw over some
    // 32767 fields would seldom reach; two draws in six are still uniform.
    int Field() {
        switch (Pick(6)) {
            case 0:
                return 0;  // subnormal
            case 1:
                return 1 + static_cast<int>(Pick(80));  // smallest normals
            case 2:
                return kTopField - static_cast<int>(Pick(80));  // largest values
            case 3:
                return kBias - 80 + static_cast<int>(Pick(160));  // around 1
            default:
                return static_cast<int>(Pick(kTopField + 1));  // anywhere
        }
    }

    // Takes a field from 0 to kTopField and gives a random sign and significand. Three draws in
    // sixty ignore the field and return a zero, an infinity or a NaN, so each operand position
    // meets the special values too.
    Extended Make(int field) {
        switch (Pick(60)) {
            case 0:
                return Extended::FromBits(Pick(2) == 0, 0, 0);
            case 1:
                return Extended::Infinity(Pick(2) == 0);
            case 2:
                return Extended::NaN();
            default:
                break;
        }
        std::uint64_t significand = bits_();
        switch (Pick(6)) {
            case 0:
                // All bits set, so that the slightest rounding up carries through into the
                // exponent.
                significand = ~std::uint64_t{0};
                break;
            case 1:
                // The integer bit is put back below for a normal field; with field 0 the value
                // becomes the smallest subnormal instead.
                significand = 0;
                break;  // a power of two
            case 2:
            case 3:
                // Clears up to 63 low bits, so the shift stays below the width of the type. Short
                // significands give exact results and exact halves, which full random ones hardly
                // ever do.
                significand &= ~std::uint64_t{0} << Pick(64);
                break;  // few bits: ties
            default:
                break;
        }
        if (field == 0) {
            // The format stores the integer bit explicitly, and it has to agree with the field:
            // clear for field 0, set for the others. The hardware treats encodings that break this
            // differently, so none is generated. A subnormal left without bits would be a zero,
            // hence the 1.
            significand &= ~Extended::kIntegerBit;
            if (significand == 0) {
                significand = 1;  // the smallest subnormal
            }
        } else {
            significand |= Extended::kIntegerBit;
        }
        return Extended::FromBits(Pick(2) == 0, static_cast<std::uint16_t>(field), significand);
    }

    std::mt19937_64 bits_;
};

#ifdef TL494_TEST_AGAINST_X87
// Builds the x87 layout byte by byte: eight bytes of significand, then two holding the sign above
// the 15-bit field. The array starts zeroed because long double is larger than these ten bytes and
// the rest is padding.
long double ToHardware(Extended x) {
    unsigned char bytes[sizeof(long double)] = {};
    const std::uint64_t significand = x.significand();
    // For -1 the field 0x3FFF becomes 0xBFFF.
    const std::uint16_t signAndField =
        static_cast<std::uint16_t>(x.exponentField() | (x.negative() ? 0x8000 : 0));
    std::memcpy(bytes, &significand, 8);
    std::memcpy(bytes + 8, &signAndField, 2);
    long double value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

// The inverse of ToHardware; it reads only the ten bytes that carry the value, since the padding
// may hold anything.
Extended FromHardware(long double value) {
    unsigned char bytes[sizeof(long double)];
    std::memcpy(bytes, &value, sizeof value);
    std::uint64_t significand;
    std::uint16_t signAndField;
    std::memcpy(&significand, bytes, 8);
    std::memcpy(&signAndField, bytes + 8, 2);
    return Extended::FromBits((signAndField & 0x8000) != 0,
                              static_cast<std::uint16_t>(signAndField & 0x7FFF), significand);
}
#endif

// Equal encodings, or both NaN (whose sign and payload are not compared).
::testing::AssertionResult Same(Extended ours, Extended expected) {
    if (ours == expected || (ours.IsNaN() && expected.IsNaN())) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "got " << Describe(ours) << ", expected " << Describe(expected);
}

::testing::AssertionResult SameDouble(double ours, double expected) {
    // Compares bits, because == would take -0 for 0; NaNs are let through separately, as their
    // payloads may differ.
    if (calc::bit_cast<std::uint64_t>(ours) == calc::bit_cast<std::uint64_t>(expected) ||
        (std::isnan(ours) && std::isnan(expected))) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "got " << ours << ", expected " << expected;
}

// The draws of each random loop; the first failure ends a loop, since the checks in it are fatal.
constexpr int kTrials = 200000;

// One operation in three implementations that have to agree. The hardware member is filled in on
// every platform but called only where the x87 comparison is compiled in.
struct BinaryOperation {
    const char* name;
    // Tells PartnerOf which formula places the second operand.
    Combination combination;
    Extended (*ours)(Extended, Extended) noexcept;
    Extended (*model)(Extended, Extended);
    long double (*hardware)(long double, long double);
};

void PrintTo(const BinaryOperation& operation, std::ostream* out) { *out << operation.name; }

class BinaryOperationTest : public ::testing::TestWithParam<BinaryOperation> {};

TEST_P(BinaryOperationTest, GivesTheCorrectlyRoundedExtended) {
    const BinaryOperation& op = GetParam();
    // Mixing the name into the seed gives each operation a stream of its own.
    RandomOperands random(std::hash<std::string>{}(op.name) ^ 20090328);
    for (int i = 0; i < kTrials; ++i) {
        const Extended a = random.Any();
        const Extended b = random.PartnerOf(a, op.combination);
        const Extended ours = op.ours(a, b);
        ASSERT_TRUE(Same(ours, op.model(a, b)))
            << Describe(a) << " " << op.name << " " << Describe(b);
#ifdef TL494_TEST_AGAINST_X87
        // Ours has already matched the model here, so a failure on this line means that the model
        // and the processor disagree.
        ASSERT_TRUE(Same(ours, FromHardware(op.hardware(ToHardware(a), ToHardware(b)))))
            << "x87: " << Describe(a) << " " << op.name << " " << Describe(b);
#endif
    }
}

INSTANTIATE_TEST_SUITE_P(
    Operations, BinaryOperationTest,
    ::testing::Values(BinaryOperation{"Add", Combination::Sum, calc::Add, oracle::Add,
                                      [](long double a, long double b) { return a + b; }},
                      BinaryOperation{"Multiply", Combination::Product, calc::Multiply,
                                      oracle::Multiply,
                                      [](long double a, long double b) { return a * b; }},
                      BinaryOperation{"Divide", Combination::Quotient, calc::Divide, oracle::Divide,
                                      [](long double a, long double b) { return a / b; }}),
    [](const ::testing::TestParamInfo<BinaryOperation>& operation) {
        return std::string(operation.param.name);
    });

TEST(RoundToInteger, GivesTheNearestIntegerTiesToEven) {
    RandomOperands random(1);
    for (int i = 0; i < kTrials; ++i) {
        // Even rounds stay between 2^-2 and 2^66, where there are fractions to round; odd ones
        // cover the whole range, including values that are already integers or vanish to zero.
        const Extended x = i % 2 == 0 ? random.NearUnits() : random.Any();
        const Extended ours = calc::RoundToInteger(x);
        ASSERT_TRUE(Same(ours, oracle::RoundToInteger(x))) << Describe(x);
#ifdef TL494_TEST_AGAINST_X87
        // std::rint follows the current rounding mode, by default to nearest with ties to even,
        // which is the rule under test.
        ASSERT_TRUE(Same(ours, FromHardware(std::rint(ToHardware(x))))) << "x87: " << Describe(x);
#endif
        // ToUnsigned takes only integers from 0 to 2^64 - 1, so other results are passed over.
        // IsZero has to be asked first, because BinaryExponent does not accept a zero.
        if (ours.IsFinite() && !ours.negative() &&
            (ours.IsZero() || calc::BinaryExponent(ours) < 64)) {
            ASSERT_TRUE(Same(Extended::FromUnsigned(calc::ToUnsigned(ours)), ours.Abs()))
                << Describe(ours);
        }
    }
}

TEST(RoundToDouble, GivesTheNearestDoubleAndAnInfinityBeyondIt) {
    RandomOperands random(2);
    for (int i = 0; i < kTrials; ++i) {
        const Extended x = i % 2 == 0 ? random.NearDoubleEdges() : random.Any();
        const double ours = calc::RoundToDouble(x);
        ASSERT_TRUE(SameDouble(ours, oracle::RoundToDouble(x))) << Describe(x);
#ifdef TL494_TEST_AGAINST_X87
        // The conversion is the hardware's own rounding from 64 to 53 significant bits.
        ASSERT_TRUE(SameDouble(ours, static_cast<double>(ToHardware(x)))) << "x87: " << Describe(x);
#endif
    }
}

// The overflow is a value of the arithmetic, an infinity; storing a value as
// the calculation does turns it into the user's error. 2^1024 − 2^970 is the
// tie between the largest double and 2^1024.
TEST(RoundToDouble, TheOverflowEdgeGivesAnInfinityThatStoringReportsAsTheError) {
    // A double keeps the upper 53 of the 64 bits and drops 11. Here the kept bits are all ones and
    // the dropped ones are 0x400, exactly half, so the tie goes to even, which is up to 2^1024.
    // One unit less drops 0x3FF, under half, and gives the largest double.
    const Extended tie = Extended::FromBits(false, kBias + 1023, 0xFFFFFFFFFFFFFC00u);
    const Extended below = Extended::FromBits(false, kBias + 1023, 0xFFFFFFFFFFFFFBFFu);
    constexpr double kMax = std::numeric_limits<double>::max();
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    const struct {
        const char* name;
        Extended value;
        double rounded;
    } rows[] = {
        {"below the tie", below, kMax},
        {"below the tie, negative", -below, -kMax},
        {"the tie", tie, kInfinity},
        {"the tie, negative", -tie, -kInfinity},
        {"the largest extended", Extended::FromBits(false, kTopField, ~std::uint64_t{0}),
         kInfinity},
        {"an infinity", Extended::Infinity(false), kInfinity},
        {"a negative infinity", Extended::Infinity(true), -kInfinity},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_TRUE(SameDouble(calc::RoundToDouble(row.value), row.rounded));
        // Storing reports an error whenever the rounded result is infinite, even if the value was
        // an infinity to begin with.
        if (std::isinf(row.rounded)) {
            try {
                calc::StoreAsDouble(row.value);
                ADD_FAILURE() << "no error";
            } catch (const calc::CalcError& error) {
                EXPECT_EQ(error.kind(), calc::CalcErrorKind::Overflow);
                EXPECT_EQ(error.message(), "Floating point overflow");
            }
        } else {
            EXPECT_TRUE(SameDouble(calc::StoreAsDouble(row.value), row.rounded));
        }
    }
    // A NaN is stored as a NaN and raises no error, unlike an infinity.
    EXPECT_TRUE(std::isnan(calc::StoreAsDouble(Extended::NaN())));
}

TEST(FromDouble, EveryDoubleIsExactAndRoundsBackToItself) {
    std::mt19937_64 bits(3);
    for (int i = 0; i < kTrials; ++i) {
        auto pattern = bits();
        if (i % 4 == 0) {
            // Clears the eleven exponent bits; random patterns alone would give a subnormal only
            // about once in a thousand.
            pattern &= ~(std::uint64_t{0x7FF} << 52);  // a subnormal
        }
        const double value = calc::bit_cast<double>(pattern);
        const Extended x = Extended::FromDouble(value);
        if (std::isnan(value)) {
            ASSERT_TRUE(x.IsNaN());
            continue;
        }
        ASSERT_TRUE(SameDouble(calc::RoundToDouble(x), value)) << value;
        // The model rounds the same value back, so that an error in FromDouble cannot be hidden by
        // a matching one in RoundToDouble.
        ASSERT_TRUE(SameDouble(oracle::RoundToDouble(x), value)) << value;
#ifdef TL494_TEST_AGAINST_X87
        ASSERT_TRUE(Same(x, FromHardware(static_cast<long double>(value)))) << value;
#endif
    }
}

TEST(FromUnsigned, EveryIntegerIsExact) {
    std::mt19937_64 bits(4);
    for (int i = 0; i < kTrials; ++i) {
        // The growing shift runs through all lengths, from 64 random bits at i = 0 to a single one
        // at i = 63; unshifted draws would almost all be huge.
        const std::uint64_t n = bits() >> (i % 64);
        const Extended x = Extended::FromUnsigned(n);
        ASSERT_EQ(calc::ToUnsigned(x), n);
        ASSERT_TRUE(Same(x, oracle::Nearest(std::to_string(n)))) << n;
    }
}

// ToUnsigned and BinaryExponent state their ranges; a value outside them is a
// caller's fault that the assertions stop, where they are compiled in, before
// it becomes an out-of-range shift.
TEST(PreconditionsDeathTest, ValuesOutsideTheRangeStopAtTheAssertion) {
#ifdef NDEBUG
    GTEST_SKIP() << "assertions are compiled out";
#else
    // Runs each death test in a freshly started process instead of continuing from a plain fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The first integer too large for ToUnsigned, one above the largest 64-bit value.
    const Extended twoTo64 = Extended::FromBits(false, kBias + 64, Extended::kIntegerBit);
    const struct {
        const char* name;
        Extended value;
    } notUnsigned[] = {
        {"0.3", oracle::Nearest("0.3")},
        {"2.5", oracle::Nearest("2.5")},
        {"the smallest subnormal", Extended::FromBits(false, 0, 1)},
        {"-1", -Extended::FromUnsigned(1)},
        {"2^64", twoTo64},
        {"an infinity", Extended::Infinity(false)},
        {"NaN", Extended::NaN()},
    };
    for (const auto& row : notUnsigned) {
        SCOPED_TRACE(row.name);
        EXPECT_FALSE(calc::IsUnsignedInteger(row.value));
        // The pattern is matched against the assertion's message, which quotes its condition, so
        // renaming IsUnsignedInteger means changing this text as well.
        EXPECT_DEATH(calc::ToUnsigned(row.value), "IsUnsignedInteger");
    }
    for (const Extended value :
         {Extended(), -Extended(), Extended::Infinity(true), Extended::NaN()}) {
        SCOPED_TRACE(Describe(value));
        // Infinities and NaN are expected to stop at the same assertion as the zeros, the one
        // whose condition mentions IsZero.
        EXPECT_DEATH(calc::BinaryExponent(value), "IsZero");
    }
#endif
}

// The edges of ToUnsigned's range, and BinaryExponent on the smallest and
// largest finite values.
TEST(Preconditions, TheEdgesOfTheRangesAreAccepted) {
    constexpr std::uint64_t kLargest = ~std::uint64_t{0};
    for (const std::uint64_t n : {std::uint64_t{0}, std::uint64_t{1}, kLargest}) {
        const Extended value = Extended::FromUnsigned(n);
        ASSERT_TRUE(calc::IsUnsignedInteger(value)) << n;
        EXPECT_EQ(calc::ToUnsigned(value), n);
    }
    // A negative zero counts as the integer 0, although -1 is refused.
    EXPECT_TRUE(calc::IsUnsignedInteger(-Extended()));
    EXPECT_EQ(calc::ToUnsigned(-Extended()), 0u);
    // Field 0 has the same scale as field 1, and the lowest bit lies 63 places under the integer
    // bit: 1 - 16383 - 63 = -16445.
    EXPECT_EQ(calc::BinaryExponent(Extended::FromBits(false, 0, 1)), -16445);
    // The sign plays no part in the exponent: 32766 - 16383 = 16383.
    EXPECT_EQ(calc::BinaryExponent(Extended::FromBits(true, kTopField, kLargest)), 16383);
}

// Every constant is the extended value nearest to its decimal value, as MPFR
// works it out.
TEST(Constants, AreTheNearestExtendedValues) {
    // The three tables step by 1, 32 and 512, so one entry of each makes up any exponent from 0 to
    // 5119: 1000 is 512 + 480 + 8. The loop bounds are written out here, so entries added to a
    // table are not checked until its bound is raised.
    for (int k = 0; k < 32; ++k) {
        EXPECT_TRUE(
            Same(calc::detail::kPowersOfTenUnits[k], oracle::Nearest("1e" + std::to_string(k))))
            << "10^" << k;
    }
    for (int k = 0; k < 16; ++k) {
        EXPECT_TRUE(Same(calc::detail::kPowersOfTenThirtyTwos[k],
                         oracle::Nearest("1e" + std::to_string(32 * k))))
            << "10^" << 32 * k;
    }
    for (int k = 0; k < 10; ++k) {
        EXPECT_TRUE(Same(calc::detail::kPowersOfTenFiveTwelves[k],
                         oracle::Nearest("1e" + std::to_string(512 * k))))
            << "10^" << 512 * k;
    }
    EXPECT_TRUE(Same(calc::detail::kTen, oracle::Nearest("10")));
    EXPECT_TRUE(Same(calc::detail::kNumerator, oracle::Nearest("1.1")));
    EXPECT_TRUE(Same(calc::detail::kOhmsPerKiloOhm, oracle::Nearest("1000")));
    // Negative powers of ten have no exact binary form, so these would differ from the model if
    // they had passed through a double and kept only 53 bits.
    EXPECT_TRUE(Same(calc::detail::kFaradsPerMicrofarad, oracle::Nearest("1e-6")));
    EXPECT_TRUE(Same(calc::detail::kFaradsPerNanofarad, oracle::Nearest("1e-9")));
    EXPECT_TRUE(Same(calc::detail::kFaradsPerPicofarad, oracle::Nearest("1e-12")));
}

}  // namespace
