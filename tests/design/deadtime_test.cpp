// Dead time and duty cycle, worked out by hand from the model of
// design/timing/deadtime.h; the dividers against a search of every pair on
// integers of the test's own; the soft start against its closed form.
#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "design/timing/deadtime.h"

namespace {

// The search's own integers, wide enough for the cross products: with parts
// of at most 5,000,000 hundredths, pairs of at most that sum and voltages over
// at most 1000, none is above 5 × 5e6 × 1000 × 5e6 = 1.25e17 < 2^63.
using Wide = long long;
constexpr long long kLargestPart = 5000000;
constexpr long long kLargestDenominator = 1000;

using design::Decimal;
using design::Divider;
using design::Ratio;
using design::Series;

long double Value(const Ratio& ratio) {
    return std::stold(design::Rounded(ratio, 18).Digits()) *
           std::pow(10.0L, static_cast<long double>(design::Rounded(ratio, 18).Exponent()));
}
long double Value(const design::Figure& figure) {
    return (figure.negative ? -1 : 1) * Value(figure.magnitude);
}

// |a − b| ≤ tolerance, in long double (EXPECT_NEAR takes doubles).
::testing::AssertionResult Near(long double a, long double b, long double tolerance) {
    if (std::fabs(a - b) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << static_cast<double>(a) << " is not " << static_cast<double>(b) << " within "
           << static_cast<double>(tolerance);
}

struct TimingRow {
    const char* name;
    Decimal dtc;
    bool pushPull;
    long double deadTypical, deadLimit;  // percent of the oscillator's period
    long double dutyTypical, dutyLimit;  // percent, each output's in push-pull
};

TEST(DeadTime, TheFractionsOfThePeriodWorkedOutByHand) {
    const TimingRow rows[] = {
        // (V + 0.11) / 3.0 and / 3.3; duty 1 − D, or (1 − D) / 2.
        {"DTC grounded", Decimal(), false, 11 / 3.0L, 10 / 3.0L, 100 - 11 / 3.0L, 100 - 10 / 3.0L},
        {"DTC grounded, push-pull", Decimal(), true, 11 / 3.0L, 10 / 3.0L, (100 - 11 / 3.0L) / 2,
         (100 - 10 / 3.0L) / 2},
        {"1 V", Decimal("1", 0), false, 37, 111 / 3.3L, 63, 100 - 111 / 3.3L},
        {"0.22 V, push-pull", Decimal("22", -2), true, 11, 10, 44.5L, 45},
        {"2.89 V: no duty typical", Decimal("289", -2), false, 100, 300 / 3.3L, 0,
         100 - 300 / 3.3L},
        {"3.5 V: none at all", Decimal("35", -1), true, 100, 100, 0, 0},
    };
    for (const TimingRow& row : rows) {
        SCOPED_TRACE(row.name);
        const auto typical =
            design::TimingAt(row.dtc, design::datasheet::RampTypical(), row.pushPull);
        const auto limit = design::TimingAt(row.dtc, design::datasheet::RampLimit(), row.pushPull);
        EXPECT_TRUE(Near(Value(typical.deadTime) * 100, row.deadTypical, 1e-12L));
        EXPECT_TRUE(Near(Value(limit.deadTime) * 100, row.deadLimit, 1e-12L));
        EXPECT_TRUE(Near(Value(typical.maxDuty) * 100, row.dutyTypical, 1e-12L));
        EXPECT_TRUE(Near(Value(limit.maxDuty) * 100, row.dutyLimit, 1e-12L));
    }
}

TEST(DeadTime, TheVoltageForADutyOrADeadTimeIsSolvedAtTheLimit) {
    // 45 % each output: D = 10 %, 0.1 × 3.3 − 0.11 = 0.22 V, 44.5 % typical.
    EXPECT_EQ(design::Rounded(design::VoltageForDuty(Decimal("45", 0), true), 18),
              Decimal("22", -2));
    // 80 % single-ended: 0.2 × 3.3 − 0.11 = 0.55 V.
    EXPECT_EQ(design::Rounded(design::VoltageForDuty(Decimal("8", 1), false), 18),
              Decimal("55", -2));
    // 2 µs at 20 kHz: D = 4 %, 0.04 × 3.3 − 0.11 = 0.022 V.
    EXPECT_EQ(design::Rounded(design::VoltageForDeadTime(Decimal("2", -6), 20000), 18),
              Decimal("22", -3));
    using Why = design::DeadTimeRefusal::Why;
    const auto refused = [](auto ask) {
        try {
            ask();
        } catch (const design::DeadTimeRefusal& refusal) {
            return refusal.why();
        }
        return Why::NoFrequency;  // not refused: no reason this test expects
    };
    EXPECT_EQ(refused([] { design::VoltageForDuty(Decimal("967", -1), false); }), Why::DutyTooHigh);
    EXPECT_EQ(refused([] { design::VoltageForDuty(Decimal("484", -1), true); }), Why::DutyTooHigh);
    EXPECT_EQ(refused([] { design::VoltageForDeadTime(Decimal("6", -5), 20000); }),
              Why::DeadTimeTooLong);
    EXPECT_EQ(refused([] { design::VoltageForDeadTime(Decimal("1", -6), 20000); }),
              Why::DeadTimeTooShort);
    EXPECT_NO_THROW(design::VoltageForDuty(Decimal("9666", -2), false));
}

TEST(DeadTime, ADeadTimeAskedForIsTheLimitsToTheLastDigit) {
    // 1.1 / (4.7 kΩ × 3.3 nF) is no short decimal: the voltage solved has
    // every digit of the double, and none may be rounded off on the way.
    design::DeadTimeQuestion question;
    question.by = design::DeadTimeQuestion::By::DeadTime;
    question.deadTime = Decimal("3", -6);
    question.oscillator = 1.1 / (4700 * 3.3e-9);
    const design::DeadTimeAnswer answer = design::Answer(question);
    const Ratio& dead = answer.limit.deadTime;
    EXPECT_EQ(dead.numerator,
              question.deadTime * Decimal::FromDouble(*question.oscillator) * dead.denominator);
}

TEST(DeadTime, OneVoltWithTenKilohmsAndTenNanofarads) {
    design::DeadTimeQuestion question;
    question.voltage = Decimal("1", 0);
    question.oscillator = design::OscillatorFrequency(Decimal("1", 4), {Decimal("1", -8), -9},
                                                      design::Constant::OnePointOne);
    const design::DeadTimeAnswer answer = design::Answer(question);
    // 1.1 / (10 kΩ × 10 nF) = 11 kHz; 1.11 V / 3 V of 1 / 11 kHz = 33.6 µs.
    EXPECT_TRUE(Near(*answer.oscillator, 11000, 1e-9));
    EXPECT_TRUE(
        Near(Value(answer.typical.deadTime) / *answer.oscillator, 1.11L / 3 / 11000, 1e-18L));
}

TEST(DeadTime, ADividersVoltageAndItsSpread) {
    // 10 kΩ and 1 kΩ ±1 %: 5 V / 11, from 4.75 V × 0.99 / (10.1 + 0.99) with
    // no bias to 5.25 V × 1.01 / (9.9 + 1.01) + 10 µA × (10.1 ‖ 1.01) kΩ.
    const design::DtcSpread spread =
        design::VoltageSpread({Decimal("1", 4), Decimal("1", 3)}, Decimal("1", 0));
    EXPECT_TRUE(Near(Value(spread.nominal), 5 / 11.0L, 1e-15L));
    EXPECT_TRUE(Near(Value(spread.low), 4.75L * 0.99L / (10.1L + 0.99L), 1e-15L));
    EXPECT_TRUE(Near(Value(spread.high),
                     5.25L * 1.01L / (9.9L + 1.01L) + 10e-6L * (10100 * 1010 / (10100 + 1010.0L)),
                     1e-15L));
    // R2 alone: 0 V, up to 10 µA through R2 + 1 %.
    const design::DtcSpread alone =
        design::VoltageSpread({std::nullopt, Decimal("1", 4)}, Decimal("1", 0));
    EXPECT_EQ(Value(alone.nominal), 0);
    EXPECT_TRUE(Near(Value(alone.high), 10e-6L * 10100, 1e-15L));
}

TEST(DeadTime, SoftStartAgainstItsClosedForm) {
    // 4.7 µF with R2 = 10 kΩ alone: τ = 47 ms, begin τ ln(5 / 2.89), at the
    // limit τ ln(5 / 3.19), end τ ln(5 / 0.03).
    const design::SoftStart start = design::SoftStartOf(
        Decimal("47", -7), {std::nullopt, Decimal("1", 4)}, {Decimal(), Decimal("1", 0)});
    EXPECT_TRUE(Near(Value(start.tau), 0.047L, 1e-18L));
    ASSERT_TRUE(start.begin && start.beginLimit);
    EXPECT_TRUE(Near(Value(*start.begin), 0.047L * std::log(5 / 2.89L), 1e-15L));
    EXPECT_TRUE(Near(Value(*start.beginLimit), 0.047L * std::log(5 / 3.19L), 1e-15L));
    EXPECT_TRUE(Near(Value(start.end), 0.047L * std::log(5 / 0.03L), 1e-15L));
    EXPECT_TRUE(Near(Value(*start.begin) * 1000, 25.8L, 0.05L));
    EXPECT_TRUE(Near(Value(start.end) * 1000, 240.5L, 0.05L));
    // With R1 = 10 kΩ too: τ = 4.7 µF × 5 kΩ, from 2.5 V.
    const design::SoftStart both =
        design::SoftStartOf(Decimal("47", -7), {Decimal("1", 4), Decimal("1", 4)},
                            {Decimal("25", -1), Decimal("1", 0)});
    EXPECT_TRUE(Near(Value(both.end), 0.0235L * std::log(2.5L / 0.03L), 1e-15L));
    EXPECT_TRUE(Near(Value(*both.begin), 0.0235L * std::log(2.5L / 0.39L), 1e-15L));
    // At 3 V the outputs never start typical.
    EXPECT_FALSE(design::SoftStartOf(Decimal("47", -7), {Decimal("1", 4), Decimal("15", 3)},
                                     {Decimal("3", 0), Decimal("1", 0)})
                     .begin);
}

TEST(DeadTime, TheLeastCapacitorForASoftStartEnd) {
    // 240 ms with 10 kΩ alone needs 4.69 µF: E12's 4.7 µF; 250 ms 4.89 µF: 5.6 µF.
    const Divider alone{std::nullopt, Decimal("1", 4)};
    const Ratio grounded{Decimal(), Decimal("1", 0)};
    EXPECT_EQ(design::SoftStartCapacitor(design::Figure::Of(Decimal("24", -2)), alone, grounded,
                                         Series::E12),
              Decimal("47", -7));
    EXPECT_EQ(design::SoftStartCapacitor(design::Figure::Of(Decimal("25", -2)), alone, grounded,
                                         Series::E12),
              Decimal("56", -7));
}

// The values of a series from 1 Ω to 50 kΩ, in hundredths of an ohm.
std::vector<long long> Hundredths(Series series) {
    std::vector<long long> values;
    for (long long decade = 1; decade <= 10000; decade *= 10) {
        for (const int base : design::SeriesValues(series)) {
            const long long digits = design::SeriesDigits(series) == 2 ? base * 10 : base;
            const long long value = digits * decade;  // ×100 / 100: 1.00 Ω is 100
            if (value <= kLargestPart) {
                values.push_back(value);
            }
        }
    }
    std::sort(values.begin(), values.end());
    return values;
}

TEST(DeadTime, TheDividersAreTheBestOfEveryPair) {
    const struct {
        long long numerator, denominator;  // the voltage wanted
    } wanted[] = {{22, 100}, {1, 2}, {1, 1}, {2, 1}, {31, 10}, {1, 1000}};
    for (const Series series : {Series::E6, Series::E12, Series::E24, Series::E96}) {
        const std::vector<long long> values = Hundredths(series);
        for (const auto& want : wanted) {
            const long long n = want.numerator;
            const long long d = want.denominator;
            ASSERT_LE(d, kLargestDenominator);
            SCOPED_TRACE(std::string(design::SeriesName(series)) + " for " + std::to_string(n) +
                         "/" + std::to_string(d) + " V");
            // Every pair inside 5 kΩ … 50 kΩ: its distance |5 R2 d − n S| / (d S),
            // S = R1 + R2, and its voltage 5 R2 / S, on 128-bit integers.
            struct Pair {
                long long r1, r2;
            };
            std::vector<Pair> pairs;
            for (const long long r1 : values) {
                for (const long long r2 : values) {
                    if (r1 + r2 >= 500000 && r1 + r2 <= kLargestPart) {
                        pairs.push_back({r1, r2});
                    }
                }
            }
            const auto distance = [&](const Pair& p) {  // numerator over d × S
                const Wide gap = Wide{5} * p.r2 * d - Wide{n} * (p.r1 + p.r2);
                return gap < 0 ? -gap : gap;
            };
            const auto before = [&](const Pair& a, const Pair& b) {
                const Wide left = distance(a) * (b.r1 + b.r2);
                const Wide right = distance(b) * (a.r1 + a.r2);
                if (left != right) {
                    return left < right;
                }
                const Wide va = Wide{a.r2} * (b.r1 + b.r2);
                const Wide vb = Wide{b.r2} * (a.r1 + a.r2);
                if (va != vb) {
                    return va < vb;  // the lower voltage first
                }
                return a.r2 < b.r2;
            };
            std::sort(pairs.begin(), pairs.end(), before);
            const auto found =
                design::DividersFor(Ratio{Decimal::FromUnsigned(static_cast<std::uint64_t>(n)),
                                          Decimal::FromUnsigned(static_cast<std::uint64_t>(d))},
                                    series, 5);
            ASSERT_EQ(found.size(), 5u);
            std::size_t at = 0;
            for (const design::DividerCandidate& candidate : found) {
                // The group of the same ratio, R2 ascending.
                std::vector<Pair> group{pairs[at]};
                while (++at < pairs.size() &&
                       Wide{pairs[at].r2} * (group[0].r1 + group[0].r2) ==
                           Wide{group[0].r2} * (pairs[at].r1 + pairs[at].r2)) {
                    group.push_back(pairs[at]);
                }
                const auto ohms = [](long long hundredths) {
                    return Decimal::FromUnsigned(static_cast<std::uint64_t>(hundredths), -2);
                };
                EXPECT_EQ(*candidate.divider.r1, ohms(group[0].r1));
                EXPECT_EQ(candidate.divider.r2, ohms(group[0].r2));
                ASSERT_EQ(candidate.alternatives.size(), group.size() - 1);
                for (std::size_t i = 1; i < group.size(); ++i) {
                    EXPECT_EQ(*candidate.alternatives[i - 1].r1, ohms(group[i].r1));
                    EXPECT_EQ(candidate.alternatives[i - 1].r2, ohms(group[i].r2));
                }
                const long double voltage = 5.0L * group[0].r2 / (group[0].r1 + group[0].r2);
                EXPECT_TRUE(Near(Value(candidate.voltage), voltage, 1e-15L));
                EXPECT_TRUE(Near(Value(candidate.errorPercent),
                                 (voltage - static_cast<long double>(n) / d) * d / n * 100, 1e-9L));
            }
        }
    }
}

}  // namespace
