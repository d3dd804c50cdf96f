// The words of the answers in English (tl494-calc's and the page's) and in
// Russian (the page's, and a terminal's).
#include "design/words/words.h"

namespace design {
namespace {

// Each entry is a view of a string literal, so a phrase stays valid for the whole run. The
// initializers must follow the field order of Words, and a field left out is simply an empty
// phrase. Phrases nest: resistanceHelp stands for {help} in notValue and itself holds {prefixes}
// and {ohm}. When a given value fails, the closing period belongs to the problem, not to the
// frame: failedValue joins subject, "RT '0'", with valueZero into "RT '0' is zero: …", and
// valueZero brings the period. One added to failedValue would appear twice.
constexpr Words kEnglish{
    .ohm = "\u03A9",
    .farad = "F",
    .hertz = "Hz",
    .second = "s",
    .volt = "V",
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
    .tau = "\u03C4",
    .tauAscii = "tau",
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
    .voltageHelp = "a voltage such as 0.5, 0.5V or 500mV ({prefixes}; unit V)",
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
    .deadTimeName = "Dead time",
    .softStartName = "Soft start",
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
    .tooLong = "{name}: {quote} is longer than {most} characters",
    .notSeries = "{name}: {quote} is not one of {series}",
    .notTolerance =
        "{name}: {quote} is not a tolerance in percent below {most}, such as 1%, 5% or 0.5",
    .notSigmas =
        "{name}: {quote} is not a number of standard deviations from 0 to {most}, such "
        "as 3",
    .notCount = "{name}: {quote} is not a whole number from 1 to {most}",
    .notConstant = "{name}: {quote} is not {first} or {second}",
    .missing = "{name}: give a value.",
    .bothParts = "{ct} and {rt} cannot go together: give the part you have",
    .forPairs = "{name} is for pairs: it cannot go with {part}",
    .partGiven = "{name} cannot go with {part}: that part is given",
    .boundsCrossed = "{low} = {lowValue} is above {high} {highValue}",
    .recommendedMaximum = "the recommended maximum",
    .dutyName = "Max duty",
    .listComma = ", ",
    .listLast = " and ",
};

// The placeholders are not the same set as in English: failedValue takes {name} where English
// takes {subject}, valueZero has no {divisionByZero}, and the helps have no {prefixes}, so code
// that fills a phrase must suit both tables. The closing period sits in the frame here:
// failedValue with valueZero for RT gives "RT: ноль, расчёт невозможен." The frequency and part
// problems need separate fields because the adjective agrees with its noun: "слишком мала" for
// частота, "слишком мало" for значение. ohmAscii, microAscii and sigmaAscii repeat the Unicode
// text, so the script changes only the plus-minus, the ellipsis and tau.
constexpr Words kRussian{
    .ohm = "Ом",
    .farad = "Ф",
    .hertz = "Гц",
    .second = "с",
    .volt = "В",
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
    .tau = "\u03C4",
    .tauAscii = "tau",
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
    .voltageHelp = "не значение напряжения. Пишите как на схеме: 0.5, 0.5V, 500mV, 0,5В",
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
    .deadTimeName = "Мёртвое время",
    .softStartName = "Плавный пуск",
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
    .tooLong = "{name}: {quote} — длиннее {most} символов.",
    .notSeries = "{name}: {quote} — не ряд; ряды: {series}.",
    .notTolerance =
        "{name}: {quote} — не допуск в процентах меньше {most}. Пишите, например, "
        "1%, 5% или 0,5.",
    .notSigmas =
        "{name}: {quote} — не число стандартных отклонений от 0 до {most}. Пишите, например, 3.",
    .notCount = "{name}: {quote} — не целое число от 1 до {most}.",
    .notConstant = "{name}: {quote} — ни {first}, ни {second}.",
    .missing = "{name}: введите значение.",
    .bothParts = "{ct} и {rt} вместе не задаются: задайте ту деталь, что есть",
    .forPairs = "{name} — для пар: с {part} не задаётся",
    .partGiven = "{name} не задаётся с {part}: эта деталь задана",
    .boundsCrossed = "{low} = {lowValue} больше, чем {high} {highValue}",
    .recommendedMaximum = "рекомендованный максимум",
    .dutyName = "Коэффициент заполнения",
    .listComma = ", ",
    .listLast = " и ",
};

}  // namespace

// The tables are constants that exist for the whole program, so callers may keep the reference,
// and the views taken from it, without copying.
const Words& WordsOf(Language language) {
    // Both arms name objects of the same const type, so the conditional yields the table itself
    // and not a temporary that the reference would outlive. Any value but Russian gets English, so
    // a language added to the enum shows English until it is chosen here.
    return language == Language::Russian ? kRussian : kEnglish;
}

// Picks the symbol by kind and leaves the prefix to PrefixWord: for 4700 ohm scaled to 4.7 with a
// power of 3, the English pieces are "k" and "Ω", or "k" and "Ohm" in ASCII. Neither function
// joins the pieces or adds a space, so spacing is up to the caller.
std::string_view UnitWord(const Words& words, Kind kind, Script script) {
    switch (kind) {
        case Kind::Resistance:
            // Ohm is the only unit with an ASCII twin in Words; the others come out the same in
            // both scripts. In Russian both fields hold "Ом", so the choice has no effect there.
            return script == Script::Unicode ? words.ohm : words.ohmAscii;
        case Kind::Capacitance:
            return words.farad;
        case Kind::Frequency:
            return words.hertz;
        case Kind::Time:
            return words.second;
        case Kind::Voltage:
            return words.volt;
    }
    // Reached only if kind matches none of the cases. Without this return the function would run
    // off its end with no value, which is undefined behaviour.
    return {};
}

// Matches the power exactly, without rounding to the nearest step, so the caller must scale the
// number first: 0.000047 becomes 47 with a power of -6, which gives "µ", "u" or "мк" by table and
// script. The result can be longer than one character, as "мк" is, so it must not be treated as a
// single letter.
std::string_view PrefixWord(const Words& words, int power, Script script) {
    switch (power) {
        case -12:
            return words.pico;
        case -9:
            return words.nano;
        case -6:
            // Only micro depends on the script, since the other English prefixes are plain ASCII
            // letters.
            return script == Script::Unicode ? words.micro : words.microAscii;
        case -3:
            // Milli and mega differ only in case in both tables (m and M, м and М), so changing
            // the case of a finished text would change its value by a factor of 10^9.
            return words.milli;
        case 3:
            return words.kilo;
        case 6:
            return words.mega;
        case 9:
            return words.giga;
        default:
            // Power 0 comes here as a number that needs no prefix. So do powers such as 12, -15 or
            // 4, and the result does not tell them apart from 0: 5 with a power of 12 would read
            // as a plain 5. Callers must keep to the powers listed above, or 0.
            return {};
    }
}

}  // namespace design
