// The quantities the engine reads, works out and writes, each in its SI
// unit: ohms, farads, hertz, seconds, volts.
#pragma once

namespace design {

enum class Kind { Resistance, Capacitance, Frequency, Time, Voltage };

}  // namespace design
