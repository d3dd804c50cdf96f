// The page in each language, in chromium and (TL494_BROWSER=firefox)
// firefox-esr: the English page's texts and its manifest, which language a
// visit gets (the address, a choice remembered, the browser's languages) and
// the switch that makes a choice, the calculator and the designer answering in the page's
// language, the messages of the page's own in it, and the decimal separator
// following the browser's language whatever the page's. The texts expected
// are written out here as a reader of each page reads them.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import {
    BrowserFixture, calculatorState, emulate, retype, settled, waitForReady, withMemoryThatCannotGrow, within,
} from './support/browser.mjs';

const fixture = new BrowserFixture();
before(() => fixture.start());
after(() => fixture.stop());

const options = { timeout: 90000 };
const english = 'en.html';
const minus = '\u2212';
const invalid = (text) => `'\u2068${text}\u2069' is not a valid floating point value.`;

// The texts of the page as they stand: its language, title and description,
// the text of each element matched (its attribute where one is named).
function textsOf(page, selectors) {
    return page.evaluate((wanted) => Object.fromEntries(wanted.map(([selector, attribute]) => {
        const element = document.querySelector(selector);
        const text = element === null ? null
            : attribute ? element.getAttribute(attribute) : element.textContent.trim();
        return [`${selector}${attribute ? ` @${attribute}` : ''}`, text];
    })), selectors);
}

// Selector (and attribute) → the English page's text.
const englishTexts = [
    ['html', 'lang', 'en'],
    ['title', null, 'TL494'],
    ['meta[name="description"]', 'content',
        'A program for calculating the frequency of the pulses at the outputs of a TL494 chip.'],
    ['.menu', 'aria-label', 'Menu'],
    ['[data-opens="about"]', null, 'About'],
    ['[data-opens="help"]', null, 'Help'],
    ['#calculator-title', null, 'Frequency'],
    ['#calculator legend', null, 'Settings'],
    ['.units-mark', null, 'C:'],
    ['#calculator label.choice:nth-of-type(1)', null, 'Microfarads'],
    ['#calculator label.choice:nth-of-type(2)', null, 'Nanofarads'],
    ['#calculator label.choice:nth-of-type(3)', null, 'Picofarads'],
    ['#calculator fieldset:nth-of-type(2) legend', null, 'Enter the values'],
    ['#resistance-unit', null, 'kΩ'],
    ['#capacitance-unit', null, 'µF'],
    ['#calculator button[type="submit"]', null, 'Calculate'],
    ['#calculator fieldset:nth-of-type(3) legend', null, 'Result'],
    ['#frequency-unit', null, 'Hz'],
    ['#designer-title', null, 'Choosing RT and CT'],
    ['#designer legend', null, 'Find'],
    ['#designer fieldset:nth-of-type(2) legend', null, 'Given'],
    ['#design-frequency-unit', null, 'Hz'],
    ['#design-ct-unit', null, 'F'],
    ['#design-rt-unit', null, 'Ω'],
    ['#design-hint', null, 'As on a schematic: 20k, 20kHz, 4k7, 2R2, 10n, 4n7, 0.1u.'],
    ['label[for="design-rt-series"]', null, 'RT series'],
    ['label[for="design-ct-series"]', null, 'CT series'],
    ['#designer button[type="submit"]', null, 'Find values'],
    ['#error-box summary', null, 'Details'],
    ['#error-box textarea', 'aria-label', 'The whole message'],
    ['#about-title', null, 'About'],
    ['#about-description', null, 'Description'],
    ['#help-title', null, 'Help'],
    ['#help-what', null, 'What is it?'],
    ['#help-contacts', null, 'Contacts'],
];

