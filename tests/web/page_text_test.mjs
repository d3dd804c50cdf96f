// The page's rules for texts, without a browser: the error box's text, the
// messages for a calculation that gave no answer, the decimal separator of a
// language, the first line of a paste and how much of it a field takes, and
// the designer's reading of Russian input, its messages and its writing of
// Russian values.
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { describe, test } from 'node:test';

import { modulesDir } from './support/browser.mjs';

const { errorDisplay, faultMessage, withPeriod } = await import(join(modulesDir, 'error_text.js'));
const { decimalSeparatorOf } = await import(join(modulesDir, 'number_locale.js'));
const { firstLine, fitted } = await import(join(modulesDir, 'paste.js'));
const {
    failureMessage, notationMessage, notationOf, percentText, problemMessage, russianValue, warningText,
} = await import(join(modulesDir, 'design_text.js'));

describe('the error box text', () => {
    test('a period after a message that ends in a character above "."', () => {
        assert.equal(withPeriod('Floating point overflow'), 'Floating point overflow.');
        assert.equal(withPeriod('ends in a bracket)'), 'ends in a bracket)');
        assert.equal(withPeriod('ends in!'), 'ends in!');
        assert.equal(withPeriod('already.'), 'already.');
        assert.equal(withPeriod(''), '');
        assert.deepEqual(errorDisplay('Floating point division by zero'), {
            shown: 'Floating point division by zero.',
            details: 'Floating point division by zero.',
            whole: 'Floating point division by zero.',
            complete: true,
        });
    });

    const a = (n) => 'a'.repeat(n);
    const b = (n) => 'b'.repeat(n);
    const digits48 = '1'.repeat(48);
    const face = '\u{1F600}';  // a surrogate pair
    const ten = Array.from({ length: 10 }, (_, i) => String(i + 1));
    // The quoted text → its lines shown, its lines in the details, complete.
    const cases = [
        ['short', '4.7', ['4.7'], ['4.7'], true],
        ['wrapped at 48', `${digits48}22`, [digits48, '22'], [`${digits48}22`], false],
        ['a surrogate pair kept whole at the wrap', `${'x'.repeat(47)}${face}`,
            ['x'.repeat(47), face], [`${'x'.repeat(47)}${face}`], false],
        ['its own line breaks', 'a\nb\r\nc\u2028d', ['a', 'b', 'c', 'd'], ['a', 'b', 'c', 'd'], true],
        ['a tab and a zero-width space written out', 'a\tb\u200b',
            ['a<U+0009>b<U+200B>'], ['a<U+0009>b<U+200B>'], true],
        ['a right-to-left override shown', 'ab\u202ecd', ['ab<U+202E>cd'], ['ab<U+202E>cd'], true],
        ['a pop of the isolate shown', 'x\u2069\u202e', ['x<U+2069><U+202E>'], ['x<U+2069><U+202E>'], true],
        ['right-to-left letters isolated, not written out', 'שלום 12',
            ['שלום 12'], ['שלום 12'], true],
        ['ten lines shortened in the middle', ten.join('\n'),
            ['1', '2', '3', '\u2026', '7', '8', '9', '10'], ten, false],
        ['one long line shortened in the middle', a(48 * 5) + b(48 * 4),
            [a(48), a(48), a(48), '\u2026', b(48), b(48), b(48), b(48)], [a(48 * 5) + b(48 * 4)], false],
    ];
    const isolated = (lines) => lines.map((line) => `\u2068${line}\u2069`).join('\n');
    for (const [name, quoted, shown, details, complete] of cases) {
        test(name, () => {
            const message = `'${quoted}' is not a valid floating point value`;
            const display = errorDisplay(message, 1, quoted.length);
            assert.equal(display.shown, `'${isolated(shown)}' is not a valid floating point value.`);
            assert.equal(display.details, `'${isolated(details)}' is not a valid floating point value.`);
            assert.equal(display.whole, `${message}.`);
            assert.equal(display.complete, complete);
        });
    }

    test('a megabyte shows a few lines', () => {
        const quoted = `${'7'.repeat(1 << 20)}\n${'8'.repeat(1 << 20)}`;
        const display = errorDisplay(`'${quoted}' is not a valid floating point value`, 1, quoted.length);
        assert.ok(display.shown.length < 1000, `${display.shown.length} characters shown`);
        assert.equal(display.complete, false);
        assert.equal(display.details.length, quoted.length + 4 + "'' is not a valid floating point value.".length);
    });
});

