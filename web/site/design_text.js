// The designer's texts: what an engineer types read into the design library's
// notation, and what the library writes put into Russian as an engineer
// writes it (4,7 кОм, 10 нФ, 21,5686 кГц, ошибка −1,79 %).
import { isolated, visible } from './error_text.js';

// Russian units and prefixes as typed (20кГц, 4,7кОм, 4к7, 0,1мкФ), in the
// order they are replaced: whole units first, so that the «м» of «Ом» is not
// read as milli.
const typedRussian = [
    ['Гц', 'Hz'], ['Ом', 'Ω'], ['мк', 'u'], ['Ф', 'F'],
    ['к', 'k'], ['К', 'k'], ['М', 'M'], ['м', 'm'], ['н', 'n'], ['п', 'p'], ['Г', 'G'],
];

// A typed value in the library's notation: spaces around it dropped, a comma
// read as the point, Russian units and prefixes as the Latin ones. Anything
// else is left for the library to refuse.
export function notationOf(typed) {
    let text = typed.trim().replaceAll(',', '.');
    for (const [russian, latin] of typedRussian) {
        text = text.replaceAll(russian, latin);
    }
    return text;
}

const prefixes = { p: 'п', n: 'н', µ: 'мк', m: 'м', k: 'к', M: 'М', G: 'Г' };
const units = { 'Ω': 'Ом', F: 'Ф', Hz: 'Гц' };
const engineering = /^(\d+(?:\.\d+)?(?:E-?\d+)?) ([pnµmkMG]?)(Ω|F|Hz)$/u;

// A value as the library writes it ("21.5686 kHz", "4.7 kΩ", "1E-15 F") in
// Russian with `separator`: "21,5686 кГц", "4,7 кОм", "1E-15 Ф".
export function russianValue(text, separator) {
    const match = engineering.exec(text);
    if (match === null) {
        throw new RangeError(`Not a value of the design library: ${text}`);
    }
    const [, number, prefix, unit] = match;
    return `${number.replace('.', separator)} ${prefix ? prefixes[prefix] : ''}${units[unit]}`;
}

// An error as the binding writes it ("+7.84", "-1.79") with a true minus and
// the percent sign: "+7,84 %", "−1,79 %".
export function percentText(text, separator) {
    return `${text.replace('-', '\u2212').replace('.', separator)} %`;
}

// What each value is called in the messages.
const names = { frequency: 'Частота', rt: 'RT', ct: 'CT' };
const notationHelp = {
    frequency: 'не значение частоты. Пишите как на схеме: 20k, 1.5M, 20кГц',
    rt: 'не значение сопротивления. Пишите как на схеме: 4k7, 4.7k, 2R2, 100R, 1M',
    ct: 'не значение ёмкости. Пишите как на схеме: 10n, 4n7, 0.1u, 470p',
};

// The message for a text that is no value of `kind` ('frequency', 'rt' or
// 'ct'), quoting it in guillemets as the error box quotes (the page shows it
// as text, never markup): its invisible characters written out and the
// quote isolated, so that nothing typed can reorder the message's own words.
export function notationMessage(kind, typed) {
    if (typed.trim() === '') {
        return `${names[kind]}: введите значение.`;
    }
    return `${names[kind]}: «${isolated(visible(typed))}» — ${notationHelp[kind]}.`;
}

// The message for a value or result the calculation cannot take (the
// binding's { problem, kind, computed }).
export function problemMessage({ problem, kind, computed }) {
    if (computed) {
        const large = problem === 'too_large';
        const what = kind === 'frequency'
            ? `частота при таких значениях слишком ${large ? 'велика' : 'мала'}`
            : `искомое значение ${names[kind]} слишком ${large ? 'велико' : 'мало'}`;
        return `Расчёт невозможен: ${what} для вычислений.`;
    }
    const said = {
        zero: 'ноль, расчёт невозможен',
        too_small: 'слишком малое значение для вычислений',
        too_large: 'слишком большое значение для вычислений',
    }[problem];
    return `${names[kind]}: ${said}.`;
}

// The message for an answer the calculation could not give (the binding's
// { reason }): no memory left, or a fault inside.
export function failureMessage({ reason }) {
    return `Расчёт не удался: ${reason === 'memory' ? 'не хватило памяти' : 'внутренняя ошибка'}.`;
}

// A warning of the binding ({ kind, text, low, high }) about a value outside
// the recommended range, to follow «Внимание:»; `solved` when it is the part
// worked out.
export function warningText({ kind, text, low, high }, separator, { solved, pushPull }) {
    const range = `${russianValue(low, separator)} … ${russianValue(high, separator)}`;
    const value = russianValue(text, separator);
    if (kind === 'frequency') {
        const note = pushPull ? ' (в двухтактном режиме каждый выход работает на половине этой частоты)' : '';
        return `частота генератора ${value} вне рекомендуемого диапазона ${range}${note}.`;
    }
    return `${solved ? 'точное значение ' : ''}${names[kind]} = ${value} вне рекомендуемого диапазона ${range}.`;
}