describe('the English page', () => {
    test('its texts are English', options, () =>
        fixture.withPage({ path: english, locale: 'en-US' }, async (page) => {
            const shown = await textsOf(page, englishTexts.map(([selector, attribute]) => [selector, attribute]));
            const expected = Object.fromEntries(englishTexts.map(([selector, attribute, text]) =>
                [`${selector}${attribute ? ` @${attribute}` : ''}`, text]));
            assert.deepEqual(shown, expected);
            const choices = await page.$$eval('#designer label.choice', (labels) =>
                labels.map((label) => label.textContent.trim()));
            assert.deepEqual(choices, ['RT for a given CT', 'CT for a given RT', 'Pairs of RT and CT',
                'Push-pull mode: f is the frequency of each output']);
        }));

    test('no Russian is left on it but the switch to the Russian page', options, () =>
        fixture.withPage({ path: english, locale: 'en-US' }, async (page) => {
            const russian = await page.evaluate(() => {
                const cyrillic = /[\u0400-\u04ff]/;
                const found = [];
                for (const element of document.querySelectorAll('*')) {
                    if (element.closest('[lang="ru"]') !== null) {
                        continue;
                    }
                    for (const node of element.childNodes) {
                        if (node.nodeType === Node.TEXT_NODE && cyrillic.test(node.textContent)) {
                            found.push(node.textContent.trim());
                        }
                    }
                    for (const attribute of element.attributes) {
                        if (cyrillic.test(attribute.value)) {
                            found.push(`${attribute.name}="${attribute.value}"`);
                        }
                    }
                }
                return found;
            });
            assert.deepEqual(russian, []);
        }));

    // The dialog's heading, then each group's title and lines.
    const dialogs = [
        ['about', ['About', 'Description', 'Version: 0.1', 'Released: 28 March 2009', 'Developer: Rovten',
            'Close']],
        ['help', ['Help', 'What is it?',
            'A program for calculating the frequency of the pulses at the outputs of a TL494 chip.',
            'Numbers',
            'Numbers are read and written with the decimal separator of your browser\'s language (a point for English, a comma for Russian), whichever language this page is in.',
            'Contacts', 'ICQ: 123456789', 'e-mail: author@example.com', 'Close']],
    ];
    for (const [id, lines] of dialogs) {
        test(`${id} in English`, options, () =>
            fixture.withPage({ path: english, locale: 'en-US' }, async (page) => {
                await page.click(`[data-opens="${id}"]`);
                const shown = await page.$eval(`#${id}`, (dialog) => ({
                    open: dialog.open,
                    lines: [...dialog.querySelectorAll('h2, h3, p, button')].map((element) => element.textContent),
                    focused: document.activeElement.textContent,
                }));
                assert.deepEqual(shown, { open: true, lines, focused: 'Close' });
            }));
    }

    // Each page's manifest: its language, its name and where it starts; an
    // app installed from it opens in its language whatever the browser
    // prefers (the page is opened in a browser that prefers the other).
    const manifests = [
        ['index.html', 'en-US', { lang: 'ru', name: 'TL494 — расчёт частоты', start_url: 'index.html', short_name: 'TL494' }],
        [english, 'ru-RU', { lang: 'en', name: 'TL494 — frequency calculator', start_url: 'en.html', short_name: 'TL494' }],
    ];
    for (const [path, locale, expected] of manifests) {
        test(`the manifest of the ${expected.lang} page`, options, () =>
            fixture.withPage({ path, locale }, async (page) => {
                const manifest = await page.evaluate(async () =>
                    (await fetch(document.querySelector('link[rel="manifest"]').href)).json());
                assert.deepEqual(
                    { lang: manifest.lang, name: manifest.name, start_url: manifest.start_url, short_name: manifest.short_name },
                    expected);
                assert.ok(manifest.icons.some((icon) => icon.src === 'tl494.svg'));
                await settled(page, 'the page with the manifest');
                await page.goto(new URL(manifest.start_url, page.url()).href, { waitUntil: 'load' });
                await waitForReady(page);
                assert.equal(await page.evaluate(() => document.documentElement.lang), expected.lang,
                    'the app opens in its language');
                await settled(page, 'the page the app opens');
            }));
    }
});