describe('a calculation that gave no answer', () => {
    const cases = [
        // what was thrown or answered → the message
        ['a fault of the page', faultMessage(new RangeError('The calculation has no memory left for the text.')),
            'Не удалось выполнить расчёт: The calculation has no memory left for the text.'],
        ['a parse that failed', faultMessage(new SyntaxError('Unexpected end of JSON input')),
            'Не удалось выполнить расчёт: Unexpected end of JSON input'],
        ['something thrown that is no Error', faultMessage('out of order'),
            'Не удалось выполнить расчёт: out of order'],
        ['the designer out of memory', failureMessage({ reason: 'memory', message: 'Out of memory.' }),
            'Расчёт не удался: не хватило памяти.'],
        ['the designer\'s fault inside', failureMessage({ reason: 'internal', message: 'A fault.' }),
            'Расчёт не удался: внутренняя ошибка.'],
        ['a reason the page does not know', failureMessage({ reason: 'other', message: '' }),
            'Расчёт не удался: внутренняя ошибка.'],
    ];
    for (const [name, message, expected] of cases) {
        test(name, () => assert.equal(message, expected));
    }
});

describe('the decimal separator of a language', () => {
    const cases = [
        ['ru-RU', ','],
        ['en-US', '.'],
        ['de-DE', ','],
        ['en-GB', '.'],
        ['fr-CH', ','],
        [['uk-UA', 'en-US'], ','],  // the first preferred language decides
        ['ar-EG', '.'],  // "٫" (U+066B) is not ASCII
        ['fa-IR', '.'],  // "٫" again
        ['not a language', '.'],
    ];
    for (const [locales, separator] of cases) {
        test(`${locales} gives "${separator}"`, () => {
            assert.equal(decimalSeparatorOf(locales), separator);
        });
    }
});

describe('the first line of a paste', () => {
    const cases = [
        ['4,7', '4,7'],
        ['4,7\n', '4,7'],
        ['4,7\r\n10\r\n', '4,7'],
        ['4,7\r10', '4,7'],
        ['\n4,7', ''],
        ['1\u20282', '1'],
        ['1\u0085 2', '1'],
        ['1\v2\f3', '1'],
        ['1\t2', '1\t2'],  // a tab is no line break
    ];
    for (const [pasted, kept] of cases) {
        test(JSON.stringify(pasted), () => assert.equal(firstLine(pasted), kept));
    }
});

describe('a paste cut to the room a field has', () => {
    const face = '\u{1F600}';  // a surrogate pair: two units
    const cases = [
        // text, room in UTF-16 units → what goes in
        ['abc', 3, 'abc'],
        ['abcd', 3, 'abc'],
        ['abc', 0, ''],
        ['abc', -2, ''],  // a field already past its limit
        ['abc', Infinity, 'abc'],  // no limit
        [`a${face}b`, 2, 'a'],  // the pair kept whole, so left out
        [`a${face}b`, 3, `a${face}`],
        [`${face}${face}`, 3, face],
        ['мкФ', 2, 'мк'],  // Cyrillic: one unit each
        ['a\ud800b', 2, 'a\ud800'],  // a lone surrogate is a unit like any
    ];
    for (const [text, room, kept] of cases) {
        test(`${JSON.stringify(text)} in ${room}`, () => assert.equal(fitted(text, room), kept));
    }
});

