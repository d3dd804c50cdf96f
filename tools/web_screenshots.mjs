// Takes the browser edition's screenshots in docs/ (web-*.png) in headless
// chromium: the calculator with a result on a phone (320 and 360 px wide) and
// on a desktop, light and dark, the error box, About and Help, the parts
// designer (RT for a CT given, the best pairs in push-pull mode, a value out
// of the recommended ranges), the dead-time section (the dividers for a duty
// in push-pull with a soft start, a divider with its spread) and the
// pictures (the calculator's timing diagram, the designer's chart); and the
// English page (web-en-*.png) in a browser whose language is English, on a
// phone and a desktop, light and dark, with its dialogs, designer, dead-time
// section and pictures.
//   node tools/web_screenshots.mjs [FOLDER]     (default docs; the site from build/web)
import { join } from 'node:path';

import {
    BrowserFixture, notBusy, retype, sourceDir,
} from '../tests/web/support/browser.mjs';

const folder = process.argv[2] ?? join(sourceDir, 'docs');
const phone = { width: 360, height: 740 };
const desktop = { width: 1280, height: 800 };

async function withResult(page) {
    const r = await page.evaluate(() => (document.documentElement.lang === 'en' ? '4.7' : '4,7'));
    await page.click('#calculator input[value="1"]');
    await retype(page, '#resistance', r);
    await retype(page, '#capacitance', '10');
    await page.click('#calculator button[type="submit"]');
    await notBusy(page);  // its picture in
    await page.evaluate(() => document.activeElement.blur());
}

// The designer asked with `fields` typed (the solve choice and push-pull
// clicked first), its answer scrolled to the middle of the view.
function designerWith({ solve = 'rt', pushPull = false, ...fields }) {
    return async (page) => {
        await page.click(`#designer input[value="${solve}"]`);
        if (pushPull) {
            await page.click('#designer input[name="pushPull"]');
        }
        for (const [selector, text] of Object.entries(fields)) {
            await retype(page, selector, text);
        }
        await page.click('#designer button[type="submit"]');
        await notBusy(page);  // its picture in
        await page.$eval('#designer .design-result', (result) => result.scrollIntoView({ block: 'center' }));
        await page.evaluate(() => document.activeElement.blur());
    };
}

// RT for 20 kHz and 1 nF; the best pairs for 10 kHz at each output,
// push-pull; CT for 400 kHz with 1k, both outside the recommended ranges.
const withPart = designerWith({ '#design-frequency': '20k', '#design-ct': '1n' });
const withPairs = designerWith({ solve: 'pairs', pushPull: true, '#design-frequency': '10кГц' });
const withWarnings = designerWith({ solve: 'ct', '#design-frequency': '400k', '#design-rt': '1k' });

// The dead-time section asked with the radios `choices` (name: value)
// clicked and `fields` typed, the end of its answer (its picture) at the
// bottom of the view.
function deadTimeWith(choices, fields) {
    return async (page) => {
        for (const [name, value] of Object.entries(choices)) {
            await page.click(`#deadtime input[name="${name}"][value="${value}"]`);
        }
        for (const [selector, text] of Object.entries(fields)) {
            await retype(page, selector, text);
        }
        await page.click('#deadtime button[type="submit"]');
        await notBusy(page);  // its picture in
        await page.$eval('#deadtime .design-result', (result) => result.scrollIntoView({ block: 'end' }));
        await page.evaluate(() => document.activeElement.blur());
    };
}

// 45 % at each output at 20 kHz in push-pull, settled within 50 ms; a
// divider of 10 kΩ and 2.2 kΩ at 20 kHz, its timing diagram.
const withDuty = deadTimeWith({ mode: 'pushPull', by: 'duty', soft: 'end' },
    { '#dt-frequency': '20k', '#dt-duty': '45', '#dt-end': '50m' });
const withDivider = deadTimeWith({ by: 'divider' },
    { '#dt-frequency': '20k', '#dt-r1': '10k', '#dt-r2': '2k2' });

// The calculator's timing diagram and the designer's chart, each in the
// middle of the view.
async function withTiming(page) {
    await withResult(page);
    await page.$eval('#calculator .picture', (picture) => picture.scrollIntoView({ block: 'center' }));
}
function withChart(asked) {
    return async (page) => {
        await asked(page);
        await page.$eval('#designer .picture', (picture) => picture.scrollIntoView({ block: 'center' }));
    };
}

