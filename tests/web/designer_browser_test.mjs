// The parts designer in headless chromium: RT for a CT given, CT for an RT
// given (typed the Russian way), the best pairs, push-pull, warnings, a value
// that is none, the keyboard alone and a narrow phone. The answers expected
// are worked out by hand from f = 1.1 / (RT × CT) and the series' values
// (E24: …, 51, 56, …; E12: …, 10, 12, …), not taken from the program.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import { answerState, BrowserFixture, retype, withMemoryThatCannotGrow } from './support/browser.mjs';

const fixture = new BrowserFixture();
before(() => fixture.start());
after(() => fixture.stop());

const options = { timeout: 60000 };
const submit = '#designer button[type="submit"]';
const minus = '\u2212';

// What the section shows (answerState in support/browser.mjs).
const designerState = (page) => answerState(page, 'designer');

async function design(page, { solve = 'rt', frequency, given = null, pushPull = false }) {
    await page.click(`#designer input[name="solve"][value="${solve}"]`);
    const checked = await page.$eval('#designer input[name="pushPull"]', (box) => box.checked);
    if (checked !== pushPull) {
        await page.click('#designer input[name="pushPull"]');
    }
    await retype(page, '#design-frequency', frequency);
    if (given !== null) {
        await retype(page, solve === 'rt' ? '#design-ct' : '#design-rt', given);
    }
    await page.click(submit);
}

describe('solving for one part', () => {
    test('RT for 20 kHz with CT = 1 nF: 55 kΩ exactly, E24 51 kΩ and 56 kΩ', options, () =>
        fixture.withPage({}, async (page) => {
            await design(page, { frequency: '20k', given: '1n' });
            const state = await designerState(page);
            assert.deepEqual(state.lines, ['f генератора = 20 кГц, CT = 1 нФ', 'Точное значение: RT = 55 кОм']);
            assert.equal(state.caption, 'Ближайшие номиналы ряда E24');
            // 1.1 / (51 kΩ × 1 nF) = 21 568.6 Hz, +7.84 %; 1.1 / (56 kΩ × 1 nF) = 19 642.9 Hz, −1.79 %.
            assert.deepEqual(state.rows, [
                ['Меньше', '51 кОм', '21,5686 кГц', '+7,84 %'],
                ['Больше', '56 кОм', '19,6429 кГц', `${minus}1,79 %`],
            ]);
            assert.deepEqual(state.warnings, []);
            assert.equal(state.status, `RT = 55 кОм; ряд E24: меньше 51 кОм: 21,5686 кГц, ошибка +7,84 %; больше 56 кОм: 19,6429 кГц, ошибка ${minus}1,79 %.`);
        }));

    test('CT for 20 кГц with RT = 4,7к typed the Russian way, in E6 and then E12', options, () =>
        fixture.withPage({}, async (page) => {
            await page.click('#designer input[name="solve"][value="ct"]');
            await page.select('#design-ct-series', 'E6');
            await design(page, { solve: 'ct', frequency: '20кГц', given: '4,7к' });
            let state = await designerState(page);
            // 1.1 / (20 kHz × 4.7 kΩ) = 11.7021 nF; E6 has 10 and 15.
            assert.equal(state.lines[1], 'Точное значение: CT = 11,7021 нФ (11,7021276595745 нФ)');
            assert.deepEqual(state.rows.map((row) => row[1]), ['10 нФ', '15 нФ']);
            await page.select('#design-ct-series', 'E12');
            await page.click(submit);
            state = await designerState(page);
            assert.deepEqual(state.rows, [
                ['Меньше', '10 нФ', '23,4043 кГц', '+17,02 %'],
                ['Больше', '12 нФ', '19,5035 кГц', `${minus}2,48 %`],
            ]);
        }));

    test('a value of the series itself: 11 kΩ for 20 kHz with 5 nF', options, () =>
        fixture.withPage({ locale: 'en-US', path: 'index.html' }, async (page) => {
            await design(page, { frequency: '20k', given: '5n' });
            const state = await designerState(page);
            assert.equal(state.lines[1], 'Точное значение: RT = 11 кОм, есть в ряду E24');
            assert.deepEqual(state.rows, [['Номинал', '11 кОм', '20 кГц', '+0.00 %']]);
        }));

    test('push-pull: 10 kHz at each output is 20 kHz at the oscillator', options, () =>
        fixture.withPage({}, async (page) => {
            await design(page, { frequency: '10k', given: '3n3', pushPull: true });
            const state = await designerState(page);
            // 1.1 / (20 kHz × 3.3 nF) = 16.6667 kΩ; 16 kΩ gives 20.8333 kHz, each output half.
            assert.deepEqual(state.lines, [
                'f генератора = 20 кГц, каждого выхода — 10 кГц, CT = 3,3 нФ',
                'Точное значение: RT = 16,6667 кОм (16,6666666666667 кОм)',
            ]);
            assert.deepEqual(state.rows[0], ['Меньше', '16 кОм', '20,8333 кГцвыход 10,4167 кГц', '+4,17 %']);
        }));

    test('values outside the recommended ranges are warned about', options, () =>
        fixture.withPage({}, async (page) => {
            await design(page, { solve: 'ct', frequency: '400k', given: '1k' });
            const state = await designerState(page);
            assert.deepEqual(state.warnings, [
                'Внимание: частота генератора 400 кГц вне рекомендуемого диапазона 1 кГц … 300 кГц.',
                'Внимание: RT = 1 кОм вне рекомендуемого диапазона 1,8 кОм … 500 кОм.',
            ]);
            assert.deepEqual(state.rows.map((row) => row[1]), ['2,7 нФ', '3,3 нФ']);
        }));
});

