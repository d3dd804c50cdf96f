// The calculator in headless chromium: typing and clicking, the three errors,
// the separator of the browser's language and of a change of it, the
// keyboard alone, and pastes of a megabyte and of right-to-left text (and of
// lines into a designer field, which keeps to its length).
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import {
    allowClipboard, BrowserFixture, calculatorState, emulate, retype, withMemoryThatCannotGrow,
} from './support/browser.mjs';

const fixture = new BrowserFixture();
before(() => fixture.start());
after(() => fixture.stop());

const calculateButton = '#calculator button[type="submit"]';
const unit = (value) => `#calculator input[name="unit"][value="${value}"]`;
const [micro, nano, pico] = [0, 1, 2];
const options = { timeout: 60000 };
// The message for a text that is not a number, its quote isolated.
const invalid = (text) => `'\u2068${text}\u2069' is not a valid floating point value.`;

async function calculate(page, r, c) {
    await retype(page, '#resistance', r);
    await retype(page, '#capacitance', c);
    await page.click(calculateButton);
}

// The error box's OK, clicked; the box closes.
async function dismissError(page) {
    await page.click('#error-box [data-closes]');
    await page.waitForFunction(() => !document.getElementById('error-box').open, { timeout: 15000 })
        .catch(() => { throw new Error('the error box did not close on OK'); });
}

async function pasteInto(page, context, selector, text) {
    await allowClipboard(context, fixture.server.url);
    await page.evaluate((pasted) => navigator.clipboard.writeText(pasted), text);
    await page.focus(selector);
    await page.keyboard.down('Control');
    await page.keyboard.press('KeyV');
    await page.keyboard.up('Control');
}

describe('typing and clicking', () => {
    test('a unit, two values and «Рассчитать» give F; another unit changes only the label', options, () =>
        fixture.withPage({}, async (page) => {
            assert.equal((await calculatorState(page)).unitLabel, 'Мф');
            await page.click(unit(nano));
            assert.equal((await calculatorState(page)).unitLabel, 'Нф');
            await calculate(page, '4,7', '10');
            let state = await calculatorState(page);
            assert.equal(state.frequency, '23404,2553191489');
            assert.equal(state.status, 'F = 23404,2553191489 Гц');
            assert.equal(state.error, null);

            await page.click(unit(pico));
            state = await calculatorState(page);
            assert.equal(state.unitLabel, 'Пф');
            assert.equal(state.frequency, '23404,2553191489');
            await page.click(calculateButton);
            assert.equal((await calculatorState(page)).frequency, '23404255,3191489');
            await page.click(unit(micro));
            await calculate(page, '10', '0,01');
            assert.equal((await calculatorState(page)).frequency, '11000');
        }));

    test('with no unit chosen «Рассчитать» does nothing, even with bad text', options, () =>
        fixture.withPage({}, async (page) => {
            await calculate(page, 'abc', '');
            const state = await calculatorState(page);
            assert.equal(state.frequency, '');
            assert.equal(state.error, null);
            assert.equal(state.status, '');
        }));

    // R, C, the message; each after a good result, which stays.
    const errors = [
        ['an invalid number, quoted as typed', '4.7', '10', invalid('4.7')],
        ['both invalid: the resistance is quoted', ' x ', 'y', invalid(' x ')],
        ['an empty field', '', '10', "'' is not a valid floating point value."],
        ['a zero', '0', '10', 'Floating point division by zero.'],
        ['a lone separator is a zero', ',', '10', 'Floating point division by zero.'],
        ['an input beyond a double', '1e400', '10', 'Floating point overflow.'],
        ['a result beyond a double', '1e-300', '1e-300', 'Floating point overflow.'],
    ];
    for (const [name, r, c, message] of errors) {
        test(`${name}: the error box, the last result kept`, options, () =>
            fixture.withPage({}, async (page) => {
                await page.click(unit(nano));
                await calculate(page, '4,7', '10');
                await calculate(page, r, c);
                let state = await calculatorState(page);
                assert.deepEqual(state.error, { caption: 'TL494', text: message, modal: true });
                assert.equal(state.frequency, '23404,2553191489');
                assert.equal(state.status, message);
                assert.equal(state.focused, 'OK');
                await dismissError(page);
                state = await calculatorState(page);
                assert.equal(state.frequency, '23404,2553191489');
                assert.equal(state.focused, 'Рассчитать');
            }));
    }

    test('two errors in a row give two boxes', options, () =>
        fixture.withPage({}, async (page) => {
            await page.click(unit(micro));
            for (let i = 0; i < 2; ++i) {
                await calculate(page, '0', '1');
                assert.equal((await calculatorState(page)).error?.text, 'Floating point division by zero.');
                await dismissError(page);
            }
        }));
});

