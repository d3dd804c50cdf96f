// The words of the dead-time answers, in English and in Russian.
#include "design/words/deadtime_words.h"

namespace design {
namespace {

// The English table. Designated initialisers must follow the order of the struct's fields, and a
// field left out still compiles but gets a default value. Names in braces are keys that Fill looks
// up letter by letter; one the caller has no value for throws std::invalid_argument when the
// phrase is filled. Optional pieces such as dtFrequency, dtEachOutput, dtSpread and dtSeconds
// carry their own leading comma, colon or space, because the phrases around them set the key
// directly against the text before it. So "DTC = {dtc}, {mode}{frequency}" gives "DTC = 1.5 V,
// push-pull, f = 50 kHz" or, with an empty {frequency}, ends cleanly after "push-pull".
constexpr DeadTimeWords kEnglish{
    .single = "single-ended",
    .pushPullMode = "push-pull",
    .dtByVoltage = "DTC = {dtc}, {mode}{frequency}",
    .dtByDivider = "DTC = {dtc} from {divider}{spread}, {mode}{frequency}",
    .dtDivider = "R1 = {r1}, R2 = {r2}{tolerance}",
    .dtDividerAlone = "R2 = {r2}{tolerance} alone",
    .dtSpread = " ({low} to {high} with VREF {reference}, the bias current and the tolerance)",
    .dtByDuty = "DTC for a max duty of {duty}{each}, {mode}{frequency}: {dtc}, solved at the limit",
    .dtEachOutput = " each output",
    .dtByDeadTime = "DTC for a dead time of {time}, {mode}{frequency}: {dtc}, solved at the limit",
    .dtFrequency = ", f = {value}",
    .dtDeadTime = "dead time = {typical} of each period typical, {limit} at the limit{seconds}",
    .dtSeconds = ": {typical} and {limit}",
    .dtDuty = "max duty = {typical} typical, {limit} at the limit",
    .dtDutyEach = "max duty of each output = {typical} typical, {limit} at the limit",
    .dtSpreadFigures =
        "with the spread: dead time {least} to {most}, max duty {dutyLeast} to {dutyMost}",
    .dtDividersHead =
        "dividers of {series} (R1 from VREF to DTC, R2 from DTC to ground, {low} to "
        "{high} in all), best first:",
    .dtGrounded = "DTC grounded: no divider needed",
    .dtAlsoDividers = "  also R1/R2 {pairs}",
    .dtSoftStart = "soft start with CSS = {css} ({tauName} = {tau}): {begins}; {settles}",
    .dtSoftStartFor =
        "soft start within {end}: CSS = {css} of {series} ({tauName} = {tau}): {begins}; "
        "{settles}",
    .dtBegins = "the outputs begin at {typical} typical ({limit} at the limit)",
    .dtNeverBegins = "the outputs never begin",
    .dtSettles = "the dead time settles by {end}",
    .dtNote =
        "note: the model leaves out the ramp's fall time and the outputs' switching times; "
        "measured duty runs lower ({modelDuty} % each output by the model at DTC = 0 V, "
        "{guaranteed} % guaranteed)",
    .dtDutyTooHigh =
        "a max duty of {duty}{each} is more than the TL494 gives: at most {most} (the "
        "least dead time, at the limit)",
    .dtDeadTimeTooShort =
        "a dead time of {time} is less than the TL494's least, {least} at the limit "
        "(DTC grounded)",
    .dtDeadTimeTooLong = "a dead time of {time} is longer than the oscillator's period, {period}",
    .dtNoDividerValue = "no divider of {series} lies in {low} to {high} for DTC = {dtc}",
    .dtNeverStarts = "the outputs never start at DTC = {dtc}: it holds them off",
    .pageDividers =
        "Dividers of {series} (R1 from VREF to DTC, R2 from DTC to ground, {low} to "
        "{high} in all), best first",
    .pageDividerSaid = "best divider R1 {r1}, R2 {r2}: DTC {dtc}, error {error}",
    .dtNeedsFrequency = "A dead time needs the frequency: give f, or RT and CT.",
    .dtNeedsDivider = "A soft start needs the divider: give R2, or ask for a duty or a dead time.",
    .notDuty = "{name}: {quote} is not a duty in percent from 0 to 100, such as 45% or 45",
    .firstNeedsOther = "{r1} needs {r2}, the divider's resistor to ground",
    .oneWay = "give one of {dtc}, {r2} (with {r1} or without it), {duty} and {deadTime}",
    .partsTogether = "{rt} and {ct} go together: give both, or {frequency}",
    .frequencyOrParts = "{frequency} cannot go with {rt} and {ct}: give one or the other",
    .endOrCapacitor = "{softStart} and {css} cannot go together: give the end or the capacitor",
    .forFinding = "{name} is for {duty} and {deadTime}, which find the divider",
    .forDivider = "{name} is for {r2}, the divider given",
    .forSoftStartEnd = "{name} is for {softStart}, which finds the capacitor",
};

// The Russian table. Each entry uses the same keys as its English twin, since the caller fills
// either with one list of values; the order within a sentence is free, but a key added to one
// table needs a value that callers supply. The keys stay in Latin letters because they are looked
// up, not shown. Punctuation differs between the tables: dtNote, dtDutyTooHigh, dtNeverStarts and
// notDuty are whole sentences with a capital or a full stop here and unfinished lines in English,
// while oneWay and partsTogether have no full stop in either. Code that joins these phrases
// therefore cannot add its own full stop for both languages alike.
constexpr DeadTimeWords kRussian{
    .single = "однотактный режим",
    .pushPullMode = "двухтактный режим",
    .dtByVoltage = "DTC = {dtc}, {mode}{frequency}",
    .dtByDivider = "DTC = {dtc} от {divider}{spread}, {mode}{frequency}",
    .dtDivider = "R1 = {r1}, R2 = {r2}{tolerance}",
    .dtDividerAlone = "R2 = {r2}{tolerance} без R1",
    .dtSpread = " ({low} … {high} с VREF {reference}, током смещения и допуском)",
    .dtByDuty =
        "DTC для наибольшего коэффициента заполнения {duty}{each}, {mode}{frequency}: {dtc}, "
        "по предельным значениям",
    .dtEachOutput = " каждого выхода",
    .dtByDeadTime =
        "DTC для мёртвого времени {time}, {mode}{frequency}: {dtc}, по предельным значениям",
    .dtFrequency = ", f = {value}",
    .dtDeadTime = "мёртвое время: {typical} периода типично, {limit} в пределе{seconds}",
    .dtSeconds = ": {typical} и {limit}",
    .dtDuty = "наибольший коэффициент заполнения: {typical} типично, {limit} в пределе",
    .dtDutyEach =
        "наибольший коэффициент заполнения каждого выхода: {typical} типично, {limit} в "
        "пределе",
    .dtSpreadFigures =
        "с разбросом: мёртвое время {least} … {most}, коэффициент заполнения {dutyLeast} "
        "… {dutyMost}",
    .dtDividersHead =
        "делители из {series} (R1 от VREF к DTC, R2 от DTC к общему проводу, всего {low} … "
        "{high}), лучшие первыми:",
    .dtGrounded = "DTC на общем проводе: делитель не нужен",
    .dtAlsoDividers = "  также R1/R2 {pairs}",
    .dtSoftStart = "плавный пуск с CSS = {css} ({tauName} = {tau}): {begins}; {settles}",
    .dtSoftStartFor =
        "плавный пуск за {end}: CSS = {css} из {series} ({tauName} = {tau}): {begins}; "
        "{settles}",
    .dtBegins = "выходы начинают работать через {typical} типично ({limit} в пределе)",
    .dtNeverBegins = "выходы не начинают работать",
    .dtSettles = "мёртвое время устанавливается за {end}",
    .dtNote =
        "Модель не учитывает время спада пилы и время переключения выходов: измеренный "
        "коэффициент заполнения ниже (по модели {modelDuty} % каждого выхода при DTC = 0 В, "
        "гарантировано {guaranteed} %).",
    .dtDutyTooHigh =
        "Коэффициент заполнения {duty}{each} больше, чем даёт TL494: не более {most} "
        "(наименьшее мёртвое время, в пределе).",
    .dtDeadTimeTooShort =
        "Мёртвое время {time} меньше наименьшего у TL494: {least} в пределе (DTC на "
        "общем проводе).",
    .dtDeadTimeTooLong = "Мёртвое время {time} длиннее периода генератора: {period}.",
    .dtNoDividerValue = "Нет делителя из {series} в {low} … {high} для DTC = {dtc}.",
    .dtNeverStarts = "При DTC = {dtc} выходы не начинают работать: DTC их запирает.",
    .pageDividers =
        "Делители из {series} (R1 от VREF к DTC, R2 от DTC к общему проводу, всего {low} "
        "… {high}), лучшие первыми",
    .pageDividerSaid = "лучший делитель R1 {r1}, R2 {r2}: DTC {dtc}, ошибка {error}",
    .dtNeedsFrequency = "Для мёртвого времени нужна частота: введите f или RT и CT.",
    .dtNeedsDivider =
        "Для плавного пуска нужен делитель: введите R2 или задайте коэффициент "
        "заполнения или мёртвое время.",
    .notDuty = "{name}: {quote} — не проценты от 0 до 100. Пишите, например, 45 или 45%.",
    .firstNeedsOther = "для {r1} нужен {r2}, резистор делителя на общий провод",
    .oneWay = "задайте одно из: {dtc}, {r2} (с {r1} или без него), {duty}, {deadTime}",
    .partsTogether = "{rt} и {ct} задаются вместе: задайте оба или {frequency}",
    .frequencyOrParts = "{frequency} не задаётся с {rt} и {ct}: задайте одно или другое",
    .endOrCapacitor = "{softStart} и {css} вместе не задаются: задайте окончание или конденсатор",
    .forFinding = "{name} — для {duty} и {deadTime}, которые подбирают делитель",
    .forDivider = "{name} — для {r2}, заданного делителя",
    .forSoftStartEnd = "{name} — для {softStart}, который подбирает конденсатор",
};

}  // namespace

// The tables are private to this source file, so this choice is the way other code reaches them.
// It compares with Russian alone: any other value of Language gets English, and a third language
// would show English without an error until it has its own table and a branch here. What comes
// back is a reference to a constant with static storage, so it stays valid for the whole run, can
// be kept by the caller and costs no copy. Being constexpr, both tables are ready before any code
// runs, so calling this while other static objects are being set up works too.
const DeadTimeWords& DeadTimeWordsOf(Language language) {
    return language == Language::Russian ? kRussian : kEnglish;
}

}  // namespace design
