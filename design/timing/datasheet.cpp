/*
 * Keeps the chip's figures as exact decimals, written as digits and a power of ten, so that the
 * rules built on them start without binary rounding. Each is a function-local static, made on the
 * first call and then shared by reference or pointer for the life of the program, so callers
 * neither free nor copy it.
 */
#include "design/timing/datasheet.h"

namespace design {

const Range* RecommendedRange(Kind kind) {
    static const Range rt{Decimal("18", 2), Decimal("5", 5)};
    // 47 × 10^-11 F is 0.47 nF, and 1 × 10^-5 F is 10 µF.
    static const Range ct{Decimal("47", -11), Decimal("1", -5)};
    static const Range frequency{Decimal("1", 3), Decimal("3", 5)};
    switch (kind) {
        case Kind::Resistance:
            return &rt;
        case Kind::Capacitance:
            return &ct;
        case Kind::Frequency:
            return &frequency;
        case Kind::Time:
        case Kind::Voltage:
            break;
    }
    // Callers must test for null before reading the range.
    return nullptr;
}

namespace datasheet {

const Decimal& FrequencySigma() {
    static const Decimal sigma("1", -1);
    return sigma;
}
const Decimal& FrequencyDrift() {
    static const Decimal drift("1", -2);
    return drift;
}
const Decimal& DtcOffset() {
    static const Decimal offset("11", -2);  // V
    return offset;
}
const Decimal& RampTypical() {
    static const Decimal ramp("3", 0);  // V
    return ramp;
}
const Decimal& RampLimit() {
    static const Decimal ramp("33", -1);  // V
    return ramp;
}
const Decimal& Reference() {
    static const Decimal reference("5", 0);  // V
    return reference;
}
const Decimal& ReferenceTolerancePercent() {
    static const Decimal tolerance("5", 0);
    return tolerance;
}
const Decimal& GuaranteedDutyPercent() {
    static const Decimal duty("45", 0);
    return duty;
}
const Decimal& DtcBiasTypical() {
    static const Decimal bias("2", -6);  // A
    return bias;
}
const Decimal& DtcBiasLimit() {
    static const Decimal bias("1", -5);  // A
    return bias;
}

}  // namespace datasheet
}  // namespace design
