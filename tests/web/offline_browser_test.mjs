// A second visit with the server stopped: the service worker's files open the
// page and it calculates; the manifest names the icon.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import {
    calculatorState, emulate, launchBrowser, retype, startServer, waitForReady, watchFaults, within,
} from './support/browser.mjs';

let server;
let browser;
before(async () => {
    server = await startServer();
    browser = await launchBrowser();
});
after(async () => {
    await browser?.close();
    await server?.stop();
});

async function calculateOn(page) {
    await waitForReady(page);
    await page.click('#calculator input[value="1"]');
    await retype(page, '#resistance', '4,7');
    await retype(page, '#capacitance', '10');
    await page.click('#calculator button[type="submit"]');
    assert.equal((await calculatorState(page)).frequency, '23404,2553191489');
}

test('after the first visit the page works with the server stopped', { timeout: 90000 }, async () => {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    const origin = new URL(server.url).origin;
    await emulate(page);
    await page.goto(server.url, { waitUntil: 'load' });
    await waitForReady(page);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 30000 })
        .catch(() => { throw new Error('the service worker never took control of the page'); });
    const manifest = await page.evaluate(async () => {
        const link = document.querySelector('link[rel="manifest"]');
        return (await fetch(link.href)).json();
    });
    assert.ok(manifest.icons.some((icon) => icon.src === 'tl494.svg' && icon.sizes === 'any'));
    assert.equal(manifest.start_url, './');
    await server.stop();
    await within(5000, fetch(server.url).then(() => { throw new Error('the server still answers'); },
        () => undefined), 'the stopped server to refuse');

    // The same tab reloaded, then a new one.
    const reloadFaults = watchFaults(page, origin);
    await page.reload({ waitUntil: 'load' });
    await calculateOn(page);
    assert.deepEqual(reloadFaults, []);
    const again = await context.newPage();
    const faults = watchFaults(again, origin);
    await emulate(again);
    await again.goto(server.url, { waitUntil: 'load' });
    await calculateOn(again);
    assert.deepEqual(faults, []);
    await context.close();
});
