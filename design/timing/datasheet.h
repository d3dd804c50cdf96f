// The TL494's own figures, each written once with its source: the datasheets
// TI SLVS074 ("TI", Texas Instruments, TL494 Pulse-Width-Modulation Control
// Circuits) and onsemi TL494/D ("onsemi", TL494 SWITCHMODE Pulse Width
// Modulation Control Circuit). The engine's rules and words take them from
// here.
#pragma once

#include "design/core/decimal.h"
#include "design/core/kind.h"
#include "design/core/range.h"

namespace design {

// The recommended operating conditions (TI 7.3, onsemi's table of them):
// RT 1.8 kΩ to 500 kΩ, CT 0.47 nF to 10 µF, the oscillator's frequency
// 1 kHz to 300 kHz. None (nullptr) for a time or a voltage.
const Range* RecommendedRange(Kind kind);

namespace datasheet {

// The oscillator (TI 7.5, onsemi's electrical characteristics): the
// standard deviation of the frequency from unit to unit, 100 Hz/kHz, and its
// change over the temperature range, 10 Hz/kHz; as fractions of it.
const Decimal& FrequencySigma();
const Decimal& FrequencyDrift();

// The dead-time comparator's internal offset, 0.11 V (TI 8.3.2).
const Decimal& DtcOffset();
// The ramp's height at the comparators: 3.0 V typical, 3.3 V at most
// (TI 7.5: the DTC input's threshold at 0 % duty, "3 V typ, 3.3 V max").
const Decimal& RampTypical();
const Decimal& RampLimit();
// The reference (TI 7.5): 5 V, 4.75 V to 5.25 V over temperature.
const Decimal& Reference();
const Decimal& ReferenceTolerancePercent();
// The maximum duty of each output guaranteed in push-pull, 45 % at the
// least (TI 7.5, "maximum duty cycle, each output", DTC at 0 V).
const Decimal& GuaranteedDutyPercent();
// The DTC input's bias current, out of the pin: 2 µA typical, 10 µA at most
// (TI 7.5, "input bias current (pin 4)").
const Decimal& DtcBiasTypical();
const Decimal& DtcBiasLimit();

}  // namespace datasheet
}  // namespace design
