// The words of the pictures (design/pictures/picture.h) and of the sentences
// that say what they show, one table per language.
#pragma once

#include "design/words/words.h"

namespace design {

struct PictureWords {
    // The pictures: the timing diagram and the frequency chart, and the
    // sentences that say what they show.
    Phrase picRamp, picOutput1, picOutput2, picOutputsBoth;  // row names: "CT", "Q1", "Q1, Q2"
    Phrase picLevel;                                         // "DTC + 0.11 V = {value}"
    Phrase picDeadTime;                                      // "dead time {time} ({percent})"
    Phrase picDeadTimeShare;       // without a frequency: "dead time {percent}"
    Phrase picOnTime;              // "on {time} ({percent})"
    Phrase picOnTimeShare;         // "on {percent}"
    Phrase picPeriod;              // "T = {period}"
    Phrase picPeriodShare;         // without a frequency: "T"
    Phrase picOutputPeriod;        // "each output {period}"
    Phrase picLimitEdge;           // "dashed: at the limit"
    Phrase picTimingTitle;         // "Timing at DTC = {dtc}, {mode}"
    Phrase picRampHeight;          // "{typical} ({limit} at the limit)"
    Phrase picTimingSaid;          // the text alternative, with the times
    Phrase picTimingSaidShares;    // and without a frequency
    Phrase picTurns, picTogether;  // how the outputs switch, in it
    Phrase picChartTitle;          // "f against RT, constant {constant}"
    Phrase picRtAxis, picFAxis;    // "RT", "f"
    Phrase picBand;                // "recommended"
    Phrase picTarget,
        picTargetPushPull;  // "f = {value}", "oscillator {value}, each output {output}"
    Phrase picChartSaid;    // the text alternative
    Phrase picMark;         // "RT {rt} with CT {ct} gives {frequency}"
    Phrase picExact;        // a mark's note: "exact"
    Phrase picNoMarks;      // in it, when no mark lies on the chart
};

const PictureWords& PictureWordsOf(Language language);

}  // namespace design
