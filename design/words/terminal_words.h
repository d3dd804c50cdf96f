// The words of the answers as a terminal shows them (design/words/report.h:
// TerminalLines), one table per language.
#pragma once

#include "design/words/words.h"

namespace design {

struct TerminalWords {
    Phrase termWarning;  // before a warning

    // The answers.
    Phrase termParts;         // "{rt}, {ct}, constant {constant}{ic}"
    Phrase termPart;          // "{name} = {value}{tolerance}"
    Phrase termIc;            // ", TL494 {sigmas}{sigma} and drift {drift}"
    Phrase termFrequency;     // "f = {digits} {unit} ({value})"
    Phrase termSpread;        // "f min = {min} ({minPercent}), f max = …"
    Phrase termPeriod;        // "period = {period}"
    Phrase termPeriodRange;   // ", from {low} to {high}"
    Phrase termOutput;        // "each output (push-pull) = {digits} {unit} ({value})"
    Phrase termOutputPeriod;  // "each output's period = {period}, on for at most {on} …"
    Phrase termSolveHead;     // "{part} for f = {frequency}{output} with {given}, constant …:"
    Phrase termOutputNote;    // ", each output {value}"
    Phrase termExact, termExactPreferred, termBelow, termAbove;
    Phrase termCandidate;        // "f = {frequency}"
    Phrase termCandidateSpread;  // "  min {min}, max {max}"
    Phrase termPairsHead;     // "Pairs for f = {frequency}{output}, RT in {rtSeries}{rtBounds} …"
    Phrase termBounds;        // " from {low} to {high}"
    Phrase termInsideRanges;  // ", inside the recommended ranges"
    Phrase termPairRt, termPairCt;  // "RT", "CT" before a pair's values
    Phrase termAlso;                // "  also RT/CT {pairs}"
    // freq's each output on for at most: "{typical} typical, {limit} at the limit"
    Phrase termOutputOn;

    // What a command is missing, in its own terms (design/words/report.h:
    // TerminalRefused): freq's parts, solve's frequency, a dead time's
    // frequency and a soft start's divider.
    Phrase termFreqNeedsParts, termSolveNeedsFrequency;
    Phrase termNeedsFrequency, termNeedsDivider;
};

const TerminalWords& TerminalWordsOf(Language language);

}  // namespace design