// What the page records of each document the tab shows, before any script
// of the page's runs, in the tab's sessionStorage (which outlives a
// navigation in the same tab): each paint with text or images (Paint
// Timing's first-contentful-paint) and each layout shift not caused by
// input (Layout Instability, which chromium has and Firefox has not), with
// the address of the document it happened in.
function recordPaints(page) {
    return page.evaluateOnNewDocument(() => {
        const record = (entry) => {
            const seen = JSON.parse(sessionStorage.getItem('tl494-test-paints') ?? '[]');
            seen.push(entry);
            sessionStorage.setItem('tl494-test-paints', JSON.stringify(seen));
        };
        new PerformanceObserver((list) => {
            for (const entry of list.getEntries()) {
                if (entry.name === 'first-contentful-paint') {
                    record({ address: location.href, what: entry.name });
                }
            }
        }).observe({ type: 'paint', buffered: true });
        if (PerformanceObserver.supportedEntryTypes.includes('layout-shift')) {
            new PerformanceObserver((list) => {
                for (const entry of list.getEntries()) {
                    if (!entry.hadRecentInput) {
                        // What moved, from where to where, to find out why.
                        const moved = (entry.sources ?? []).map(({ node, previousRect: a, currentRect: b }) => {
                            const name = node instanceof Element
                                ? `${node.localName}${node.id ? `#${node.id}` : ''}${node.className ? `.${node.className}` : ''}`
                                : node?.nodeName ?? '?';
                            return `${name} ${a.y}→${b.y} (${a.height}→${b.height} high)`;
                        });
                        record({ address: location.href, what: `layout shift ${entry.value}: ${moved.join(', ')}` });
                    }
                }
            }).observe({ type: 'layout-shift', buffered: true });
        }
    });
}

// A browser that refuses the page any storage, as one with cookies and site
// data blocked does: reading localStorage throws.
function refuseStorage(page) {
    return page.evaluateOnNewDocument(() => {
        Object.defineProperty(window, 'localStorage', {
            configurable: true,
            get() {
                throw new DOMException('The operation is insecure.', 'SecurityError');
            },
        });
    });
}

// Opens `address` (in the site) in the tab and waits for the page it ends
// on to be ready; where it ended (in the site), its language, and what was
// drawn meanwhile in any other document than that one, or shifted in it.
async function visit(page, address) {
    await page.evaluate(() => {
        try {
            sessionStorage.removeItem('tl494-test-paints');
        } catch {
            // about:blank, before the first visit: nothing recorded
        }
    });
    await page.goto(fixture.server.url + address, { waitUntil: 'load' });
    await waitForReady(page);
    await within(30000, page.waitForFunction(() => document.readyState === 'complete', { timeout: 0 }),
        `the page that ${address || 'the folder'} led to to load`);
    const { lang, seen } = await page.evaluate(() => ({
        lang: document.documentElement.lang,
        seen: JSON.parse(sessionStorage.getItem('tl494-test-paints') ?? '[]'),
    }));
    const here = page.url();
    return {
        at: here.slice(fixture.server.url.length),
        lang,
        flashes: seen.filter((entry) => entry.address !== here || entry.what.startsWith('layout shift'))
            .map((entry) => `${entry.what} at ${entry.address.slice(fixture.server.url.length) || './'}`),
    };
}

