// Dead time and duty cycle of a TL494: how long its outputs may conduct, set
// by the voltage on its dead-time control input (DTC, pin 4), and how a
// capacitor on that input starts a supply softly.
//
// ---------------------------------------------------------------------------
// The model, from the datasheets (TI SLVS074, onsemi TL494/D).
//
// The oscillator charges CT with a constant current of 3 V / RT up to the
// ramp's height V_T, then discharges it: a positive sawtooth of the
// oscillator's period T = 1 / f. V_T is 3.0 V typical and 3.3 V at the limit.
//
// The dead-time comparator, with its internal offset of 0.11 V, holds the
// outputs off at the start of each period while the ramp is below
// V_DTC + 0.11 V. So the dead time is the fraction
//     D = (V_DTC + 0.11 V) / V_T,   clamped to 0 … 1,
// of each oscillator period, D × T in seconds; with DTC grounded it is
// 3.67 % typical and 3.33 % at the limit, and no output conducts from
// V_DTC = V_T − 0.11 V: 2.89 V typical, 3.19 V at the limit (the datasheet:
// 3 V typical, 3.3 V at most).
//   * Single-ended (output control grounded), both outputs switch together
//     at the oscillator's frequency: their maximum duty is 1 − D.
//   * Push-pull, each output conducts on every other period, at half the
//     oscillator's frequency: its maximum duty is (1 − D) / 2 of its own
//     period (48.2 % typical at DTC = 0 V; the datasheet guarantees 45 %).
// The limit (V_T = 3.3 V) gives the least dead time: the figure a designer
// checks against shoot-through; the typical one is shown beside it.
//
// What the model leaves out: the ramp's fall time and the outputs'
// switching times. Measured duty runs lower than the model's.
//
// The reference VREF is 5 V (4.75 V to 5.25 V). A divider of R1 from VREF to
// DTC and R2 from DTC to ground sets V_DTC = VREF × R2 / (R1 + R2) nominally
// (0 V with R2 alone); its spread adds VREF's ±5 %, the resistors' tolerance
// and the DTC input's bias current, which flows out of the pin (−2 µA
// typical, −10 µA at most) and so raises V_DTC by |I| × R1‖R2: the lowest
// voltage counts no bias (the datasheet gives no least current), the highest
// 10 µA. The divider's current is at least ten times that bias and at most
// 1 mA from the reference: 5 kΩ ≤ R1 + R2 ≤ 50 kΩ.
//
// Soft start (the datasheet's circuit): a capacitor CSS from VREF to DTC,
// beside the divider. At power-up DTC sits at VREF and the outputs are off;
// it falls as V(t) = V_DTC + (VREF − V_DTC) × e^(−t / τ), τ = CSS × R1‖R2 (R2
// alone without R1). The outputs begin to switch when V(t) falls below
// V_T − 0.11 V, and the dead time comes within one percentage point of its
// final value when V(t) − V_DTC ≤ 0.01 × V_T:
//     t_begin = τ × ln((VREF − V_DTC) / (V_T − 0.11 V − V_DTC))
//     t_end   = τ × ln((VREF − V_DTC) / (0.01 × V_T))   (V_T typical)
// 4.7 µF with R2 = 10 kΩ alone: τ = 47 ms, a begin at 25.8 ms typical and an
// end at 240.5 ms.
//
// Every figure is worked out on exact decimals but the logarithms, which
// are the calculation's arithmetic (calc/), so every platform gives the same
// digits.
// ---------------------------------------------------------------------------
#pragma once

#include <optional>
#include <vector>

#include "design/core/decimal.h"
#include "design/core/figure.h"
#include "design/core/range.h"
#include "design/parts/series.h"
#include "design/timing/datasheet.h"
#include "design/timing/oscillator.h"
#include "design/timing/solve.h"