const shots = [
    ['web-phone.png', { ...phone, scheme: 'light' }, withResult],
    ['web-phone-dark.png', { ...phone, scheme: 'dark' }, withResult],
    ['web-phone-320.png', { width: 320, height: 568, scheme: 'light', fullPage: true }, withResult],
    ['web-desktop.png', { ...desktop, scheme: 'light' }, withResult],
    ['web-desktop-dark.png', { ...desktop, scheme: 'dark' }, withResult],
    ['web-error.png', { ...phone, scheme: 'light' }, async (page) => {
        await withResult(page);
        await retype(page, '#resistance', '4.7 שלום\u202e');
        await page.click('#calculator button[type="submit"]');
    }],
    ['web-error-dark.png', { ...desktop, scheme: 'dark' }, async (page) => {
        await withResult(page);
        await retype(page, '#resistance', '0');
        await page.click('#calculator button[type="submit"]');
    }],
    ['web-about.png', { ...phone, scheme: 'light' }, (page) => page.click('[data-opens="about"]')],
    ['web-about-dark.png', { ...phone, scheme: 'dark' }, (page) => page.click('[data-opens="about"]')],
    ['web-help.png', { ...desktop, scheme: 'light' }, (page) => page.click('[data-opens="help"]')],
    ['web-help-dark.png', { ...phone, scheme: 'dark' }, (page) => page.click('[data-opens="help"]')],
    ['web-designer-phone.png', { ...phone, scheme: 'light' }, withPart],
    ['web-designer-phone-dark.png', { ...phone, scheme: 'dark' }, withPairs],
    ['web-designer-phone-320.png', { width: 320, height: 568, scheme: 'light', fullPage: true }, withPairs],
    ['web-designer-desktop.png', { ...desktop, scheme: 'light', fullPage: true }, withPairs],
    ['web-designer-desktop-dark.png', { ...desktop, scheme: 'dark', fullPage: true }, withWarnings],
    ['web-deadtime-phone.png', { ...phone, scheme: 'light' }, withDuty],
    ['web-deadtime-phone-dark.png', { ...phone, scheme: 'dark' }, withDivider],
    ['web-deadtime-phone-320.png', { width: 320, height: 568, scheme: 'light', fullPage: true }, withDuty],
    ['web-deadtime-desktop.png', { ...desktop, scheme: 'light' }, withDuty],
    ['web-deadtime-desktop-dark.png', { ...desktop, scheme: 'dark' }, withDuty],
    ['web-timing-phone.png', { ...phone, scheme: 'light' }, withTiming],
    ['web-timing-desktop-dark.png', { ...desktop, scheme: 'dark' }, withTiming],
    ['web-chart-phone-dark.png', { ...phone, scheme: 'dark' }, withChart(withPart)],
    ['web-chart-desktop.png', { ...desktop, scheme: 'light' }, withChart(withPairs)],
];
const en = { path: 'en.html', locale: 'en-US' };
const withEnglishPairs = designerWith({ solve: 'pairs', pushPull: true, '#design-frequency': '10k' });
shots.push(
    ['web-en-phone.png', { ...en, ...phone, scheme: 'light' }, withResult],
    ['web-en-phone-dark.png', { ...en, ...phone, scheme: 'dark' }, withResult],
    ['web-en-desktop.png', { ...en, ...desktop, scheme: 'light' }, withResult],
    ['web-en-desktop-dark.png', { ...en, ...desktop, scheme: 'dark' }, withResult],
    ['web-en-about.png', { ...en, ...phone, scheme: 'light' }, (page) => page.click('[data-opens="about"]')],
    ['web-en-help-dark.png', { ...en, ...desktop, scheme: 'dark' }, (page) => page.click('[data-opens="help"]')],
    ['web-en-designer-phone.png', { ...en, ...phone, scheme: 'light' }, withPart],
    ['web-en-designer-desktop-dark.png', { ...en, ...desktop, scheme: 'dark', fullPage: true }, withEnglishPairs],
    ['web-en-deadtime-phone-dark.png', { ...en, ...phone, scheme: 'dark' }, withDuty],
    ['web-en-deadtime-desktop.png', { ...en, ...desktop, scheme: 'light' }, withDivider],
    ['web-en-timing-desktop.png', { ...en, ...desktop, scheme: 'light' }, withTiming],
    ['web-en-chart-desktop-dark.png', { ...en, ...desktop, scheme: 'dark' }, withChart(withEnglishPairs)],
);

const fixture = new BrowserFixture();
await fixture.start();
try {
    for (const [name, options, reach] of shots) {
        await fixture.withPage(options, async (page) => {
            await reach(page);
            await page.screenshot({ path: join(folder, name), fullPage: options.fullPage ?? false });
            console.log(`screenshots: ${join(folder, name)}`);
        });
    }
} finally {
    await fixture.stop();
}