describe('which language', () => {
    // The browser's languages, whether it lets the page store anything, and
    // the visits, one after another in one new tab: the address opened, the
    // address it ends at and the page's language there. The first visit is
    // a first one (nothing stored, no service worker); the service worker
    // installed then may answer the next ones.
    const cases = [
        ['a browser that prefers Russian gets the Russian page at the folder', 'ru-RU', true, [
            ['', '', 'ru'],
        ]],
        ['a browser that prefers English goes on to the English page', 'en-US', true, [
            ['', 'en.html', 'en'],
        ]],
        ['Russian listed before English', 'de-DE,ru,en-GB', true, [
            ['', '', 'ru'],
        ]],
        ['English listed before Russian', 'fr-CH,en-GB,ru', true, [
            ['', 'en.html', 'en'],
        ]],
        ['English when the browser has neither', 'de-DE,fr', true, [
            ['', 'en.html', 'en'],
        ]],
        ['?lang=en beats the browser\'s Russian, and is remembered over it', 'ru-RU', true, [
            ['?lang=en', 'en.html?lang=en', 'en'],
            ['', 'en.html', 'en'],
            ['#top', 'en.html#top', 'en'],
        ]],
        ['?lang=ru beats the browser\'s English, and is remembered over it', 'en-US', true, [
            ['en.html?lang=ru', '?lang=ru', 'ru'],
            ['', '', 'ru'],
        ]],
        ['?lang beats a choice remembered, which it replaces', 'de-DE,fr', true, [
            ['?lang=ru', '?lang=ru', 'ru'],
            ['', '', 'ru'],
            ['?lang=en', 'en.html?lang=en', 'en'],
            ['', 'en.html', 'en'],
            ['index.html?lang=ru#top', 'index.html?lang=ru#top', 'ru'],
            ['', '', 'ru'],
        ]],
        ['the rest of the query and the fragment go along', 'ru-RU', true, [
            ['?r=4,7&lang=en&c=10#designer', 'en.html?r=4,7&lang=en&c=10#designer', 'en'],
        ]],
        ['the rest of the query and the fragment go along by the browser\'s language too', 'en-US', true, [
            ['?r=4,7#designer', 'en.html?r=4,7#designer', 'en'],
        ]],
        ['a page named by its file is its language, and is not remembered', 'en-US', true, [
            ['index.html', 'index.html', 'ru'],
            ['', 'en.html', 'en'],
            ['index.html#top', 'index.html#top', 'ru'],
        ]],
        ['the English page named by its file, in a browser that prefers Russian', 'ru-RU', true, [
            ['en.html', 'en.html', 'en'],
            ['', '', 'ru'],
        ]],
        ['a ?lang of no language of the page is no choice', 'en-US', true, [
            ['?lang=de', 'en.html?lang=de', 'en'],
            ['en.html?lang=', 'en.html?lang=', 'en'],
            ['index.html?lang=EN', 'index.html?lang=EN', 'ru'],
        ]],
        ['storage refused: ?lang still chooses, nothing is remembered, and the page works', 'ru-RU', false, [
            ['?lang=en', 'en.html?lang=en', 'en'],
            ['', '', 'ru'],
            ['en.html?lang=ru', '?lang=ru', 'ru'],
        ]],
    ];
    for (const [name, locale, storage, visits] of cases) {
        test(`${name} (${locale})`, options, () =>
            fixture.withPage({
                locale,
                path: null,
                prepare: async (page) => {
                    await recordPaints(page);
                    if (!storage) {
                        await refuseStorage(page);
                    }
                },
            }, async (page) => {
                for (const [address, at, lang] of visits) {
                    await settled(page, 'the page before');
                    assert.deepEqual(await visit(page, address), { at, lang, flashes: [] },
                        `${address || 'the folder'} in a browser that prefers ${locale}`);
                }
                await settled(page, 'the last page');
            }));
    }
});

