// The words of the pictures and of the sentences that say what they show, in
// English and in Russian.
#include "design/pictures/picture_words.h"

namespace design {
namespace {

// Designated initializers have to follow the order in which PictureWords declares its fields, and
// a field left out compiles to an empty phrase, so a new field needs an entry in both tables. The
// names in braces are places for values and belong to the contract with whoever fills them. In
// picLevel the V is part of the phrase, so {offset} is a bare number while {value} brings its own
// unit. Long sentences are adjacent literals joined with nothing between them, hence the space
// that ends each piece but the last.
constexpr PictureWords kEnglish{
    .picRamp = "CT",
    .picOutput1 = "Q1",
    .picOutput2 = "Q2",
    .picOutputsBoth = "Q1, Q2",
    .picLevel = "DTC + {offset} V = {value}",
    .picDeadTime = "dead time {time} ({percent})",
    .picDeadTimeShare = "dead time {percent}",
    .picOnTime = "on {time} ({percent})",
    .picOnTimeShare = "on {percent}",
    .picPeriod = "T = {period}",
    .picPeriodShare = "T",
    .picOutputPeriod = "each output {period}",
    .picLimitEdge = "dashed: at the limit",
    .picTimingTitle = "Timing at DTC = {dtc}, {mode}",
    .picRampHeight = "{typical} ({limit} at the limit)",
    .picTimingSaid =
        "Timing diagram at DTC = {dtc}, {mode}: the ramp on CT rises to {ramp} over "
        "each period of {period}; the outputs are off for the dead time, {dead} "
        "({deadPercent} typical, {deadLimit} at the limit), and on for {on} "
        "({onPercent}){outputs}.",
    .picTimingSaidShares =
        "Timing diagram at DTC = {dtc}, {mode}: the ramp on CT rises to {ramp} "
        "over each period; the outputs are off for the dead time, {deadPercent} "
        "of it typical ({deadLimit} at the limit), and on for {onPercent}{outputs}.",
    .picTurns = "; Q1 and Q2 take turns, each on in every other period",
    .picTogether = "; Q1 and Q2 switch together",
    .picChartTitle = "f against RT, constant {constant}",
    .picRtAxis = "RT",
    .picFAxis = "f",
    .picBand = "recommended",
    .picTarget = "f = {value}",
    .picTargetPushPull = "oscillator {value}, each output {output}",
    .picChartSaid =
        "Chart of the oscillator's frequency against RT from {low} to {high}, a line for "
        "each CT of {cts}; the recommended band from {bandLow} to {bandHigh} shaded; "
        "{target} drawn across; marked: {marks}.",
    .picMark = "RT {rt} with CT {ct} gives {frequency}",
    .picExact = "exact",
    .picNoMarks = "nothing",
};

// Each phrase has the same names in braces as its English counterpart, untranslated, though the
// sentence may put them elsewhere; a renamed one would no longer match the value meant for it.
// {outputs} follows {onPercent} with no space because picTurns and picTogether bring their own ";
// ", so the end of picTimingSaid reads "(45 %); Q1 и Q2 переключаются вместе." when the share is
// 45 %. The full stop stays in the outer sentence for the same reason.
constexpr PictureWords kRussian{
    .picRamp = "CT",
    .picOutput1 = "Q1",
    .picOutput2 = "Q2",
    .picOutputsBoth = "Q1, Q2",
    .picLevel = "DTC + {offset} В = {value}",
    .picDeadTime = "мёртвое время {time} ({percent})",
    .picDeadTimeShare = "мёртвое время {percent}",
    .picOnTime = "открыт {time} ({percent})",
    .picOnTimeShare = "открыт {percent}",
    .picPeriod = "T = {period}",
    .picPeriodShare = "T",
    .picOutputPeriod = "каждый выход {period}",
    .picLimitEdge = "пунктир: в пределе",
    .picTimingTitle = "Диаграмма при DTC = {dtc}, {mode}",
    .picRampHeight = "{typical} ({limit} в пределе)",
    .picTimingSaid =
        "Временная диаграмма при DTC = {dtc}, {mode}: пила на CT растёт до {ramp} за "
        "каждый период {period}; выходы закрыты на мёртвое время {dead} ({deadPercent} "
        "типично, {deadLimit} в пределе) и открыты {on} ({onPercent}){outputs}.",
    .picTimingSaidShares =
        "Временная диаграмма при DTC = {dtc}, {mode}: пила на CT растёт до {ramp} "
        "за каждый период; выходы закрыты на мёртвое время, {deadPercent} периода "
        "типично ({deadLimit} в пределе), и открыты {onPercent}{outputs}.",
    .picTurns = "; Q1 и Q2 открываются по очереди, каждый через период",
    .picTogether = "; Q1 и Q2 переключаются вместе",
    .picChartTitle = "f от RT, постоянная {constant}",
    .picRtAxis = "RT",
    .picFAxis = "f",
    .picBand = "рекомендуется",
    .picTarget = "f = {value}",
    .picTargetPushPull = "генератор {value}, каждый выход {output}",
    .picChartSaid =
        "График частоты генератора от RT от {low} до {high}, по линии на каждую CT из "
        "{cts}; рекомендуемая полоса от {bandLow} до {bandHigh} закрашена; {target} "
        "проведена поперёк; отмечено: {marks}.",
    .picMark = "RT {rt} с CT {ct} даёт {frequency}",
    .picExact = "точно",
    .picNoMarks = "ничего",
};

}  // namespace

// Russian is the one language tested for, so any other value gets the English table: a language
// added to the enum would show English without an error until it has a table and a branch here.
// The reference is to a constant with static storage, so callers may keep it.
const PictureWords& PictureWordsOf(Language language) {
    return language == Language::Russian ? kRussian : kEnglish;
}

}  // namespace design
