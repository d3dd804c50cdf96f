// The fields a question is asked with, each under the engine's own id. A
// face gathers each text under its field and maps the field to its own
// option or label ("--ct", «CT =»); the engine's words name the fields by the
// face's names, and its refusals say which field they are about.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace design {

enum class Field : unsigned char {
    Frequency,  // the frequency wanted, or the one the parts give (each output's in push-pull)
    Rt,         // the timing resistor
    Ct,         // the timing capacitor
    Series,     // the series of both parts, or of the dividers found
    RtSeries,   // the series of RT alone
    CtSeries,   // the series of CT alone
    Count,      // how many pairs or dividers
    RtMin,      // the bounds of the pairs' search
    RtMax,
    CtMin,
    CtMax,
    Constant,     // the formula's numerator, 1.1 or 1.0
    RtTolerance,  // in percent
    CtTolerance,
    IcSpread,          // standard deviations of the controller's own spread
    Dtc,               // the voltage on the dead-time control input
    R1,                // the DTC divider: from VREF to DTC
    R2,                //   and from DTC to ground
    Duty,              // the maximum duty wanted, in percent
    DeadTime,          // the dead time wanted
    DividerTolerance,  // in percent
    SoftStart,         // the soft start's end wanted
    Css,               // the soft start's capacitor
    CssSeries,         // its series
};

// How many fields there are, numbered from 0 in the order above.
inline constexpr std::size_t kFieldCount = static_cast<std::size_t>(Field::CssSeries) + 1;

// The field's id, as the page's requests and answers name it: "frequency",
// "rt", "ct", "series", "rtSeries", … "cssSeries".
std::string_view FieldId(Field field);
// The field of an id; none for one that names no field.
std::optional<Field> FieldOf(std::string_view id);

}  // namespace design