describe('the separator follows the browser\'s language', () => {
    const cases = [
        ['ru-RU', '4,7', '4.7', '23404,2553191489'],
        ['en-US', '4.7', '4,7', '23404.2553191489'],
    ];
    for (const [locale, good, bad, result] of cases) {
        // index.html: the Russian page whatever the browser prefers.
        test(`${locale}: ${good} calculates, ${bad} is refused`, options, () =>
            fixture.withPage({ locale, path: 'index.html' }, async (page) => {
                await page.click(unit(nano));
                await calculate(page, good, '10');
                assert.equal((await calculatorState(page)).frequency, result);
                await calculate(page, bad, '10');
                assert.equal((await calculatorState(page)).error?.text, invalid(bad));
            }));
    }
});

describe('a change of the browser\'s language', () => {
    // Browsers tell a page of a change of the user's languages with a
    // languagechange event; the driver can change the languages but does not
    // send the event, so the test sends it as the browser would.
    async function changeLanguage(page, locale) {
        await emulate(page, { locale });
        await page.evaluate(() => window.dispatchEvent(new Event('languagechange')));
    }

    // The designer's first line for 20 kHz with CT typed as `ct`.
    async function designedLine(page, ct) {
        await page.click('#designer input[name="solve"][value="rt"]');
        await retype(page, '#design-frequency', '20k');
        await retype(page, '#design-ct', ct);
        await page.click('#designer button[type="submit"]');
        return page.$eval('#designer .design-result > p', (line) => line.textContent);
    }

    test('ru-RU to en-US: both sections take the point from then on', options, () =>
        fixture.withPage({ locale: 'ru-RU' }, async (page) => {
            await page.click(unit(nano));
            await calculate(page, '4,7', '10');
            assert.equal((await calculatorState(page)).frequency, '23404,2553191489');
            assert.equal(await designedLine(page, '4n7'), 'f генератора = 20 кГц, CT = 4,7 нФ');

            await changeLanguage(page, 'en-US');
            await calculate(page, '4.7', '10');
            assert.equal((await calculatorState(page)).frequency, '23404.2553191489');
            assert.equal(await designedLine(page, '4n7'), 'f генератора = 20 кГц, CT = 4.7 нФ');
            await calculate(page, '4,7', '10');
            assert.equal((await calculatorState(page)).error?.text, invalid('4,7'));
        }));
});

