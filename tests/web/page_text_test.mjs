// The page's rules for texts, without a browser: the error box's text, the
// decimal separator of a language, and the first line of a paste.
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { describe, test } from 'node:test';

import { siteDir } from './support/browser.mjs';

const { errorDisplay, withPeriod } = await import(join(siteDir, 'error_text.js'));
const { decimalSeparatorOf } = await import(join(siteDir, 'number_locale.js'));
const { firstLine } = await import(join(siteDir, 'paste.js'));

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
