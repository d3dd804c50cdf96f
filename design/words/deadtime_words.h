// The words of the dead-time answers (design/words/report.h), one table per
// language: a table of their own, so that a face without the dead-time
// question links none of them.
#pragma once

#include "design/words/words.h"

namespace design {

struct DeadTimeWords {
    // Dead time and duty: the questions, their figures and their refusals.
    Phrase single, pushPullMode;  // the output mode: "single-ended", "push-pull"
    Phrase dtByVoltage;           // "DTC = {dtc}, {mode}{frequency}"
    Phrase dtByDivider;           // "DTC = {dtc} from {divider}{spread}, {mode}{frequency}"
    Phrase dtDivider;             // "R1 = {r1}, R2 = {r2}{tolerance}"
    Phrase dtDividerAlone;        // "R2 = {r2}{tolerance} alone"
    Phrase dtSpread;              // " ({low} to {high} with VREF ±5 %, …)"
    Phrase dtByDuty;      // "DTC for a max duty of {duty}{each}, {mode}{frequency}: {dtc} …"
    Phrase dtEachOutput;  // " each output"
    Phrase dtByDeadTime;  // "DTC for a dead time of {time}, {mode}{frequency}: {dtc} …"
    Phrase dtFrequency;   // ", f = {value}"
    Phrase dtDeadTime;    // "dead time = {typical} … {limit} at the limit{seconds}"
    Phrase dtSeconds;     // ": {typical} and {limit}"
    Phrase dtDuty, dtDutyEach;  // "max duty = {typical} typical, {limit} at the limit"
    Phrase dtSpreadFigures;     // "with the spread: dead time {least} to {most}, max duty …"
    Phrase dtDividersHead;      // "dividers of {series} (…), best first:"
    Phrase dtGrounded;          // "DTC grounded: no divider needed"
    Phrase dtAlsoDividers;      // "  also R1/R2 {pairs}"
    Phrase dtSoftStart;         // "soft start with CSS = {css} (τ = {tau}): …"
    Phrase dtSoftStartFor;      // "soft start within {end}: CSS = {css} of {series} …"
    Phrase dtBegins;            // "the outputs begin at {typical} typical ({limit} at the limit)"
    Phrase dtNeverBegins;       // "the outputs never begin"
    Phrase dtSettles;           // "the dead time settles by {end}"
    Phrase dtNote;  // what the model leaves out: "… {modelDuty} % … {guaranteed} % …"
    Phrase dtDutyTooHigh, dtDeadTimeTooShort, dtDeadTimeTooLong, dtNoDividerValue, dtNeverStarts;
    Phrase pageDividers;     // the caption: "Делители из {series} (…)"
    Phrase pageDividerSaid;  // "R1 {r1}, R2 {r2}: DTC {dtc}, ошибка {error}"

    // Refusals of the question (design/questions/ask.h:
    // DeadTimeQuestionRefused), each field named as the face names it: what
    // a page's question lacks, a duty that is none, and questions that
    // cannot be asked so. Those a page cannot ask (its form gives one way
    // and its fields) are worded for a command line.
    Phrase dtNeedsFrequency, dtNeedsDivider;
    Phrase notDuty;  // "Max duty: {quote} is not a duty …"
    Phrase firstNeedsOther, oneWay, partsTogether, frequencyOrParts, endOrCapacitor;
    Phrase forFinding, forDivider, forSoftStartEnd;
};

const DeadTimeWords& DeadTimeWordsOf(Language language);

}  // namespace design
