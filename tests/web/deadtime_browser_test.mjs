// The dead-time section in headless chromium, on the Russian and the English
// page: the dead time and the maximum duty for a DTC voltage with RT and CT,
// DTC and the dividers for a duty in push-pull, soft start by its capacitor
// and by its end, messages on the field they are about, the keyboard alone
// and a 320 px phone. The figures expected are worked out by hand from the
// model (the ramp 3 V typical and 3.3 V at the limit, the offset 0.11 V, VREF
// 5 V: D = (V_DTC + 0.11 V) / V_T; soft start τ = CSS × R1‖R2, its begin
// τ ln((VREF − V_DTC) / (V_T − 0.11 V − V_DTC)), its end
// τ ln((VREF − V_DTC) / (0.01 V_T))), not taken from the program; the
// sentences around them are the engine's words.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import { answerState, BrowserFixture, retype, within, withMemoryThatCannotGrow } from './support/browser.mjs';

const fixture = new BrowserFixture();
before(() => fixture.start());
after(() => fixture.stop());

const options = { timeout: 60000 };
const submit = '#deadtime button[type="submit"]';
const minus = '\u2212';

// What the section shows (answerState in support/browser.mjs).
const sectionState = (page) => answerState(page, 'deadtime');

// Chooses `mode`, `timing`, `by` and `soft` (the values of those radios),
// types `fields` (by their names) and asks.
async function ask(page, { mode = 'single', timing = 'frequency', by = 'dtc', soft = 'none', ...fields }) {
    for (const [name, value] of Object.entries({ mode, timing, by, soft })) {
        await page.click(`#deadtime input[name="${name}"][value="${value}"]`);
    }
    for (const [name, text] of Object.entries(fields)) {
        await retype(page, `#deadtime input[name="${name}"]`, text);
    }
    await page.click(submit);
}

const note = {
    ru: 'Модель не учитывает время спада пилы и время переключения выходов: измеренный коэффициент '
        + 'заполнения ниже (по модели 48,2 % каждого выхода при DTC = 0 В, гарантировано 45 %).',
    en: "note: the model leaves out the ramp's fall time and the outputs' switching times; measured duty "
        + 'runs lower (48.2 % each output by the model at DTC = 0 V, 45 % guaranteed)',
};

describe('the dead time of a DTC voltage', () => {
    // RT 10 kΩ and CT 10 nF: f = 1.1 / (10 kΩ × 10 nF) = 11 kHz, T = 90.909 µs.
    // DTC 1 V: D = 1.11 / 3 = 37.00 % (33.6364 µs), 1.11 / 3.3 = 33.64 %
    // (30.5785 µs) at the limit; the duty 63.00 % and 66.36 %.
    test('DTC 1 В with RT 10к and CT 10н: 37,00 % typical, 33,64 % at the limit', options, () =>
        fixture.withPage({}, async (page) => {
            await ask(page, { timing: 'parts', rt: '10к', ct: '10н', dtc: '1' });
            const state = await sectionState(page);
            assert.deepEqual(state.lines, [
                'DTC = 1 В, однотактный режим, f = 11 кГц',
                'мёртвое время: 37,00 % периода типично, 33,64 % в пределе: 33,6364 мкс и 30,5785 мкс',
                'наибольший коэффициент заполнения: 63,00 % типично, 66,36 % в пределе',
                note.ru,
            ]);
            assert.equal(state.caption, null, 'no dividers for a voltage given');
            assert.equal(state.error, null);
            assert.equal(state.status, 'мёртвое время: 37,00 % периода типично, 33,64 % в пределе: '
                + '33,6364 мкс и 30,5785 мкс; наибольший коэффициент заполнения: 63,00 % типично, 66,36 % в пределе.');
            assert.equal(state.pictures.length, 1);
            assert.match(state.pictures[0], /^Временная диаграмма при DTC = 1 В, однотактный режим: .*90,91 мкс.*33,6 мкс \(37,00 % типично, 33,64 % в пределе\)/);
        }));

    test('in English: DTC 1 V at 11 kHz', options, () =>
        fixture.withPage({ path: 'en.html', locale: 'en-US' }, async (page) => {
            await ask(page, { dtc: '1V', frequency: '11k' });
            const state = await sectionState(page);
            assert.deepEqual(state.lines, [
                'DTC = 1 V, single-ended, f = 11 kHz',
                'dead time = 37.00 % of each period typical, 33.64 % at the limit: 33.6364 µs and 30.5785 µs',
                'max duty = 63.00 % typical, 66.36 % at the limit',
                note.en,
            ]);
            assert.match(state.pictures[0], /^Timing diagram at DTC = 1 V, single-ended: /);
        }));
});

