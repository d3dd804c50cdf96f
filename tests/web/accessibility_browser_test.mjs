// axe-core on the page in each language, in light and dark, on a phone and a
// desktop: the calculator with a result and its timing diagram, then each
// dialog open, then the designer with a part worked out (and its chart),
// with pairs and warnings, and with a message, then the dead-time section
// with its dividers, soft start and timing diagram, and with a message. Text
// contrast is among its rules (4.5 : 1); the pictures' own text is measured
// in picture_browser_test.mjs.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { after, before, describe, test } from 'node:test';

import { BrowserFixture, notBusy, retype } from './support/browser.mjs';

const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
const fixture = new BrowserFixture();
before(() => fixture.start());
after(() => fixture.stop());

// Runs axe on the document as it stands; its violations, one line each.
async function violations(page) {
    await notBusy(page);  // every answer and picture in
    // Evaluated through the debugging protocol: the page's policy allows no
    // script of any other origin, and needs to allow none.
    if (!(await page.evaluate(() => 'axe' in window))) {
        await page.evaluate(axeSource);
    }
    const results = await page.evaluate(() => window.axe.run(document, {
        runOnly: { type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa', 'best-practice'] },
    }));
    return results.violations.map((violation) =>
        `${violation.id}: ${violation.nodes.map((node) => `${node.target} ${node.failureSummary}`).join('; ')}`);
}

const states = [
    ['the calculator with a result', async () => {}],
    ['«О программе» open', (page) => page.click('[data-opens="about"]')],
    ['«Справка» open', (page) => page.click('[data-opens="help"]')],
    ['an error open', async (page) => {
        await retype(page, '#resistance', 'שלום\u202e');
        await page.click('#calculator button[type="submit"]');
    }],
    ['the designer with RT worked out', async (page) => {
        await retype(page, '#design-frequency', '20k');
        await retype(page, '#design-ct', '1n');
        await page.click('#designer button[type="submit"]');
    }],
    ['the designer with pairs in push-pull and a warning', async (page) => {
        await page.click('#designer input[value="pairs"]');
        await page.click('#designer input[name="pushPull"]');
        await retype(page, '#design-frequency', '200k');
        await page.click('#designer button[type="submit"]');
    }],
    ['the designer with a message', async (page) => {
        await retype(page, '#design-frequency', 'abc');
        await page.click('#designer button[type="submit"]');
    }],
    ['the dead-time section with dividers, a soft start and its timing diagram', async (page) => {
        await page.click('#deadtime input[name="mode"][value="pushPull"]');
        await page.click('#deadtime input[name="by"][value="duty"]');
        await page.click('#deadtime input[name="soft"][value="end"]');
        await retype(page, '#dt-frequency', '20k');
        await retype(page, '#dt-duty', '45');
        await retype(page, '#dt-end', '50m');
        await page.click('#deadtime button[type="submit"]');
    }],
    ['the dead-time section with a message', async (page) => {
        await page.click('#deadtime input[name="by"][value="dtc"]');
        await retype(page, '#dt-dtc', 'abc');
        await page.click('#deadtime button[type="submit"]');
    }],
];

// Each language's page, in each scheme and size.
const views = [['the Russian page', ''], ['the English page', 'en.html']].flatMap(([name, path]) =>
    ['light', 'dark'].flatMap((scheme) => [[360, 740], [1280, 800]].map(([width, height]) =>
        ({ name, path, scheme, width, height }))));
for (const { name, path, scheme, width, height } of views) {
    describe(`${name}, ${scheme}, ${width}×${height}`, () => {
        test('no violation', { timeout: 90000 }, () =>
            fixture.withPage({ path, scheme, width, height }, async (page) => {
                const background = await page.evaluate(() => getComputedStyle(document.body).backgroundColor);
                assert.equal(background, scheme === 'dark' ? 'rgb(22, 24, 28)' : 'rgb(243, 244, 246)',
                    'the colour scheme is the one asked for');
                await page.click('#calculator input[value="1"]');
                await retype(page, '#resistance', '4,7');
                await retype(page, '#capacitance', '10');
                await page.click('#calculator button[type="submit"]');
                for (const [state, reach] of states) {
                    await reach(page);
                    assert.deepEqual(await violations(page), [], state);
                    await page.keyboard.press('Escape');
                }
            }));
    });
}
