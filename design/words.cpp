// The words of the answers in English (tl494-calc's and the page's) and in
// Russian (the page's, and a terminal's).
#include "design/words.h"

namespace design {
namespace {

// Names in braces are slots that Fill replaces by name, so a slot renamed here must be renamed
// where it is filled. Pieces such as failedWith and termBounds begin with their own space or
// comma, so the sentence around them leaves no gap for them: "RT in {rtSeries}{rtBounds}" reads
// properly with the bounds or without them. The initialisers are designated, so they must stay in
// the order in which Words declares its members. notValue and nothingTyped hold the same text
// here, but stay two members because Russian words them differently. The full stop of a failed
// value belongs to the problem (valueZero), not to failedValue.
constexpr Words kEnglish{
    .ohm = "\u03A9",
    .farad = "F",
    .hertz = "Hz",
    .second = "s",
    .pico = "p",
    .nano = "n",
    .micro = "\u00B5",
    .milli = "m",
    .kilo = "k",
    .mega = "M",
    .giga = "G",
    .ohmAscii = "Ohm",
    .microAscii = "u",
    .plusMinus = "\u00B1",
    .plusMinusAscii = "+/-",
    .sigma = " \u03C3",
    .sigmaAscii = " sigma",
    .ellipsis = "\u2026",
    .ellipsisAscii = "...",
    .quoteOpen = "'",
    .quoteClose = "'",
    .characters = " ({count} characters)",

    .frequencyName = "Frequency",
    .rtName = "RT",
    .ctName = "CT",

    .notValue = "{name}: {quote} is not {help}",
    .nothingTyped = "{name}: {quote} is not {help}",
    .resistanceHelp =
        "a resistance such as 4700, 4.7k, 4k7, 4.7kOhm, 2R2, R47 or 1M5 ({prefixes}; "
        "unit {ohm}Ohm, ohm or R)",
    .capacitanceHelp =
        "a capacitance such as 10n, 10nF, 4n7, 2u2, 0.47u, 470p or 1e-9 ({prefixes}; "
        "unit F)",
    .frequencyHelp = "a frequency such as 20k, 20kHz, 1.5MHz or 300 ({prefixes}; unit Hz)",
    .timeHelp = "a time such as 25ms, 1.5s or 100u ({prefixes}; unit s)",
    .prefixesHelp = "prefixes p n u \u00B5 m k K M G",
    .prefixesHelpAscii = "prefixes p n u m k K M G",

    .failedValue = "{subject} {problem}",
    .failedFrequencyOfParts = "f of {rt} and {ct} {problem}",
    .failedFrequencyForParts = "the frequency of the parts for {frequency}{given} {problem}",
    .failedSolvedPart = "{part} for {frequency}{given} {problem}",
    .failedWith = " with {given}",
    .subject = "{name} {quote}",
    .valueZero = "is zero: {divisionByZero}.",
    .valueTooSmall = "is too small for the calculation: {divisionByZero}.",
    .valueTooLarge = "is too large for the calculation: {overflow}.",
    .frequencyTooSmall = "is too small for the calculation.",
    .frequencyTooLarge = "is too large for the calculation: {overflow}.",
    .partTooSmall = "is too small for the calculation.",
    .partTooLarge = "is too large for the calculation: {overflow}.",
    .noPreferred = "no value of {series} lies in {part} from {low} to {high}",
    .outOfMemory = "The calculation failed: out of memory.",
    .internalError = "The calculation failed: an internal error.",

    .outside = "{name} = {value} is outside the recommended {low} to {high}",
    .outsideSolved = "{name} = {value} is outside the recommended {low} to {high}",
    .outsideFrequency =
        "the oscillator's frequency f = {value} is outside the recommended {low} to "
        "{high}{pushPull}",
    .pushPullNote = " (in push-pull mode each output runs at half of it)",
    .warning = "Warning: ",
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
        "each output's period = {period}, on for at most {on} (one oscillator "
        "period, less the dead time)",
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

    .pageTarget = "Oscillator f = {frequency}{output}",
    .pageTargetOutput = ", each output {value}",
    .pageGiven = "{target}, {name} = {value}",
    .pageExact = "Exact value: {part} = {value}{precise}{preferred}",
    .pagePrecise = " ({value})",
    .pagePreferred = ", a value of {series}",
    .pageNearest = "Nearest values of {series}",
    .pageFrequency = "f",
    .pageError = "Error",
    .pageNumber = "No.",
    .pageBelow = "Below",
    .pageAbove = "Above",
    .pageInSeries = "In the series",
    .pageBelowSaid = "below",
    .pageAboveSaid = "above",
    .pageInSeriesSaid = "in the series",
    .pageOutput = "output {value}",
    .pagePartSummary = "{part} = {value}; {series}: {candidates}.",
    .pageCandidateSaid = "{where} {value}: {frequency}, error {error}",
    .pagePairsCaption =
        "Best pairs: RT from {rtSeries}, CT from {ctSeries}, inside the recommended ranges",
    .pageAlso = "also {pairs}",
    .pageAlsoPair = "{rt} / {ct}",
    .pagePairsSummary = "Best pair: {pair}. Pairs in all: {count}.",
    .pagePairSaid = "{rt} and {ct}: {frequency}, error {error}",
};

// The slots a phrase uses need not match the English ones: nothingTyped drops {quote} and {help},
// and failedValue takes {name} where English takes {subject}. Here failedValue adds the full stop,
// so valueZero has none: "RT: ноль, расчёт невозможен." The problems must agree in gender with
// their sentence: "слишком мала" follows "частота", while "слишком мало" follows "значение". Some
// Ascii members are still not ASCII: ohmAscii and microAscii are Cyrillic, and sigmaAscii keeps
// the Greek letter. The Cyrillic is typed directly, so the source has to be read as UTF-8.
constexpr Words kRussian{
    .ohm = "Ом",
    .farad = "Ф",
    .hertz = "Гц",
    .second = "с",
    .pico = "п",
    .nano = "н",
    .micro = "мк",
    .milli = "м",
    .kilo = "к",
    .mega = "М",
    .giga = "Г",
    .ohmAscii = "Ом",
    .microAscii = "мк",
    .plusMinus = "\u00B1",
    .plusMinusAscii = "+/-",
    .sigma = " \u03C3",
    .sigmaAscii = " \u03C3",
    .ellipsis = "\u2026",
    .ellipsisAscii = "...",
    .quoteOpen = "«",
    .quoteClose = "»",
    .characters = " ({count} знаков)",

    .frequencyName = "Частота",
    .rtName = "RT",
    .ctName = "CT",

    .notValue = "{name}: {quote} — {help}.",
    .nothingTyped = "{name}: введите значение.",
    .resistanceHelp = "не значение сопротивления. Пишите как на схеме: 4k7, 4.7k, 2R2, 100R, 1M",
    .capacitanceHelp = "не значение ёмкости. Пишите как на схеме: 10n, 4n7, 0.1u, 470p",
    .frequencyHelp = "не значение частоты. Пишите как на схеме: 20k, 1.5M, 20кГц",
    .timeHelp = "не значение времени. Пишите как на схеме: 25ms, 1.5s, 25мс",
    .prefixesHelp = "приставки п н мк м к М Г",
    .prefixesHelpAscii = "приставки п н мк м к М Г",

    .failedValue = "{name}: {problem}.",
    .failedFrequencyOfParts =
        "Расчёт невозможен: частота при таких значениях {problem} для вычислений.",
    .failedFrequencyForParts =
        "Расчёт невозможен: частота при таких значениях {problem} для вычислений.",
    .failedSolvedPart = "Расчёт невозможен: искомое значение {part} {problem} для вычислений.",
    .failedWith = " при {given}",
    .subject = "{name} {quote}",
    .valueZero = "ноль, расчёт невозможен",
    .valueTooSmall = "слишком малое значение для вычислений",
    .valueTooLarge = "слишком большое значение для вычислений",
    .frequencyTooSmall = "слишком мала",
    .frequencyTooLarge = "слишком велика",
    .partTooSmall = "слишком мало",
    .partTooLarge = "слишком велико",
    .noPreferred = "{part}: нет номиналов ряда {series} от {low} до {high}.",
    .outOfMemory = "Расчёт не удался: не хватило памяти.",
    .internalError = "Расчёт не удался: внутренняя ошибка.",

    .outside = "{name} = {value} вне рекомендуемого диапазона {low} … {high}.",
    .outsideSolved =
        "точное значение {name} = {value} вне рекомендуемого диапазона {low} … {high}.",
    .outsideFrequency =
        "частота генератора {value} вне рекомендуемого диапазона {low} … "
        "{high}{pushPull}.",
    .pushPullNote = " (в двухтактном режиме каждый выход работает на половине этой частоты)",
    .warning = "Внимание: ",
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
        "период каждого выхода = {period}, открыт не дольше {on} (период "
        "генератора без мёртвого времени)",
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

    .pageTarget = "f генератора = {frequency}{output}",
    .pageTargetOutput = ", каждого выхода — {value}",
    .pageGiven = "{target}, {name} = {value}",
    .pageExact = "Точное значение: {part} = {value}{precise}{preferred}",
    .pagePrecise = " ({value})",
    .pagePreferred = ", есть в ряду {series}",
    .pageNearest = "Ближайшие номиналы ряда {series}",
    .pageFrequency = "f",
    .pageError = "Ошибка",
    .pageNumber = "№",
    .pageBelow = "Меньше",
    .pageAbove = "Больше",
    .pageInSeries = "Номинал",
    .pageBelowSaid = "меньше",
    .pageAboveSaid = "больше",
    .pageInSeriesSaid = "номинал",
    .pageOutput = "выход {value}",
    .pagePartSummary = "{part} = {value}; ряд {series}: {candidates}.",
    .pageCandidateSaid = "{where} {value}: {frequency}, ошибка {error}",
    .pagePairsCaption =
        "Лучшие пары: RT из {rtSeries}, CT из {ctSeries}, в рекомендуемых диапазонах",
    .pageAlso = "также {pairs}",
    .pageAlsoPair = "{rt} / {ct}",
    .pagePairsSummary = "Лучшая пара: {pair}. Всего пар: {count}.",
    .pagePairSaid = "{rt} и {ct}: {frequency}, ошибка {error}",
};

}  // namespace

// The reference is to one of the two constant tables above, which last as long as the program. A
// caller may therefore keep it, or text that points into it, without copying, and may read it from
// several threads at once, because nothing changes the tables after compilation.
const Words& WordsOf(Language language) {
    // Only Russian is tested for, so any other value of Language gets the English words. A third
    // language needs its own table and its own branch here; without the branch it compiles and
    // quietly answers in English.
    return language == Language::Russian ? kRussian : kEnglish;
}

}  // namespace design
