// The page's rules for texts: the error box's text (the engine's, from the
// table of cases the design library's test reads too), the page's own texts
// in every language and its messages, the decimal separator of a language,
// and the first line of a paste and how much of it a field takes. The
// designer's words are the engine's and are tested with it
// (tests/design/render_test.cpp).
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { before, describe, test } from 'node:test';

import { modulesDir, sourceDir } from './support/browser.mjs';

const { loadEngine } = await import(join(modulesDir, 'engine.js'));
const { faultMessage, fill, loadFailedMessage, resultAnnouncement, strings } =
    await import(join(modulesDir, 'strings.js'));
const { decimalSeparatorOf } = await import(join(modulesDir, 'number_locale.js'));
const { firstLine, fitted } = await import(join(modulesDir, 'paste.js'));

let engine;
before(async () => {
    engine = await loadEngine({ wasmBinary: readFileSync(join(modulesDir, 'tl494.wasm')) });
});

// tests/design/error_text_cases.json: a text is a string, or pieces (a
// string, { code: 'U+XXXX' } for one code point or a lone surrogate, or
// { repeat, count }).
const cases = JSON.parse(readFileSync(join(sourceDir, 'tests/design/error_text_cases.json'), 'utf8'));
function text(value) {
    if (typeof value === 'string') {
        return value;
    }
    return value.map((piece) => {
        if (typeof piece === 'string') {
            return piece;
        }
        if (piece.code !== undefined) {
            const code = Number.parseInt(piece.code.slice(2), 16);
            return code >= 0xd800 && code <= 0xdfff ? String.fromCharCode(code) : String.fromCodePoint(code);
        }
        return text(piece.repeat).repeat(piece.count);
    }).join('');
}

describe('the error box text', () => {
    for (const [message, shown] of cases.period) {
        test(`a period after ${JSON.stringify(message)}`, () => {
            assert.deepEqual(engine.errorDisplay(message),
                { shown, details: shown, whole: shown, complete: true });
        });
    }
    const isolated = (lines) => lines.map((line) => `\u2068${text(line)}\u2069`).join('\n');
    for (const row of cases.display) {
        test(row.name, () => {
            const quoted = text(row.quoted);
            const message = `'${quoted}' is not a valid floating point value`;
            const display = engine.errorDisplay(message, 1, quoted.length);
            assert.equal(display.shown, `'${isolated(row.shown)}' is not a valid floating point value.`);
            assert.equal(display.details, `'${isolated(row.details)}' is not a valid floating point value.`);
            assert.equal(display.whole, `${message}.`);
            assert.equal(display.complete, row.complete);
        });
    }

    test('a megabyte shows a few lines', () => {
        const quoted = `${'7'.repeat(1 << 20)}\n${'8'.repeat(1 << 20)}`;
        const display = engine.errorDisplay(`'${quoted}' is not a valid floating point value`, 1, quoted.length);
        assert.ok(display.shown.length < 1000, `${display.shown.length} characters shown`);
        assert.equal(display.complete, false);
        assert.equal(display.details.length, quoted.length + 4 + "'' is not a valid floating point value.".length);
    });
});

describe('a fault of the page\'s own where an answer was expected', () => {
    const faults = [
        // what was thrown, the page's language → the message
        ['a fault of the page', new RangeError('The calculation has no memory left for the text.'), 'ru',
            'Не удалось выполнить расчёт: The calculation has no memory left for the text.'],
        ['a parse that failed', new SyntaxError('Unexpected end of JSON input'), 'ru',
            'Не удалось выполнить расчёт: Unexpected end of JSON input'],
        ['something thrown that is no Error', 'out of order', 'ru',
            'Не удалось выполнить расчёт: out of order'],
        ['a fault of the page, in English', new RangeError('no memory left'), 'en',
            'Could not calculate: no memory left'],
        ['something thrown that is no Error, in English', 42, 'en', 'Could not calculate: 42'],
    ];
    for (const [name, thrown, language, expected] of faults) {
        test(name, () => assert.equal(faultMessage(thrown, language), expected));
    }
    test('the module that did not load, and the result announced, in each language', () => {
        assert.equal(loadFailedMessage('Error: 404', 'ru'), 'Не удалось загрузить модуль расчёта: Error: 404');
        assert.equal(loadFailedMessage('Error: 404', 'en'), 'Could not load the calculation module: Error: 404');
        assert.equal(resultAnnouncement('11000', 'ru'), 'F = 11000 Гц');
        assert.equal(resultAnnouncement('11000', 'en'), 'F = 11000 Hz');
    });
});

describe('the page\'s texts in every language', () => {
    const placeholders = (text) => [...text.matchAll(/\{(\w+)\}/g)].map((found) => found[1]).sort();
    const languages = Object.keys(strings);
    test('there are Russian and English', () => assert.deepEqual(languages, ['ru', 'en']));
    // Every text of any language, in every language, with the same
    // placeholders, and not left as another language's.
    const names = [...new Set(languages.flatMap((language) => Object.keys(strings[language])))];
    for (const name of names) {
        test(name, () => {
            for (const language of languages) {
                const text = strings[language][name];
                assert.equal(typeof text, 'string', `${language} has no ${name}`);
                assert.notEqual(text.trim(), '', `${language}.${name} is empty`);
                assert.deepEqual(placeholders(text), placeholders(strings.ru[name]),
                    `${language}.${name} has other placeholders than ru.${name}`);
            }
        });
    }
    test('the English texts have no Cyrillic', () => {
        const russian = Object.entries(strings.en).filter(([, text]) => /[\u0400-\u04ff]/.test(text));
        assert.deepEqual(russian, []);
    });

    // The page's template names only texts the tables have; web/pages.mjs
    // fills in the computed ones.
    test('each {{name}} of index.html.in is a text of each language', () => {
        const template = readFileSync(join(sourceDir, 'web/site/index.html.in'), 'utf8');
        const computed = ['lang', 'manifest', 'pageAddresses', 'switch'];
        const used = [...template.matchAll(/\{\{(\w+)\}\}/g)].map((found) => found[1])
            .filter((name) => !computed.includes(name));
        for (const language of languages) {
            assert.deepEqual(used.filter((name) => !Object.hasOwn(strings[language], name)), [], language);
        }
    });

    const fills = [
        // text, values → filled
        ['F = {value} Hz', { value: '1.5' }, 'F = 1.5 Hz'],
        ['{a}{a} {b}', { a: 'x', b: 0 }, 'xx 0'],
        ['no placeholder', {}, 'no placeholder'],
        ['{value} stays {value}', { value: '{value}' }, '{value} stays {value}'],
    ];
    for (const [text, values, filled] of fills) {
        test(`fill(${JSON.stringify(text)})`, () => assert.equal(fill(text, values), filled));
    }
    test('a placeholder without a value is an error', () => {
        assert.throws(() => fill('{detail}', {}), /no value for \{detail\}/);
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