describe('the keyboard alone', () => {
    test('the unit, the values, Enter to calculate, the error box and back', options, () =>
        fixture.withPage({}, async (page) => {
            const shiftTab = async () => {
                await page.keyboard.down('Shift');
                await page.keyboard.press('Tab');
                await page.keyboard.up('Shift');
            };
            const focused = () => page.evaluate(() => {
                const element = document.activeElement;
                return element.name === 'unit' ? `unit ${element.value}` : element.id;
            });
            assert.equal(await focused(), 'resistance', 'the focus starts in R');
            await shiftTab();
            assert.match(await focused(), /^unit /, 'Shift+Tab from R reaches the unit choice');
            await page.keyboard.press(' ');
            const chosen = await focused();
            assert.ok(await page.$eval(`#calculator input[name="unit"][value="${chosen.slice(5)}"]`,
                (radio) => radio.checked), 'Space checks the unit');
            // The arrows move the choice round to nanofarads.
            for (let i = 0; i < 3 && (await focused()) !== 'unit 1'; ++i) {
                await page.keyboard.press('ArrowDown');
            }
            assert.equal(await focused(), 'unit 1');
            assert.equal((await calculatorState(page)).unitLabel, 'Нф');

            await page.keyboard.press('Tab');
            assert.equal(await focused(), 'resistance');
            await page.keyboard.type('4,7');
            await page.keyboard.press('Tab');
            assert.equal(await focused(), 'capacitance');
            await page.keyboard.type('10');
            await page.keyboard.press('Enter');
            assert.equal((await calculatorState(page)).frequency, '23404,2553191489');

            await page.keyboard.type('x');
            await page.keyboard.press('Enter');
            assert.equal((await calculatorState(page)).error?.text, invalid('10x'));
            assert.equal(await focused(), '', 'OK has the focus');
            await page.keyboard.press('Enter');
            let state = await calculatorState(page);
            assert.equal(state.error, null, 'Enter on OK closes the box');
            assert.equal(state.focused, 'capacitance', 'the focus is back in C');
            await page.keyboard.press('Enter');
            await page.keyboard.press('Escape');
            state = await calculatorState(page);
            assert.equal(state.error, null, 'Escape closes the box');
            assert.equal(state.focused, 'capacitance');

            await page.keyboard.press('Tab');
            assert.equal(await focused(), '', '«Рассчитать» follows C');
            await page.keyboard.press('Tab');
            assert.equal(await focused(), 'frequency', 'then F');
        }));
});

describe('pastes', () => {
    test('a megabyte keeps its first line, and the box shows a few lines of it', options, () =>
        fixture.withPage({}, async (page, context) => {
            const first = `${'1'.repeat((1 << 20) - 1)}x`;
            await page.click(unit(micro));
            await pasteInto(page, context, '#resistance', `${first}\r\nthe second line`);
            await retype(page, '#capacitance', '1');
            await page.click(calculateButton);
            const state = await calculatorState(page);
            assert.equal(state.resistance.length, 1 << 20);
            assert.equal(state.resistance, first);
            assert.match(state.error.text,
                /^'\u20681{48}\u2069\n\u20681{48}\u2069\n\u20681{48}\u2069\n\u2068\u2026\u2069\n(\u20681{48}\u2069\n){3}\u20681{47}x\u2069' is not a valid floating point value\.$/);
            const details = await page.$eval('#error-box textarea', (area) => area.value);
            assert.equal(details.length, (1 << 20) + "'' is not a valid floating point value.".length + 2);
            await page.click('#error-box summary');
            assert.ok(await page.$eval('#error-box details', (details) => details.open));
            await dismissError(page);
        }));

    // A designer field takes 64 characters (maxlength, counted in UTF-16
    // units); a paste of several lines keeps to it, as one of a line does.
    // What the field held, selected from and to → pasted → what it holds.
    const face = '\u{1F600}';  // a surrogate pair
    const limited = [
        ['into an empty field', '', 0, 0, `${'7'.repeat(70)}\nthe second line`, '7'.repeat(64)],
        ['after what the field holds', '20k', 3, 3, `${'x'.repeat(100)}\r\n`, `20k${'x'.repeat(61)}`],
        ['in place of a selection', '4n7', 1, 2, `${'k'.repeat(80)}\n`, `4${'k'.repeat(62)}7`],
        ['a surrogate pair not cut at the limit', '', 0, 0, `${'1'.repeat(63)}${face}\n2`, '1'.repeat(63)],
        ['a pair that fits', '', 0, 0, `${'1'.repeat(62)}${face}\n2`, `${'1'.repeat(62)}${face}`],
    ];
    for (const [name, held, from, to, pasted, kept] of limited) {
        test(`a paste of lines into a designer field keeps to its limit: ${name}`, options, () =>
            fixture.withPage({}, async (page, context) => {
                await retype(page, '#design-ct', held);
                await page.$eval('#design-ct', (input, start, end) => input.setSelectionRange(start, end),
                    from, to);
                await pasteInto(page, context, '#design-ct', pasted);
                const field = await page.$eval('#design-ct', (input) =>
                    ({ value: input.value, caret: input.selectionStart, maxLength: input.maxLength }));
                assert.equal(field.maxLength, 64);
                assert.equal(field.value, kept);
                assert.equal(field.caret, kept.length - (held.length - to), 'the caret after the paste');
            }));
    }

    test('right-to-left text is quoted isolated, its controls written out', options, () =>
        fixture.withPage({}, async (page, context) => {
            await page.click(unit(micro));
            const pasted = 'שלום 12\u202eab';
            await pasteInto(page, context, '#resistance', pasted);
            await retype(page, '#capacitance', '1');
            await page.click(calculateButton);
            const text = (await calculatorState(page)).error.text;
            assert.equal(text, invalid('שלום 12<U+202E>ab'));
            // The program's own words stay after the quote, left to right.
            const order = await page.$eval('#error-box .error-text', (element) => {
                const node = element.firstChild;
                const box = (from, to) => {
                    const range = document.createRange();
                    range.setStart(node, from);
                    range.setEnd(node, to);
                    return range.getBoundingClientRect();
                };
                const content = node.textContent;
                const quote = box(1, content.indexOf('\u2069') + 1);
                const words = box(content.indexOf(' is not'), content.indexOf(' is not') + 7);
                return { quoteRight: quote.right, wordsLeft: words.left, sameLine: Math.abs(quote.top - words.top) < 2 };
            });
            assert.ok(order.sameLine && order.wordsLeft >= order.quoteRight - 1, JSON.stringify(order));
        }));
});

