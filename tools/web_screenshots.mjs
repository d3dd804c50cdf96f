// Takes the browser edition's screenshots in docs/ (web-*.png) in headless
// chromium: the calculator with a result on a phone (320 and 360 px wide) and
// on a desktop, light and dark, and the error box, About and Help.
//   node tools/web_screenshots.mjs [FOLDER]     (default docs; the site from build/web)
import { join } from 'node:path';

import {
    BrowserFixture, retype, sourceDir,
} from '../tests/web/support/browser.mjs';

const folder = process.argv[2] ?? join(sourceDir, 'docs');
const phone = { width: 360, height: 740 };
const desktop = { width: 1280, height: 800 };

async function withResult(page) {
    await page.click('#calculator input[value="1"]');
    await retype(page, '#resistance', '4,7');
    await retype(page, '#capacitance', '10');
    await page.click('#calculator button[type="submit"]');
    await page.evaluate(() => document.activeElement.blur());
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
];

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
