// tl494-calc's commands, from their options read to their answers printed.
// Each throws UsageError or CalculationError with its message.
#pragma once

#include "cli/messages.h"
#include "cli/options.h"

namespace cli {

// freq RT CT: the oscillator frequency of the parts.
void RunFreq(const FreqOptions& freq, const Options& options, const Reader& reader,
             const Console& console);

// deadtime: the dead time and the maximum duty for a DTC voltage or a
// divider, or DTC and the divider for a duty or a dead time; soft start.
void RunDeadTime(const DeadTimeOptions& deadtime, const Reader& reader, const Console& console);

// solve FREQ: a part for the other, or the best pairs.
void RunSolve(const SolveOptions& solve, const Options& options, const Reader& reader,
              const Console& console);

}  // namespace cli
