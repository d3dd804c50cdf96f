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
};

// A frequency in both writings: "23404.2553191489 Hz (23.4043 kHz)".
std::string BothForms(double hertz);

void ReportFrequency(std::FILE* out, const design::Notation& rt, const design::Notation& ct,
                     double frequency, const Options& options);

// `target` is the oscillator's frequency; `part` the kind solved for.
void ReportPart(std::FILE* out, design::Kind part, const design::PartSolution& solution,
                design::Series series, double target, const Options& options);

void ReportPairs(std::FILE* out, const std::vector<design::Candidate>& pairs,
                 design::Series rtSeries, design::Series ctSeries, double target,
                 const Options& options);

// A warning on stderr when `value` of `kind` is outside its recommended range.
void WarnIfOutside(design::Kind kind, double value, const char* name);

}  // namespace cli