describe('pairs', () => {
    test('the best pairs for 20 kHz, each RC product once with its other pairs', options, () =>
        fixture.withPage({ locale: 'en-US', path: 'index.html' }, async (page) => {
            await design(page, { solve: 'pairs', frequency: '20k' });
            const state = await designerState(page);
            assert.equal(state.caption, 'Лучшие пары: RT из E24, CT из E12, в рекомендуемых диапазонах');
            // 82 kΩ × 680 pF = 68 kΩ × 820 pF = 55.76 µs: 19 727.4 Hz, −1.36 %.
            assert.deepEqual(state.rows.slice(0, 2), [
                ['1', '82 кОм', '680 пФ', '19.7274 кГц', `${minus}1.36 %`],
                ['', 'также 68 кОм / 820 пФ; 8.2 кОм / 6.8 нФ; 6.8 кОм / 8.2 нФ'],
            ]);
            assert.equal(state.rows.filter((row) => row[0] !== '').length, 5);
            assert.equal(state.status, `Лучшая пара: 82 кОм и 680 пФ: 19.7274 кГц, ошибка ${minus}1.36 %. Всего пар: 5.`);
        }));

    test('push-pull pairs with E6 capacitors fit a 320 px phone', options, () =>
        fixture.withPage({ width: 320, height: 568 }, async (page) => {
            await page.click('#designer input[name="solve"][value="pairs"]');
            await page.select('#design-ct-series', 'E6');
            await design(page, { solve: 'pairs', frequency: '10k', pushPull: true });
            const state = await designerState(page);
            assert.equal(state.lines[0], 'f генератора = 20 кГц, каждого выхода — 10 кГц');
            assert.match(state.rows[0][3], /^\d+,\d+ кГцвыход \d+,\d+ кГц$/);
            const overflow = await page.evaluate(() => {
                const panel = document.getElementById('designer').getBoundingClientRect();
                const table = document.querySelector('#designer table').getBoundingClientRect();
                return { page: document.documentElement.scrollWidth, table: table.right, panel: panel.right };
            });
            assert.ok(overflow.page <= 320 && overflow.table <= overflow.panel,
                `the table runs out of the page: ${JSON.stringify(overflow)}`);
        }));
});

