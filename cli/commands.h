// tl494-calc's commands, from their options read to their answers printed:
// each hands the engine its question and prints what it answers. Each
// throws UsageError or CalculationError with the engine's message.
#pragma once

#include "cli/messages.h"
#include "cli/options.h"

namespace cli {

// freq RT CT: the oscillator frequency of the parts.
void RunFreq(const FreqOptions& freq, const CommonOptions& common, const Console& console);

// solve FREQ: a part for the other, or the best pairs.
void RunSolve(const SolveOptions& solve, const CommonOptions& common, const Console& console);

// deadtime: the dead time and the maximum duty for a DTC voltage or a
// divider, or DTC and the divider for a duty or a dead time; soft start.
void RunDeadTime(const DeadTimeOptions& deadtime, const Console& console);

}  // namespace cli