describe('the switch RU / EN in the bar', () => {
    // What the switch shows: its name, and each link's name, language and
    // whether it is the page's own.
    const switchOf = (page) => page.$eval('.bar nav.languages', (nav) => ({
        name: nav.getAttribute('aria-label'),
        links: [...nav.querySelectorAll('a')].map((a) => ({
            name: a.textContent,
            shown: a.firstChild.textContent,
            lang: a.lang,
            current: a.getAttribute('aria-current'),
        })),
    }));
    const links = (current) => [
        { name: 'RU, Русский', shown: 'RU', lang: 'ru', current: current === 'ru' ? 'page' : null },
        { name: 'EN, English', shown: 'EN', lang: 'en', current: current === 'en' ? 'page' : null },
    ];
    const names = { ru: 'Язык', en: 'Language' };

    // The browser's language, the page it starts on, how the other
    // language is chosen, where that leads, and where the folder's address
    // then leads: against the browser's language, the choice remembered.
    const cases = [
        ['en-US', 'en.html', 'click', 'RU', '?lang=ru', 'ru', ''],
        ['en-US', 'en.html', 'keyboard', 'RU', '?lang=ru', 'ru', ''],
        ['ru-RU', '', 'click', 'EN', 'en.html?lang=en', 'en', 'en.html'],
        ['ru-RU', '', 'keyboard', 'EN', 'en.html?lang=en', 'en', 'en.html'],
    ];
    for (const [locale, start, way, choice, arrives, lang, folder] of cases) {
        test(`${choice} by ${way} from ${start || 'the folder'} in a browser that prefers ${locale}`, options, () =>
            fixture.withPage({ locale, path: start, prepare: recordPaints }, async (page) => {
                const before = lang === 'ru' ? 'en' : 'ru';
                assert.deepEqual(await switchOf(page), { name: names[before], links: links(before) });
                const link = `.bar nav.languages a[lang="${lang}"]`;
                await settled(page, 'the page with the switch');
                const arrived = page.waitForNavigation({ waitUntil: 'load' });
                if (way === 'click') {
                    await page.click(link);
                } else {
                    // Shift+Tab from the menu's first item goes back
                    // through EN, then RU: the switch comes before the menu.
                    await page.focus('[data-opens="about"]');
                    for (const each of ['en', 'ru']) {
                        await page.keyboard.down('Shift');
                        await page.keyboard.press('Tab');
                        await page.keyboard.up('Shift');
                        assert.equal(await page.evaluate(() => document.activeElement.lang), each, 'Shift+Tab');
                        if (each === lang) {
                            break;
                        }
                    }
                    await page.keyboard.press('Enter');
                }
                await within(30000, arrived, `the page after ${choice} (${way})`);
                await waitForReady(page);
                assert.equal(page.url(), fixture.server.url + arrives);
                assert.equal(await page.evaluate(() => document.documentElement.lang), lang);
                assert.deepEqual(await switchOf(page), { name: names[lang], links: links(lang) });
                await settled(page, 'the page chosen');
                assert.deepEqual(await visit(page, ''), { at: folder, lang, flashes: [] },
                    'the folder\'s address after the choice');
                await settled(page, 'the last page');
            }));
    }
});

describe('the calculator on the English page', () => {
    test('nanofarads, 4.7 and 10 give F; the status line says it in English', options, () =>
        fixture.withPage({ path: english, locale: 'en-US' }, async (page) => {
            await page.click('#calculator input[name="unit"][value="1"]');
            assert.equal((await calculatorState(page)).unitLabel, 'nF');
            await page.click('#calculator input[name="unit"][value="2"]');
            assert.equal((await calculatorState(page)).unitLabel, 'pF');
            await page.click('#calculator input[name="unit"][value="1"]');
            await retype(page, '#resistance', '4.7');
            await retype(page, '#capacitance', '10');
            await page.click('#calculator button[type="submit"]');
            const state = await calculatorState(page);
            assert.equal(state.frequency, '23404.2553191489');
            assert.equal(state.status, 'F = 23404.2553191489 Hz');
        }));

    test('an error box, and back to «Calculate»', options, () =>
        fixture.withPage({ path: english, locale: 'en-US' }, async (page) => {
            await page.click('#calculator input[name="unit"][value="0"]');
            await retype(page, '#resistance', '0');
            await retype(page, '#capacitance', '1');
            await page.click('#calculator button[type="submit"]');
            let state = await calculatorState(page);
            assert.deepEqual(state.error, { caption: 'TL494', text: 'Floating point division by zero.', modal: true });
            await page.click('#error-box [data-closes]');
            await page.waitForFunction(() => !document.getElementById('error-box').open, { timeout: 15000 })
                .catch(() => { throw new Error('the error box did not close on OK'); });
            state = await calculatorState(page);
            assert.equal(state.focused, 'Calculate');
        }));

    test('a calculation that fails in the page is said in English', options, () =>
        fixture.withPage({ path: english, locale: 'en-US' }, async (page) => {
            await withMemoryThatCannotGrow(page);
            await page.click('#calculator input[name="unit"][value="1"]');
            await page.$eval('#resistance', (input) => {
                input.value = '1'.repeat(2 << 20);
            });
            await retype(page, '#capacitance', '10');
            await page.click('#calculator button[type="submit"]');
            const message = 'Could not calculate: The calculation has no memory left for the text.';
            const state = await calculatorState(page);
            assert.deepEqual(state.error, { caption: 'TL494', text: message, modal: true });
            assert.equal(state.status, message);
        }));
});