describe('a calculation that gives no answer', () => {
    test('a paste the module has no memory for is said in the error box, the last result kept', options, () =>
        fixture.withPage({}, async (page, context) => {
            await withMemoryThatCannotGrow(page);
            await page.click(unit(nano));
            await calculate(page, '4,7', '10');
            assert.equal((await calculatorState(page)).frequency, '23404,2553191489');
            await pasteInto(page, context, '#resistance', `${'1'.repeat(2 << 20)}\n`);
            await page.click(calculateButton);
            const message = 'Не удалось выполнить расчёт: The calculation has no memory left for the text.';
            let state = await calculatorState(page);
            assert.deepEqual(state.error, { caption: 'TL494', text: message, modal: true });
            assert.equal(state.status, message);
            assert.equal(state.frequency, '23404,2553191489');
            await dismissError(page);
            // A value it has room for calculates again.
            await calculate(page, '10', '10');
            state = await calculatorState(page);
            assert.equal(state.error, null);
            assert.equal(state.frequency, '11000');
        }));
});

describe('a module that does not load', () => {
    test('is said in the error box, and «Рассчитать» stays disabled', options, async () => {
        const context = await fixture.browser.createBrowserContext();
        try {
            const page = await context.newPage();
            await emulate(page, {});
            await page.setRequestInterception(true);
            page.on('request', (request) => (new URL(request.url()).pathname === '/tl494.wasm'
                ? request.respond({ status: 404, contentType: 'text/plain', body: 'no module here' })
                : request.continue()));
            await page.goto(fixture.server.url, { waitUntil: 'load' });
            await page.waitForFunction(() => document.getElementById('error-box').open, { timeout: 30000 })
                .catch(() => { throw new Error('the error box never opened for the missing module'); });
            const state = await calculatorState(page);
            assert.equal(state.error.caption, 'TL494');
            assert.match(state.error.text, /^Не удалось загрузить модуль расчёта: .*tl494\.wasm: 404/);
            assert.equal(await page.$eval(calculateButton, (button) => button.disabled), true);
        } finally {
            await context.close();
        }
    });
});
