// The words of the answers as a terminal shows them: tl494-calc's lines in
// English, and the same in Russian.
#include "design/words/terminal_words.h"

namespace design {
namespace {

// Names in braces are slots for Fill and have to match the keys used by the callers in report.cpp.
// Optional pieces such as termIc, termPeriodRange and termBounds begin with their own comma or
// space, so an empty slot leaves no stray punctuation: with no spread, termParts ends right after
// the constant. Designated initialisers must follow the order in which the struct declares its
// members, and one left out compiles without an error. termBelow and termAbove are padded to 6
// characters and termExact to 12, so longer words would break the columns.
constexpr TerminalWords kEnglish{
    .termWarning = "warning: ",
    .termParts = "{rt}, {ct}, constant {constant}{ic}",
    .termPart = "{name} = {value}{tolerance}",
    .termIc = ", TL494 {sigmas}{sigma} and drift {drift}",
    .termFrequency = "f = {digits} {unit} ({value})",
    .termSpread = "f min = {min} ({minPercent}), f max = {max} ({maxPercent})",
    .termPeriod = "period = {period}",
    .termPeriodRange = ", from {low} to {high}",
    .termOutput = "each output (push-pull) = {digits} {unit} ({value})",
    .termOutputPeriod =
        "each output's period = {period}, on for at most {on} (one oscillator period less the "
        "dead time at DTC = 0 V)",
    .termSolveHead = "{part} for f = {frequency}{output} with {given}, constant {constant}{ic}:",
    .termOutputNote = ", each output {value}",
    .termExact = "exact",
    .termExactPreferred = "exact, {series}",
    .termBelow = "below",
    .termAbove = "above",
    .termCandidate = "f = {frequency}",
    .termCandidateSpread = "  min {min}, max {max}",
    .termPairsHead =
        "Pairs for f = {frequency}{output}, RT in {rtSeries}{rtBounds} and CT in "
        "{ctSeries}{ctBounds}, constant {constant}{ic}, best first:",
    .termBounds = " from {low} to {high}",
    .termInsideRanges = ", inside the recommended ranges",
    .termPairRt = "RT",
    .termPairCt = "CT",
    .termAlso = "  also RT/CT {pairs}",
    .termOutputOn = "{typical} typical, {limit} at the limit",
    .termFreqNeedsParts = "freq needs {rt} and {ct}, the timing resistor and capacitor",
    .termSolveNeedsFrequency = "solve needs {frequency}, the wanted frequency",
    .termNeedsFrequency = "{deadTime} needs the frequency: give {rt} and {ct}, or {frequency}",
    .termNeedsDivider =
        "a soft start needs the divider: give {r2} (and {r1}), or {duty} or {deadTime}",
};

// Uses the same slots as the English table, since callers fill both with the same keys; only the
// words around them change. The words for below and above have exactly the 6 characters their
// column allows. They take 12 bytes each in UTF-8, which does no harm because the padding counts
// characters. The command names freq and solve stay as they are typed.
constexpr TerminalWords kRussian{
    .termWarning = "внимание: ",
    .termParts = "{rt}, {ct}, постоянная {constant}{ic}",
    .termPart = "{name} = {value}{tolerance}",
    .termIc = ", TL494 {sigmas}{sigma} и дрейф {drift}",
    .termFrequency = "f = {digits} {unit} ({value})",
    .termSpread = "f мин = {min} ({minPercent}), f макс = {max} ({maxPercent})",
    .termPeriod = "период = {period}",
    .termPeriodRange = ", от {low} до {high}",
    .termOutput = "каждый выход (двухтактный режим) = {digits} {unit} ({value})",
    .termOutputPeriod =
        "период каждого выхода = {period}, открыт не дольше {on} (период генератора без "
        "мёртвого времени при DTC = 0 В)",
    .termSolveHead = "{part} для f = {frequency}{output} при {given}, постоянная {constant}{ic}:",
    .termOutputNote = ", каждый выход {value}",
    .termExact = "точно",
    .termExactPreferred = "точно, {series}",
    .termBelow = "меньше",
    .termAbove = "больше",
    .termCandidate = "f = {frequency}",
    .termCandidateSpread = "  мин {min}, макс {max}",
    .termPairsHead =
        "Пары для f = {frequency}{output}, RT из {rtSeries}{rtBounds} и CT из "
        "{ctSeries}{ctBounds}, постоянная {constant}{ic}, лучшие первыми:",
    .termBounds = " от {low} до {high}",
    .termInsideRanges = ", в рекомендуемых диапазонах",
    .termPairRt = "RT",
    .termPairCt = "CT",
    .termAlso = "  также RT/CT {pairs}",
    .termOutputOn = "{typical} типично, {limit} в пределе",
    .termFreqNeedsParts = "для freq нужны {rt} и {ct}: времязадающие резистор и конденсатор",
    .termSolveNeedsFrequency = "для solve нужна {frequency}: желаемая частота",
    .termNeedsFrequency = "для {deadTime} нужна частота: задайте {rt} и {ct} или {frequency}",
    .termNeedsDivider =
        "для плавного пуска нужен делитель: задайте {r2} (и {r1}), {duty} или {deadTime}",
};

}  // namespace

// Returns a reference to one of two constant tables that last as long as the program, so callers
// may keep it, as Terminal does. Any language other than Russian gets the English table.
const TerminalWords& TerminalWordsOf(Language language) {
    return language == Language::Russian ? kRussian : kEnglish;
}

}  // namespace design