describe('DTC and the dividers for a duty', () => {
    // Push-pull, 20 kHz at each output: the oscillator at 40 kHz. 45 % each
    // output at the limit: (1 − D) / 2 = 0.45, D = 0.1, V_DTC = 0.1 × 3.3 V −
    // 0.11 V = 220 mV; typical D = 0.33 / 3 = 11.00 % (2.75 µs of 25 µs), the
    // duty 44.50 %. E24: 5 V × 1.8 / (39 + 1.8) = 220.588 mV, +0.27 %;
    // 5 V × 1.1 / 25.1 = 219.124 mV, −0.40 %.
    const rows = {
        ru: [['1', '39 кОм', '1,8 кОм', '220,588 мВ', '+0,27 %'], ['2', '24 кОм', '1,1 кОм', '219,124 мВ', `${minus}0,40 %`]],
        en: [['1', '39 kΩ', '1.8 kΩ', '220.588 mV', '+0.27 %'], ['2', '24 kΩ', '1.1 kΩ', '219.124 mV', `${minus}0.40 %`]],
    };
    test('45 % each output in push-pull at 20 кГц: 220 мВ, 39 кОм and 1,8 кОм first', options, () =>
        fixture.withPage({}, async (page) => {
            await ask(page, { mode: 'pushPull', by: 'duty', frequency: '20кГц', duty: '45%' });
            const state = await sectionState(page);
            assert.deepEqual(state.lines, [
                'DTC для наибольшего коэффициента заполнения 45 % каждого выхода, двухтактный режим, f = 40 кГц: 220 мВ, по предельным значениям',
                'мёртвое время: 11,00 % периода типично, 10,00 % в пределе: 2,75 мкс и 2,5 мкс',
                'наибольший коэффициент заполнения каждого выхода: 44,50 % типично, 45,00 % в пределе',
                note.ru,
            ]);
            assert.equal(state.caption, 'Делители из E24 (R1 от VREF к DTC, R2 от DTC к общему проводу, всего 5 кОм … 50 кОм), лучшие первыми');
            assert.deepEqual(state.rows.slice(0, 2), rows.ru);
            assert.match(state.status, /; лучший делитель R1 39 кОм, R2 1,8 кОм: DTC 220,588 мВ, ошибка \+0,27 %\.$/);
            assert.match(state.pictures[0], /^Временная диаграмма при DTC = 220 мВ, двухтактный режим: .*Q1 и Q2 открываются по очереди/);
        }));

    test('in English, asked by the dead time: 2.5 µs at 40 kHz is the same 220 mV', options, () =>
        fixture.withPage({ path: 'en.html', locale: 'en-US' }, async (page) => {
            // 2.5 µs of 25 µs is D = 0.1 at the limit.
            await ask(page, { by: 'deadTime', frequency: '40k', deadTime: '2.5us' });
            const state = await sectionState(page);
            assert.equal(state.lines[0], 'DTC for a dead time of 2.5 µs, single-ended, f = 40 kHz: 220 mV, solved at the limit');
            assert.equal(state.lines[2], 'max duty = 89.00 % typical, 90.00 % at the limit');
            assert.deepEqual(state.rows.slice(0, 2), rows.en);
        }));
});