describe('the designer\'s texts', () => {
    test('typed values are read into the notation', () => {
        for (const [typed, notation] of [
            ['20k', '20k'], [' 4k7 ', '4k7'], ['4,7к', '4.7k'], ['4К7', '4k7'], ['20кГц', '20kHz'],
            ['1,5МГц', '1.5MHz'], ['4,7кОм', '4.7kΩ'], ['1МОм', '1MΩ'], ['100Ом', '100Ω'],
            ['0,1мкФ', '0.1uF'], ['0,1мк', '0.1u'], ['10нФ', '10nF'], ['470пФ', '470pF'],
            ['1мФ', '1mF'], ['2R2', '2R2'], ['4x7', '4x7'],
        ]) {
            assert.equal(notationOf(typed), notation, typed);
        }
    });

    test('values and errors are written in Russian with the separator', () => {
        for (const [text, separator, russian] of [
            ['21.5686 kHz', ',', '21,5686 кГц'], ['4.7 kΩ', ',', '4,7 кОм'], ['10 nF', ',', '10 нФ'],
            ['470 pF', '.', '470 пФ'], ['2.2 µF', ',', '2,2 мкФ'], ['1.5 MΩ', ',', '1,5 МОм'],
            ['50 Hz', ',', '50 Гц'], ['1 GHz', ',', '1 ГГц'], ['1E-15 F', ',', '1E-15 Ф'],
            ['2.75 mHz', ',', '2,75 мГц'],
        ]) {
            assert.equal(russianValue(text, separator), russian, text);
        }
        assert.throws(() => russianValue('<b>1</b> kΩ', ','), /Not a value/);
        assert.equal(percentText('+7.84', ','), '+7,84 %');
        assert.equal(percentText('-1.79', ','), '\u22121,79 %');
        assert.equal(percentText('+0.00', '.'), '+0.00 %');
    });

    // What is typed → how the message quotes it, between «⁨ and ⁩».
    const quotes = [
        ['plain text', '4x7', '4x7'],
        ['markup, as text', '<b>1</b>n', '<b>1</b>n'],
        ['right-to-left letters, isolated', 'שלום 12', 'שלום 12'],
        ['a right-to-left override written out', 'שלום\u202e12', 'שלום<U+202E>12'],
        ['an isolate closed early written out', 'x\u2069\u202e', 'x<U+2069><U+202E>'],
        ['a tab and a zero-width space written out', '4\t7\u200b', '4<U+0009>7<U+200B>'],
        ['an astral character kept', '4\u{1F600}7', '4\u{1F600}7'],
        ['spaces kept as typed', ' 4x7 ', ' 4x7 '],
    ];
    for (const [name, typed, quoted] of quotes) {
        test(`a text that is no value: ${name}`, () => {
            assert.equal(notationMessage('ct', typed),
                `CT: «\u2068${quoted}\u2069» — не значение ёмкости. Пишите как на схеме: 10n, 4n7, 0.1u, 470p.`);
        });
    }

    test('each kind\'s words, and an empty value asked for', () => {
        assert.equal(notationMessage('frequency', ''), 'Частота: введите значение.');
        assert.equal(notationMessage('rt', '  '), 'RT: введите значение.');
        assert.equal(notationMessage('frequency', 'abc'),
            'Частота: «\u2068abc\u2069» — не значение частоты. Пишите как на схеме: 20k, 1.5M, 20кГц.');
        assert.equal(notationMessage('rt', '4y7'),
            'RT: «\u20684y7\u2069» — не значение сопротивления. Пишите как на схеме: 4k7, 4.7k, 2R2, 100R, 1M.');
    });

    test('messages and warnings', () => {
        assert.equal(problemMessage({ problem: 'zero', kind: 'frequency', computed: false }),
            'Частота: ноль, расчёт невозможен.');
        assert.equal(problemMessage({ problem: 'too_large', kind: 'rt', computed: true }),
            'Расчёт невозможен: искомое значение RT слишком велико для вычислений.');
        assert.equal(problemMessage({ problem: 'too_small', kind: 'frequency', computed: true }),
            'Расчёт невозможен: частота при таких значениях слишком мала для вычислений.');
        const range = { low: '1.8 kΩ', high: '500 kΩ' };
        assert.equal(warningText({ kind: 'rt', text: '1 kΩ', ...range }, ',', { solved: false }),
            'RT = 1 кОм вне рекомендуемого диапазона 1,8 кОм … 500 кОм.');
        assert.equal(warningText({ kind: 'rt', text: '1 kΩ', ...range }, ',', { solved: true }),
            'точное значение RT = 1 кОм вне рекомендуемого диапазона 1,8 кОм … 500 кОм.');
        assert.match(warningText({ kind: 'frequency', text: '400 kHz', low: '1 kHz', high: '300 kHz' },
            ',', { pushPull: true }), /^частота генератора 400 кГц вне .* каждый выход работает на половине/);
    });
});