describe('values that are none', () => {
    const cases = [
        // frequency, given, message, the field marked
        ['abc', '1n', 'Частота: «\u2068abc\u2069» — не значение частоты. Пишите как на схеме: 20k, 1.5M, 20кГц.', 'design-frequency'],
        ['20k', '', 'CT: введите значение.', 'design-ct'],
        ['20k', '<b>1</b>n', 'CT: «\u2068<b>1</b>n\u2069» — не значение ёмкости. Пишите как на схеме: 10n, 4n7, 0.1u, 470p.', 'design-ct'],
        ['20k', 'שלום\u202e', 'CT: «\u2068שלום<U+202E>\u2069» — не значение ёмкости. Пишите как на схеме: 10n, 4n7, 0.1u, 470p.', 'design-ct'],
        ['0', '1n', 'Частота: ноль, расчёт невозможен.', 'design-frequency'],
        ['20k', '1e-999', 'CT: слишком малое значение для вычислений.', 'design-ct'],
    ];
    for (const [frequency, given, message, field] of cases) {
        test(`f ${JSON.stringify(frequency)}, CT ${JSON.stringify(given)}`, options, () =>
            fixture.withPage({}, async (page) => {
                await design(page, { frequency: '20k', given: '1n' });
                await design(page, { frequency, given });
                const state = await designerState(page);
                assert.equal(state.error, message);
                assert.equal(state.status, message);
                assert.deepEqual(state.invalid, [field]);
                assert.equal(state.focused, field);
                assert.deepEqual(state.lines, [], 'the last result is not left beside the message');
                assert.equal(state.markup, 0, 'typed text went in as text');
                // Mended and asked again: the message goes.
                await design(page, { frequency: '20k', given: '1n' });
                const mended = await designerState(page);
                assert.equal(mended.error, null);
                assert.deepEqual(mended.invalid, []);
                assert.equal(mended.rows.length, 2);
            }));
    }
});

describe('a calculation that gives no answer', () => {
    test('a value the module has no memory for is said under the form, the last result gone', options, () =>
        fixture.withPage({}, async (page) => {
            await withMemoryThatCannotGrow(page);
            await design(page, { frequency: '20k', given: '1n' });
            assert.equal((await designerState(page)).rows.length, 2);
            // Longer than the field takes from the keyboard or a paste, as a
            // script may set it.
            await page.$eval('#design-ct', (input, length) => {
                input.value = '1'.repeat(length);
            }, 2 << 20);
            await page.click(submit);
            const state = await designerState(page);
            const message = 'Не удалось выполнить расчёт: The calculation has no memory left for the text.';
            assert.equal(state.error, message);
            assert.equal(state.status, message);
            assert.deepEqual(state.lines, [], 'the last result is not left beside the message');
            assert.deepEqual(state.rows, []);
            assert.deepEqual(state.invalid, [], 'no field is to blame');
            // Mended and asked again: the message goes.
            await design(page, { frequency: '20k', given: '1n' });
            const mended = await designerState(page);
            assert.equal(mended.error, null);
            assert.equal(mended.rows.length, 2);
        }));
});