describe('soft start', () => {
    // R2 10 kΩ alone: V_DTC = 0; CSS 4.7 µF: τ = 47 ms; begins at
    // 47 ms × ln(5 / 2.89) = 25.7645 ms (47 ms × ln(5 / 3.19) = 21.1226 ms at
    // the limit), settles by 47 ms × ln(5 / 0.03) = 240.452 ms.
    test('CSS 4,7 мкФ beside R2 10 кОм alone', options, () =>
        fixture.withPage({}, async (page) => {
            await ask(page, { by: 'divider', soft: 'css', r1: '', r2: '10к', css: '4,7мк' });
            const state = await sectionState(page);
            assert.equal(state.lines[0], 'DTC = 0 В от R2 = 10 кОм ±1 % без R1 (0 В … 101 мВ с VREF ±5 %, током смещения и допуском), однотактный режим');
            assert.equal(state.lines[4], 'плавный пуск с CSS = 4,7 мкФ (τ = 47 мс): выходы начинают работать через '
                + '25,7645 мс типично (21,1226 мс в пределе); мёртвое время устанавливается за 240,452 мс');
        }));

    // 40 % single-ended at 20 kHz: V_DTC = 0.6 × 3.3 V − 0.11 V = 1.87 V; the
    // best divider 20 kΩ / 12 kΩ (1.875 V), R1‖R2 = 7.5 kΩ. Settled within
    // 100 ms: τ ln(3.125 / 0.03) ≥ 100 ms needs τ ≥ 21.52 ms, CSS ≥ 2.87 µF:
    // E12's 3.3 µF, τ = 24.75 ms, settled by 114.988 ms.
    test('settled within 100 мс for 40 %: CSS 3,3 мкФ of E12', options, () =>
        fixture.withPage({}, async (page) => {
            await ask(page, { by: 'duty', soft: 'end', frequency: '20k', duty: '40', softStart: '100мс' });
            const state = await sectionState(page);
            assert.equal(state.lines[3], 'плавный пуск за 100 мс: CSS = 3,3 мкФ из E12 (τ = 24,75 мс): выходы начинают '
                + 'работать через 27,8325 мс типично (21,4235 мс в пределе); мёртвое время устанавливается за 114,988 мс');
            assert.deepEqual(state.rows[0], ['1', '20 кОм', '12 кОм', '1,875 В', '+0,27 %']);
            assert.deepEqual(state.rows[1], ['', 'также 30 кОм / 18 кОм']);
        }));
});

describe('messages, on the field they are about', () => {
    const cases = [
        // what is asked, the message, the field marked and focused (none: the question as a whole)
        ['a voltage that is none', { dtc: 'abc' },
            'DTC: «\u2068abc\u2069» — не значение напряжения. Пишите как на схеме: 0.5, 0.5V, 500mV, 0,5В.', 'dt-dtc'],
        ['a duty above the least dead time', { by: 'duty', frequency: '', duty: '99' },
            'Коэффициент заполнения 99 % больше, чем даёт TL494: не более 96,6667 % (наименьшее мёртвое время, в пределе).',
            'dt-duty'],
        ['RT without CT', { timing: 'parts', by: 'divider', rt: '10k', ct: '', r1: '1k', r2: '2k' },
            'CT: введите значение.', 'dt-ct'],
        ['a dead time without a frequency, asked by RT and CT', { timing: 'parts', by: 'deadTime', rt: '', ct: '', deadTime: '2мкс' },
            'Для мёртвого времени нужна частота: введите f или RT и CT.', 'dt-rt'],
        ['a soft start beside a voltage', { soft: 'css', dtc: '0,5', css: '1мк' },
            'Для плавного пуска нужен делитель: введите R2 или задайте коэффициент заполнения или мёртвое время.', null],
    ];
    for (const [name, asked, message, field] of cases) {
        test(name, options, () =>
            fixture.withPage({}, async (page) => {
                await ask(page, { dtc: '1', frequency: '11k' });
                assert.equal((await sectionState(page)).pictures.length, 1);
                await ask(page, asked);
                const state = await sectionState(page);
                assert.equal(state.error, message);
                assert.equal(state.status, message);
                assert.deepEqual(state.invalid, field === null ? [] : [field]);
                if (field !== null) {
                    assert.equal(state.focused, field);
                }
                assert.deepEqual(state.lines, [], 'the last result is not left beside the message');
                assert.deepEqual(state.pictures, [], 'nor its picture');
                // Mended and asked again: the message goes.
                await ask(page, { timing: 'frequency', by: 'dtc', soft: 'none', dtc: '1', frequency: '11k' });
                const mended = await sectionState(page);
                assert.equal(mended.error, null);
                assert.deepEqual(mended.invalid, []);
                assert.equal(mended.lines[0], 'DTC = 1 В, однотактный режим, f = 11 кГц');
            }));
    }

    test('an answer the module has no memory for is said under the form, no field marked', options, () =>
        fixture.withPage({}, async (page) => {
            await withMemoryThatCannotGrow(page);
            // Longer than the field takes from the keyboard or a paste, as a
            // script may set it.
            await page.$eval('#dt-dtc', (input, length) => {
                input.value = '1'.repeat(length);
            }, 2 << 20);
            await page.click(submit);
            const state = await sectionState(page);
            const message = 'Не удалось выполнить расчёт: The calculation has no memory left for the text.';
            assert.equal(state.error, message);
            assert.equal(state.status, message);
            assert.deepEqual(state.invalid, []);
            assert.deepEqual(state.pictures, []);
        }));

    test('in English: a dead time longer than the period', options, () =>
        fixture.withPage({ path: 'en.html', locale: 'en-US' }, async (page) => {
            // 30 µs at 50 kHz, whose period is 20 µs.
            await ask(page, { by: 'deadTime', frequency: '50k', deadTime: '30u' });
            const state = await sectionState(page);
            assert.equal(state.error, "a dead time of 30 µs is longer than the oscillator's period, 20 µs");
            assert.deepEqual(state.invalid, ['dt-dead-time']);
        }));
});