namespace design {

// The datasheets' figures, each once.
// The divider's total resistance: at least 5 kΩ (1 mA from VREF), at most
// 50 kΩ (ten times the bias current).
const Decimal& DividerLeast();
const Decimal& DividerMost();

// The divider's tolerance without one given, in percent.
inline constexpr int kDefaultDividerTolerancePercent = defaults::kDividerTolerancePercent;
// The series of the dividers found and of the soft start's capacitor
// without one given.
inline constexpr Series kDefaultDividerSeries = Series::TL494_DEFAULT_DIVIDER_SERIES_NAME;
inline constexpr Series kDefaultCssSeries = Series::TL494_DEFAULT_CSS_SERIES_NAME;

// The dead time and the maximum duty at one DTC voltage and ramp height:
// fractions (0 … 1) of the oscillator's period, and of each output's period
// for the duty in push-pull mode.
struct Timing {
    Ratio deadTime;
    Ratio maxDuty;
};
Timing TimingAt(const Decimal& dtc, const Decimal& ramp, bool pushPull);
// A fraction of the oscillator's period in seconds, exactly.
Figure SecondsOf(const Ratio& fraction, double oscillator);

// A divider from VREF to DTC (R1, none for R2 alone) and DTC to ground (R2).
struct Divider {
    std::optional<Decimal> r1;
    Decimal r2;
};
// R1‖R2, or R2 alone.
Ratio Thevenin(const Divider& divider);
// Its nominal voltage, VREF × R2 / (R1 + R2).
Ratio NominalVoltage(const Divider& divider);

// The DTC voltage, nominal and at its spread's ends.
struct DtcSpread {
    Ratio nominal;
    Ratio low;
    Ratio high;
};
DtcSpread VoltageSpread(const Divider& divider, const Decimal& tolerancePercent);

// Soft start with CSS beside a divider at `dtc` volts (nominal): τ, and the
// begin (typical and at the limit; none when the outputs never conduct) and
// the end, in seconds.
struct SoftStart {
    Decimal css;
    Figure tau;
    std::optional<Figure> begin;
    std::optional<Figure> beginLimit;
    Figure end;
};
SoftStart SoftStartOf(const Decimal& css, const Divider& divider, const Ratio& dtc);
// The least CSS of `series` whose end comes at `end` seconds or later.
Decimal SoftStartCapacitor(const Figure& end, const Divider& divider, const Ratio& dtc,
                           Series series);

// ---------------------------------------------------------------------------
// The questions.

// What a dead-time question cannot ask, said as a Failure of its own.
class DeadTimeRefusal : public std::exception {
public:
    enum class Why {
        DutyTooHigh,       // more than the least dead time leaves
        DeadTimeTooShort,  // less than the least dead time
        DeadTimeTooLong,   // longer than a period
        NoFrequency,       // a dead time in seconds without the frequency
        NoDivider,         // a soft start without a divider
        NoDividerValue,    // no divider of the series inside 5 kΩ … 50 kΩ
        NeverStarts,       // a soft start at a DTC that holds the outputs off
    };
    explicit DeadTimeRefusal(Why why) : why_(why) {}
    Why why() const noexcept { return why_; }
    const char* what() const noexcept override { return "design::DeadTimeRefusal"; }

private:
    Why why_;
};

// The DTC voltage that gives a maximum duty (single-ended, or each
// output's), at the limit, so that no part exceeds it.
Ratio VoltageForDuty(const Decimal& dutyPercent, bool pushPull);
// The DTC voltage that gives a dead time of `seconds` at the oscillator's
// frequency, at the limit.
Ratio VoltageForDeadTime(const Decimal& seconds, double oscillator);

// A divider found for a voltage: its values, its nominal voltage and that
// voltage's error in percent of the one wanted; further dividers of the same
// ratio, so of the same voltage (R2 ascending).
struct DividerCandidate {
    Divider divider;
    Ratio voltage;
    Figure errorPercent;
    std::vector<Divider> alternatives;
};
// The best `count` ratios of `series` inside 5 kΩ ≤ R1 + R2 ≤ 50 kΩ for
// `wanted` volts (above 0), ranked by the exact distance of their nominal
// voltage from it, the lower voltage first on a tie; each ratio once, R2
// ascending.
std::vector<DividerCandidate> DividersFor(const Ratio& wanted, Series series, std::size_t count);

// The answer to a dead-time question.
struct DeadTimeAnswer {
    bool pushPull = false;
    std::optional<double> oscillator;  // Hz, when it is known
    // What was asked, for an inverse question: the duty or the dead time
    // wanted, and the voltage solved for it.
    std::optional<Decimal> dutyWanted;
    std::optional<Decimal> deadTimeWanted;
    Ratio dtc;                        // the voltage of the answer
    std::optional<Divider> divider;   // given, or the best found
    std::optional<DtcSpread> spread;  // with a divider
    Decimal dividerTolerance;
    Timing typical;
    Timing limit;
    std::optional<Timing> least;            // the spread's: the lowest voltage at the limit
    std::optional<Timing> most;             // and the highest at typical
    Series series = kDefaultDividerSeries;  // of the dividers found
    std::vector<DividerCandidate> dividers;
    std::optional<SoftStart> softStart;
};

// A dead-time question: by a DTC voltage, a divider, a maximum duty wanted
// (single-ended, or each output's) or a dead time wanted (with the
// oscillator's frequency); optionally a soft start by its capacitor or the
// end wanted.
struct DeadTimeQuestion {
    enum class By { Voltage, Divider, Duty, DeadTime } by = By::Voltage;
    Decimal voltage;
    Divider divider;
    Decimal duty;      // percent
    Decimal deadTime;  // seconds
    bool pushPull = false;
    std::optional<double> oscillator;  // Hz
    Decimal dividerTolerance = Decimal::FromUnsigned(kDefaultDividerTolerancePercent);
    Series series = kDefaultDividerSeries;  // of the dividers found
    std::size_t count = kDefaultCount;
    std::optional<Decimal> css;
    std::optional<Decimal> softStartEnd;  // seconds
    Series cssSeries = kDefaultCssSeries;
};
// Throws DeadTimeRefusal for what the TL494 cannot do.
DeadTimeAnswer Answer(const DeadTimeQuestion& question);

}  // namespace design