describe('the decimal separator follows the browser\'s language, whatever the page\'s', () => {
    // The page, the browser's language, what is typed as R, what is refused,
    // and F.
    const cases = [
        [english, 'ru-RU', '4,7', '4.7', '23404,2553191489'],
        [english, 'en-US', '4.7', '4,7', '23404.2553191489'],
        ['index.html', 'en-US', '4.7', '4,7', '23404.2553191489'],
        ['', 'ru-RU', '4,7', '4.7', '23404,2553191489'],
    ];
    for (const [path, locale, good, bad, result] of cases) {
        test(`${path || 'the Russian page'} in ${locale}: ${good} calculates, ${bad} is refused`, options, () =>
            fixture.withPage({ path, locale }, async (page) => {
                await page.click('#calculator input[name="unit"][value="1"]');
                await retype(page, '#resistance', good);
                await retype(page, '#capacitance', '10');
                await page.click('#calculator button[type="submit"]');
                assert.equal((await calculatorState(page)).frequency, result);
                await retype(page, '#resistance', bad);
                await page.click('#calculator button[type="submit"]');
                assert.equal((await calculatorState(page)).error?.text, invalid(bad));
            }));
    }

    test('a change of the browser\'s language changes the separator, not the page\'s language', options, () =>
        fixture.withPage({ path: english, locale: 'ru-RU' }, async (page) => {
            await emulate(page, { locale: 'en-US' });
            await page.evaluate(() => window.dispatchEvent(new Event('languagechange')));
            await page.click('#calculator input[name="unit"][value="1"]');
            await retype(page, '#resistance', '4.7');
            await retype(page, '#capacitance', '10');
            await page.click('#calculator button[type="submit"]');
            const state = await calculatorState(page);
            assert.equal(state.frequency, '23404.2553191489');
            assert.equal(state.status, 'F = 23404.2553191489 Hz');
        }));
});

// What the designer shows: its lines, caption, rows, warnings and message.
function designerState(page) {
    return page.evaluate(() => {
        const section = document.getElementById('designer');
        const result = section.querySelector('.design-result');
        const error = section.querySelector('.design-error');
        return {
            lines: result.hidden ? [] : [...result.querySelectorAll(':scope > p')].map((p) => p.textContent),
            caption: result.querySelector('caption')?.textContent ?? null,
            head: [...result.querySelectorAll('thead th')].map((cell) => cell.textContent),
            rows: [...result.querySelectorAll('tbody tr:not(.also)')].map((row) =>
                [...row.children].map((cell) => cell.textContent)),
            warnings: [...result.querySelectorAll('.warnings li')].map((item) => item.textContent),
            error: error.hidden ? null : error.textContent,
            invalid: [...section.querySelectorAll('[aria-invalid="true"]')].map((input) => input.id),
            status: document.getElementById('status').textContent,
        };
    });
}