// Values far from any part, whose figures lie beyond a double's range: an
// answer each, its figures in scientific form, never silence. Worked out by
// hand: 470 kΩ and 10 µF give 1,1 / 4,7 = 0,234043 Гц, which is 2,34 × 10^309 %
// of 10^-308 Hz above it; 1,1 / (10^-300 × 10^-9) = 1,1 × 10^309 Ω; and
// 1,1 / (2 × 999 × 10^9 × 4,9 × 10^-324) = 1,12357 × 10^311 Ω.
describe('figures beyond a double', () => {
    const cases = [
        ['pairs for 1e-308 Hz', { solve: 'pairs', frequency: '1e-308' },
            (state) => assert.deepEqual(state.rows[0].slice(0, 3).concat(state.rows[0][4]),
                ['1', '470 кОм', '10 мкФ', '+2,34E309 %'])],
        ['RT for 1e-300 Hz with 1 nF', { frequency: '1e-300', given: '1n' },
            (state) => assert.equal(state.lines[1], 'Точное значение: RT = 1,1E309 Ом, есть в ряду E24')],
        ['RT for 999 GHz at each output with 4,9e-324 F', { frequency: '999G', given: '4,9e-324', pushPull: true },
            (state) => assert.match(state.lines[1], /^Точное значение: RT = 1,12357E311 Ом/)],
    ];
    for (const [name, asked, check] of cases) {
        test(name, options, () =>
            fixture.withPage({}, async (page) => {
                await design(page, asked);
                const state = await designerState(page);
                assert.equal(state.error, null);
                check(state);
                assert.ok(state.status.length > 0, 'the answer is announced');
            }));
    }
});

describe('right-to-left text typed', () => {
    // The bidirectional formatting characters: embeddings, overrides and
    // their pop, isolates and theirs, and the marks.
    const formatting = /[\u061c\u200e\u200f\u202a-\u202e\u2066-\u2069]/gu;
    const cases = [
        ['an override then letters', 'שלום\u202eab'],
        ['an isolate closed early, then an override', 'مرحبا\u2069\u202e 12'],
        ['a right-to-left embedding and a mark', '\u202bשלום\u200f4n7'],
    ];
    for (const [name, typed] of cases) {
        test(`${name}: the message's own words keep their order`, options, () =>
            fixture.withPage({}, async (page) => {
                await design(page, { frequency: '20k', given: typed });
                const { error, status } = await designerState(page);
                assert.equal(status, error);
                // The quote is isolated, and nothing inside it can end the
                // isolate or reorder what follows: the only formatting
                // characters left are the isolate's own two.
                assert.ok(error.startsWith('CT: «\u2068'), error);
                assert.ok(error.endsWith('\u2069» — не значение ёмкости. Пишите как на схеме: 10n, 4n7, 0.1u, 470p.'), error);
                assert.deepEqual(error.match(formatting), ['\u2068', '\u2069'], error);
            }));
    }
});

describe('the keyboard alone', () => {
    test('Tab to the designer, arrows to «CT при заданном RT», values typed, Enter', options, () =>
        fixture.withPage({}, async (page) => {
            let presses = 0;
            while (await page.evaluate(() => document.activeElement?.name) !== 'solve') {
                assert.ok(++presses <= 20, 'Tab never reached the designer\'s choice');
                await page.keyboard.press('Tab');
            }
            await page.keyboard.press('ArrowDown');
            assert.equal(await page.evaluate(() => document.activeElement.value), 'ct');
            await page.keyboard.press('Tab');
            assert.equal((await designerState(page)).focused, 'design-frequency');
            await page.keyboard.type('20k');
            await page.keyboard.press('Tab');  // push-pull
            await page.keyboard.press('Space');
            await page.keyboard.press('Tab');  // RT; CT's field is hidden
            assert.equal((await designerState(page)).focused, 'design-rt');
            await page.keyboard.type('2k2');
            await page.keyboard.press('Tab');  // CT's series
            await page.keyboard.press('ArrowDown');  // E12 → E24
            await page.keyboard.press('Tab');  // «Подобрать»
            await page.keyboard.press('Enter');
            const state = await designerState(page);
            // 1.1 / (40 kHz × 2.2 kΩ) = 12.5 nF; E24 has 12 and 13.
            assert.equal(state.caption, 'Ближайшие номиналы ряда E24');
            assert.equal(state.lines[1], 'Точное значение: CT = 12,5 нФ');
            assert.deepEqual(state.rows.map((row) => row[1]), ['12 нФ', '13 нФ']);
        }));
});
