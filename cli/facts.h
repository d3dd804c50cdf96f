// The engine's figures as tl494-calc's help and its manual page state them,
// in ASCII as help texts are: the series, the constants, the datasheet's
// shares and the recommended ranges.
#pragma once

#include <string>

#include "design/core/decimal.h"
#include "design/core/kind.h"
#include "design/parts/series.h"
#include "design/timing/oscillator.h"

namespace cli {

std::string Name(design::Series series);
std::string Name(design::Constant constant);

// "1.1|1.0", the default first.
std::string ConstantChoices();
// "E6, E12, E24, E48, E96 or E192"
std::string SeriesChoices();
// A share of the frequency per kilohertz: "100 Hz/kHz".
std::string PerKilohertz(const design::Decimal& share);
// A figure of `kind` in the help's words: "3.3 V", "1.8 kOhm".
std::string Figure(const design::Decimal& value, design::Kind kind);
// The recommended range of `kind`: "1.8 kOhm to 500 kOhm".
std::string RecommendedText(design::Kind kind);

}  // namespace cli