async function design(page, { solve, frequency, given = null, pushPull = false }) {
    await page.click(`#designer input[name="solve"][value="${solve}"]`);
    if (pushPull) {
        await page.click('#designer input[name="pushPull"]');
    }
    await retype(page, '#design-frequency', frequency);
    if (given !== null) {
        await retype(page, solve === 'rt' ? '#design-ct' : '#design-rt', given);
    }
    await page.click('#designer button[type="submit"]');
}

describe('the designer on the English page', () => {
    // Worked out by hand: 1.1 / (20 kHz × 1 nF) = 55 kΩ; E24 has 51 and 56:
    // 21.5686 kHz (+7.84 %) and 19.6429 kHz (−1.79 %).
    test('RT for 20 kHz with CT = 1 nF, in English', options, () =>
        fixture.withPage({ path: english, locale: 'en-US' }, async (page) => {
            await design(page, { solve: 'rt', frequency: '20k', given: '1n' });
            assert.deepEqual(await designerState(page), {
                lines: ['Oscillator f = 20 kHz, CT = 1 nF', 'Exact value: RT = 55 kΩ'],
                caption: 'Nearest values of E24',
                head: ['E24', 'RT', 'f', 'Error'],
                rows: [['Below', '51 kΩ', '21.5686 kHz', '+7.84 %'], ['Above', '56 kΩ', '19.6429 kHz', `${minus}1.79 %`]],
                warnings: [],
                error: null,
                invalid: [],
                status: `RT = 55 kΩ; E24: below 51 kΩ: 21.5686 kHz, error +7.84 %; above 56 kΩ: 19.6429 kHz, error ${minus}1.79 %.`,
            });
        }));

    // 1.1 / (20 kHz × 4.7 kΩ) = 11.7021 nF; E12 has 10 and 12.
    test('with the browser in Russian a comma is the point, and the answer has it', options, () =>
        fixture.withPage({ path: english, locale: 'ru-RU' }, async (page) => {
            await design(page, { solve: 'ct', frequency: '20k', given: '4,7k' });
            const state = await designerState(page);
            assert.deepEqual(state.lines, ['Oscillator f = 20 kHz, RT = 4,7 kΩ',
                'Exact value: CT = 11,7021 nF (11,7021276595745 nF)']);
            assert.deepEqual(state.rows.map((row) => row[1]), ['10 nF', '12 nF']);
        }));

    test('a Russian unit is no value on the English page, and the field is marked', options, () =>
        fixture.withPage({ path: english, locale: 'ru-RU' }, async (page) => {
            await design(page, { solve: 'ct', frequency: '20кГц', given: '4k7' });
            const state = await designerState(page);
            assert.match(state.error, /^Frequency: '\u206820кГц\u2069' is not a frequency such as 20k, 20kHz/);
            assert.deepEqual(state.invalid, ['design-frequency']);
            assert.equal(state.status, state.error);
        }));

    // Push-pull at 200 kHz each output: the oscillator at 400 kHz, beyond the
    // recommended 300 kHz.
    test('the best pairs in push-pull mode, with a warning, in English', options, () =>
        fixture.withPage({ path: english, locale: 'en-US' }, async (page) => {
            await design(page, { solve: 'pairs', frequency: '200k', pushPull: true });
            const state = await designerState(page);
            assert.deepEqual(state.lines, ['Oscillator f = 400 kHz, each output 200 kHz']);
            assert.equal(state.caption, 'Best pairs: RT from E24, CT from E12, inside the recommended ranges');
            assert.deepEqual(state.head, ['No.', 'RT', 'CT', 'f', 'Error']);
            assert.ok(state.rows.length > 0);
            assert.match(state.warnings[0], /^Warning: the oscillator's frequency f = 400 kHz is outside the recommended 1 kHz to 300 kHz/);
            assert.match(state.status, /^Best pair: .*\. Pairs in all: \d+\.$/);
        }));
});
