// How tl494-calc prints its results: as text for people, or with --json as
// one JSON object per result (a line each) for scripts.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "design/design.h"

namespace cli {

struct Options {
    design::Constant constant = design::Constant::OnePointOne;
    bool pushPull = false;
    bool json = false;
    design::Tolerances tolerances;
    design::Script script = design::Script::Unicode;
};

// A frequency in both writings: "23404.2553191489 Hz (23.4043 kHz)".
std::string BothForms(double hertz, design::Script script);

void ReportFrequency(std::FILE* out, const design::Notation& rt, const design::Notation& ct,
                     const design::Spread& frequency, const Options& options);

// `target` is the oscillator's frequency; `part` the kind solved for, `given`
// the other part.
void ReportPart(std::FILE* out, design::Kind part, const design::Decimal& given,
                const design::PartSolution& solution, design::Series series,
                const design::Decimal& target, const Options& options);

void ReportPairs(std::FILE* out, const std::vector<design::Candidate>& pairs,
                 const design::PairSearch& search, bool defaultBounds,
                 const design::Decimal& target, const Options& options);

}  // namespace cli
