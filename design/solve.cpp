// The oscillator's frequency for parts, and the parts for a frequency.
#include <algorithm>
#include <cmath>
#include <vector>

#include "design/design.h"

namespace design {
namespace {

// The calculation's capacitance unit for CT: its prefix's when it has one of
// the three, else the largest in which it is at least 1.
calc::CapacitanceUnit UnitFor(const Notation& ct, int& power) {
    // Without a prefix the 0 matches none of the three, so the value's size decides.
    const int prefix = ct.prefix.value_or(0);
    if (prefix == -6 || prefix == -9 || prefix == -12) {
        power = prefix;
    } else {
        const double farads = ct.value.ToDouble();
        // A value under 1 pF still goes to picofarads. For example 4.7e-9 F is below 1e-6 but at
        // least 1e-9, so power is -9.
        power = farads >= 1e-6 ? -6 : (farads >= 1e-9 ? -9 : -12);
    }
    return power == -6 ? calc::CapacitanceUnit::Microfarads
                       : (power == -9 ? calc::CapacitanceUnit::Nanofarads
                                      : calc::CapacitanceUnit::Picofarads);
}

// The error is signed: 102000 Hz against a target of 100000 gives +2 percent. The target must not
// be zero, as it is the divisor.
Candidate Evaluate(const Decimal& rt, const Notation& ct, double target, Constant constant) {
    const double frequency = OscillatorFrequency(rt, ct, constant);
    return {rt, ct.value, frequency, (frequency - target) / target * 100};
}

Candidate Evaluate(const Decimal& rt, const Decimal& ct, double target, Constant constant) {
    return Evaluate(rt, Notation{ct, std::nullopt}, target, constant);
}

}  // namespace

const Range& RecommendedRange(Kind kind) {
    switch (kind) {
        case Kind::Resistance:
            return kRecommendedRt;
        case Kind::Capacitance:
            return kRecommendedCt;
        case Kind::Frequency:
            return kRecommendedFrequency;
    }
    return kRecommendedFrequency;
}

calc::Extended Numerator(Constant constant) {
    // "1.1" read as the calculator reads it: the extended value nearest 1.1.
    return constant == Constant::OnePointOne ? calc::ParseDecimalText("1.1", '.')
                                             : calc::Extended::FromUnsigned(1);
}

std::string_view ConstantText(Constant constant) {
    return constant == Constant::OnePointOne ? "1.1" : "1.0";
}

double OscillatorFrequency(const Decimal& rt, const Notation& ct, Constant constant) {
    int power = 0;
    const calc::CapacitanceUnit unit = UnitFor(ct, power);
    // The resistance goes in as kilohms and the capacitance in the chosen unit, so unit and power
    // must agree: 4.7e-9 F with power -9 is passed as 4.7 nanofarads.
    return calc::ComputeFrequency(rt.Scaled(-3).ToDouble(), ct.value.Scaled(-power).ToDouble(),
                                  unit, Numerator(constant));
}

double OscillatorFrequency(const Decimal& rt, const Decimal& ct, Constant constant) {
    return OscillatorFrequency(rt, Notation{ct, std::nullopt}, constant);
}

// Solves frequency = numerator / (RT × CT) for the part that is missing. The product is symmetric,
// so `other` may be either part, in ohms or farads. For 100000 Hz, 1e-9 F and 1.1 the product is
// 1e-4 and the result 11000 ohms. The steps stay in extended numbers and become a double only at
// the end.
double ExactPart(double frequency, double other, Constant constant) {
    const calc::Extended product =
        calc::Multiply(calc::Extended::FromDouble(frequency), calc::Extended::FromDouble(other));
    // Stops a zero frequency or part before it becomes the divisor.
    if (product.IsZero()) {
        throw calc::CalcError::DivisionByZero();
    }
    return calc::StoreAsDouble(calc::Divide(Numerator(constant), product));
}

// Keeps CT's notation, so both candidates are evaluated in the unit of its prefix. A lower RT
// gives a higher frequency, so the two usually lie on either side of the target.
PartSolution SolveRt(double frequency, const Notation& ct, Series series, Constant constant) {
    const double exact = ExactPart(frequency, ct.value.ToDouble(), constant);
    const Neighbours near = NearestPreferred(exact, series);
    return {exact, Evaluate(near.below, ct, frequency, constant),
            Evaluate(near.above, ct, frequency, constant)};
}

PartSolution SolveCt(double frequency, const Decimal& rt, Series series, Constant constant) {
    const double exact = ExactPart(frequency, rt.ToDouble(), constant);
    const Neighbours near = NearestPreferred(exact, series);
    return {exact, Evaluate(rt, near.below, frequency, constant),
            Evaluate(rt, near.above, frequency, constant)};
}

std::vector<Candidate> SolvePairs(double frequency, Series rtSeries, Series ctSeries,
                                  Constant constant, std::size_t count) {
    std::vector<Candidate> pairs;
    // CT ascending, so that among pairs of the same error the smaller
    // capacitor stays first through the stable sort.
    for (const Decimal& ct : PreferredBetween(kRecommendedCt.low, kRecommendedCt.high, ctSeries)) {
        const double exact = ExactPart(frequency, ct.ToDouble(), constant);
        const Neighbours near = NearestPreferred(exact, rtSeries);
        for (const Decimal& rt : {near.below, near.above}) {
            // Each neighbour is tested by itself, since at the edge of the range one can be inside
            // and the other outside. A CT may therefore add no pair, and the result can be shorter
            // than `count` or empty.
            if (kRecommendedRt.Contains(rt.ToDouble())) {
                pairs.push_back(Evaluate(rt, ct, frequency, constant));
            }
            // Both neighbours are then the same, and going on would add the pair twice.
            if (near.above == near.below) {
                break;  // the exact value is a preferred one
            }
        }
    }
    std::stable_sort(pairs.begin(), pairs.end(), [](const Candidate& a, const Candidate& b) {
        // Only the size of the error counts, so -1 percent ranks ahead of +2.
        return std::fabs(a.errorPercent) < std::fabs(b.errorPercent);
    });
    if (pairs.size() > count) {
        pairs.resize(count);
    }
    return pairs;
}

}  // namespace design