describe('the fields of the choices made', () => {
    test('each choice shows its fields only, and a field hidden is not asked with', options, () =>
        fixture.withPage({}, async (page) => {
            assert.deepEqual((await sectionState(page)).shown, ['dt-frequency', 'dt-dtc']);
            await ask(page, { timing: 'parts', by: 'divider', soft: 'end', rt: '10k', ct: '10n', r1: '10k', r2: '10k', softStart: '50m' });
            assert.deepEqual((await sectionState(page)).shown, ['dt-rt', 'dt-ct', 'dt-r1', 'dt-r2', 'dt-end']);
            // f typed, then RT and CT chosen: the parts' 11 kHz, not the 20 kHz typed.
            await ask(page, { frequency: '20k', dtc: '1' });
            await ask(page, { timing: 'parts', rt: '10k', ct: '10n', dtc: '1' });
            assert.equal((await sectionState(page)).lines[0], 'DTC = 1 В, однотактный режим, f = 11 кГц');
            // And back: f of 20 kHz, RT and CT typed but hidden.
            await ask(page, { dtc: '1' });
            assert.equal((await sectionState(page)).lines[0], 'DTC = 1 В, однотактный режим, f = 20 кГц');
        }));
});

describe('the keyboard alone', () => {
    test('Tab to the section, arrows through its choices, values typed, Enter', options, () =>
        fixture.withPage({}, async (page) => {
            let presses = 0;
            while (await page.evaluate(() => document.activeElement?.name) !== 'mode') {
                assert.ok(++presses <= 40, 'Tab never reached the dead-time section\'s mode');
                await page.keyboard.press('Tab');
            }
            await page.keyboard.press('ArrowDown');  // push-pull
            await page.keyboard.press('Tab');  // the timing's choice
            await page.keyboard.press('Tab');  // f
            assert.equal((await sectionState(page)).focused, 'dt-frequency');
            await page.keyboard.type('20k');
            await page.keyboard.press('Tab');  // what is given
            await page.keyboard.press('ArrowDown');  // the divider
            await page.keyboard.press('ArrowDown');  // the duty
            await page.keyboard.press('Tab');
            assert.equal((await sectionState(page)).focused, 'dt-duty');
            await page.keyboard.type('45');
            await page.keyboard.press('Enter');
            const state = await sectionState(page);
            assert.equal(state.lines[0], 'DTC для наибольшего коэффициента заполнения 45 % каждого выхода, двухтактный режим, f = 40 кГц: 220 мВ, по предельным значениям');
        }));
});

describe('a 320 px phone', () => {
    test('the dividers and the timing diagram fit', options, () =>
        fixture.withPage({ width: 320, height: 568 }, async (page) => {
            await ask(page, { mode: 'pushPull', by: 'duty', soft: 'end', frequency: '20k', duty: '45', softStart: '50m' });
            await within(10000, page.waitForSelector('#deadtime .design-result svg'), 'the timing diagram');
            const sizes = await page.evaluate(() => {
                const panel = document.getElementById('deadtime').getBoundingClientRect();
                const table = document.querySelector('#deadtime table').getBoundingClientRect();
                const svg = document.querySelector('#deadtime svg').getBoundingClientRect();
                return { page: document.documentElement.scrollWidth, panel: panel.right, table: table.right, svg: svg.right };
            });
            assert.ok(sizes.page <= 320 && sizes.table <= sizes.panel && sizes.svg <= sizes.panel,
                `the answer runs out of the page: ${JSON.stringify(sizes)}`);
        }));
});
