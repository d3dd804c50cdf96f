#include "design/timing/datasheet.h"

namespace design {

std::optional<Range> RecommendedRange(Kind kind) {
    switch (kind) {
        case Kind::Resistance:
            return Range{Decimal("18", 2), Decimal("5", 5)};
        case Kind::Capacitance:
            return Range{Decimal("47", -11), Decimal("1", -5)};
        case Kind::Frequency:
            return Range{Decimal("1", 3), Decimal("3", 5)};
        case Kind::Time:
        case Kind::Voltage:
            break;
    }
    return std::nullopt;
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
