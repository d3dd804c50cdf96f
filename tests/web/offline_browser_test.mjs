// Visits with the server stopped: after the first visit the service worker's
// files open the page in each language at each of its addresses, the
// folder's address going on to the language chosen, and it calculates, while
// another address in its folder is left to the server; the whole engine
// (the dead-time section and the pictures), which a first visit that only
// looks does not load, kept from the next visit on, or by an update; two
// copies of the site in two folders of one origin keep their own files, and a
// new build of one replaces its own files, all fetched afresh, and only its
// own. The manifest names the icon.
import assert from 'node:assert/strict';
import { createHash } from 'node:crypto';
import { cpSync, readdirSync, readFileSync, rmSync, statSync, utimesSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, test } from 'node:test';

import {
    calculatorState, emulate, launchBrowser, makeTempFolder, retype, siteDir, startServer,
    waitForReady, watchFaults, within,
} from './support/browser.mjs';

let browser;
before(async () => {
    browser = await launchBrowser();
});
after(async () => {
    await browser?.close();
});

// A folder holding a copy of the built site in each of `names`, and a page
// of its own at its root, outside every copy.
function siteCopies(names) {
    const folder = makeTempFolder('tl494-offline');
    writeFileSync(join(folder, 'index.html'), '<!doctype html>\n<title>Copies of the site</title>\n');
    for (const name of names) {
        cpSync(siteDir, join(folder, name), { recursive: true });
    }
    return folder;
}

// Makes the copy in `copy` a build of its own, as the build lays one out:
// `mark` added to its style sheet, and so another version in its service
// worker. With `keepDate` the style sheet keeps its date, as a copy that
// keeps the files' dates leaves it, so that only a fetch past the browser's
// HTTP cache gets the new one.
function rebuild(copy, mark, { keepDate = false } = {}) {
    const style = join(copy, 'style.css');
    const { atime, mtime } = statSync(style);
    writeFileSync(style, `${readFileSync(style, 'utf8')}/* ${mark} */\n`);
    if (keepDate) {
        utimesSync(style, atime, mtime);
    }
    const worker = join(copy, 'sw.js');
    const script = readFileSync(worker, 'utf8');
    const version = createHash('sha256').update(mark).digest('hex').slice(0, 16);
    const rebuilt = script.replace(/(['"])[0-9a-f]{16}\1/, `'${version}'`);
    assert.notEqual(rebuilt, script, 'sw.js has no version to change');
    writeFileSync(worker, rebuilt);
    for (const copy of ['gz', 'br']) {  // the server would send the old ones
        rmSync(`${style}.${copy}`, { force: true });
        rmSync(`${worker}.${copy}`, { force: true });
    }
}

// The files the service worker keeps once the page first asks for them (or
// opens under it), as the built worker names them.
const laterFiles = (() => {
    // The worker as built is minified: `later=["…"]`, or `const later = ['…']`.
    const listed = readFileSync(join(siteDir, 'sw.js'), 'utf8').match(/\blater ?= ?\[([^\]]*)\]/);
    assert.ok(listed, 'sw.js names no later files');
    return [...listed[1].matchAll(/['"]([^'"]+)['"]/g)].map((found) => found[1]);
})();

// The addresses on the server of the files a copy keeps as it installs:
// each file of the built site but the service worker itself, and but the
// later files on the first install, the page as its folder.
function keptAddresses(folderAddress, { update = false } = {}) {
    return readdirSync(siteDir)
        .filter((name) => !/\.(gz|br)$/.test(name) && name !== 'sw.js' && (update || !laterFiles.includes(name)))
        .map((name) => (name === 'index.html' ? folderAddress : `${folderAddress}${name}`));
}

// The server's answers to GET requests from its log, from line `start` on.
function answers(server, start = 0) {
    return server.log().slice(start).flatMap((line) => {
        const found = line.match(/"GET (\S+) HTTP\/[\d.]+" (\d{3})/);
        return found ? [{ path: found[1], status: Number(found[2]) }] : [];
    });
}

// Waits until the server has answered every one of `paths` from log line
// `start` on (its log arrives a little after the answers).
async function answered(server, paths, start, what) {
    const ms = 30000;
    const end = Date.now() + ms;
    for (;;) {
        const asked = new Set(answers(server, start).map((answer) => answer.path));
        const missing = paths.filter((path) => !asked.has(path));
        if (missing.length === 0) {
            return;
        }
        if (Date.now() > end) {
            throw new Error(`gave up after ${ms} ms waiting for ${what}; never asked: ${missing.join(', ')}`);
        }
        await new Promise((resolve) => setTimeout(resolve, 50));
    }
}

async function controlled(page) {
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 30000 })
        .catch(() => { throw new Error(`the service worker never took control of ${page.url()}`); });
}

// A new tab of `context` at `address`, ready, and the faults seen on it.
async function open(context, address) {
    const page = await context.newPage();
    const faults = watchFaults(page, new URL(address).origin);
    await emulate(page);
    await page.goto(address, { waitUntil: 'load' });
    await waitForReady(page);
    return { page, faults };
}

async function stopServer(server) {
    await server.stop();
    await within(5000, fetch(server.url).then(() => { throw new Error('the server still answers'); },
        () => undefined), 'the stopped server to refuse');
}

async function calculateOn(page) {
    await page.bringToFront();  // a tab behind another draws no frames, and a click waits for one
    await waitForReady(page);
    await page.click('#calculator input[value="1"]');
    await retype(page, '#resistance', '4,7');
    await retype(page, '#capacitance', '10');
    await page.click('#calculator button[type="submit"]');
    assert.equal((await calculatorState(page)).frequency, '23404,2553191489');
}

// The whole engine at work on `page`: the calculator's timing diagram, and
// an answer of the dead-time section.
async function drawAndAnswerOn(page) {
    await page.waitForSelector('#calculator .picture svg', { timeout: 30000 })
        .catch(() => { throw new Error(`no timing diagram under the result on ${page.url()} after 30 s`); });
    await retype(page, '#dt-frequency', '20k');
    await retype(page, '#dt-dtc', '0,5');
    await page.click('#deadtime button[type="submit"]');
    await page.waitForSelector('#deadtime .design-result:not([hidden]) svg', { timeout: 30000 })
        .catch(() => { throw new Error(`no dead-time answer with its picture on ${page.url()} after 30 s`); });
}

// The style sheet the page gets now (from the service worker's files, once
// it controls the page).
const styleOf = (page) => page.evaluate(() => fetch('style.css').then((response) => response.text()));

// Addresses in the page's folder that are none of the page's own.
const strayPaths = ['sub/x', 'sub/', 'other.html'];

test('after the first visit the page opens at each of its addresses with the server stopped',
    { timeout: 180000 }, async () => {
        const folder = siteCopies(['a']);
        const server = await startServer(folder);
        const context = await browser.createBrowserContext();
        try {
            const scope = `${server.url}a/`;
            const { page, faults } = await open(context, scope);
            await controlled(page);
            // Installing asked the server about each file, past the HTTP
            // cache, with a conditional request: what the page had just
            // loaded came back 304 Not Modified, not a second time, unless
            // the browser had not yet stored it (it stores a response a
            // moment after it arrived, and on a busy machine the worker may
            // install first, for small files too): so 304 for one at least,
            // which only a conditional request gets, and never for a file
            // the page had not loaded.
            const log = answers(server);
            const workerAt = log.findIndex((answer) => answer.path === '/a/sw.js');
            assert.ok(workerAt >= 0, 'the service worker was never fetched');
            const kept = keptAddresses(scope.slice(server.url.length - 1));
            await answered(server, kept, 0, 'the install to ask for every file');
            const loaded = new Set(log.slice(0, workerAt).filter((answer) => answer.status === 200)
                .map((answer) => answer.path));
            const installed = answers(server).slice(workerAt + 1).filter((answer) => kept.includes(answer.path));
            for (const { path, status } of installed) {
                assert.ok(status === 200 || (status === 304 && loaded.has(path)),
                    `the install's answer for ${path}: ${status}`);
            }
            const revalidated = installed.filter(({ status }) => status === 304).length;
            assert.ok(revalidated > 0,
                `none of the ${loaded.size} files the page had came back 304: ${JSON.stringify(answers(server))}`);

            const manifest = await page.evaluate(async () => {
                const link = document.querySelector('link[rel="manifest"]');
                return (await fetch(link.href)).json();
            });
            assert.ok(manifest.icons.some((icon) => icon.src === 'tl494.svg' && icon.sizes === 'any'));
            assert.equal(manifest.start_url, 'index.html');
            // The English page's manifest is kept too.
            const english = await page.evaluate(async () => (await fetch('manifest.en.webmanifest')).json());
            assert.equal(english.start_url, 'en.html');
            // Another address in the page's folder gets the server's answer.
            const stray = await context.newPage();
            for (const path of strayPaths) {
                const response = await stray.goto(scope + path, { waitUntil: 'load' });
                assert.equal(response.status(), 404, `${path} online`);
                assert.equal(await stray.$('#calculator'), null, `${path} online is not the page`);
            }
            // A first visit that only looks loads none of the later files;
            // the next visit, under the worker, keeps them.
            const laterAddresses = laterFiles.map((name) => `/a/${name}`);
            assert.deepEqual(answers(server).filter((answer) => laterAddresses.includes(answer.path)), [],
                'the first visit fetched the whole engine');
            const second = server.log().length;
            await page.reload({ waitUntil: 'load' });
            await answered(server, laterAddresses, second, 'a visit under the worker to keep the whole engine');
            assert.deepEqual(faults, []);
            await stopServer(server);

            // The same tab reloaded, then new ones at each address of the page.
            const reloadFaults = watchFaults(page, new URL(scope).origin);
            await page.reload({ waitUntil: 'load' });
            await calculateOn(page);
            await drawAndAnswerOn(page);
            assert.deepEqual(reloadFaults, []);
            // Each language's page at each of its addresses, whichever was
            // visited first, and the folder's address going on to the
            // English page (the browser prefers Russian) once ?lang=en has
            // chosen it, and back by ?lang=ru: one tab after another, each
            // address opened, where it ends and its language.
            const pages = [
                ['', '', 'ru'], ['#top', '#top', 'ru'], ['index.html', 'index.html', 'ru'],
                ['en.html', 'en.html', 'en'], ['index.html?lang=en#top', 'en.html?lang=en#top', 'en'],
                ['', 'en.html', 'en'], ['index.html', 'index.html', 'ru'], ['en.html?lang=ru#top', '?lang=ru#top', 'ru'],
                ['?lang=en', 'en.html?lang=en', 'en'], ['#top', 'en.html#top', 'en'], ['en.html?lang=ru', '?lang=ru', 'ru'],
                ['', '', 'ru'],
            ];
            for (const [address, at, language] of pages) {
                const again = await open(context, scope + address);
                await calculateOn(again.page);
                assert.deepEqual([again.page.url(), await again.page.evaluate(() => document.documentElement.lang)],
                    [scope + at, language], address);
                assert.deepEqual(again.faults, [], address);
                await again.page.close();
            }
            // And no page for the others: with the server stopped, nothing.
            for (const path of strayPaths) {
                await assert.rejects(stray.goto(scope + path, { waitUntil: 'load' }), /net::ERR_/,
                    `${path} offline is not answered`);
            }
        } finally {
            await context.close();
            await server.stop();
            rmSync(folder, { recursive: true, force: true });
        }
    });

test('two copies of the site in two folders keep their own files, and a new build of one replaces only its own',
    { timeout: 180000 }, async () => {
        const folder = siteCopies(['a', 'b']);
        rebuild(join(folder, 'b'), 'the copy in b');
        const server = await startServer(folder);
        const context = await browser.createBrowserContext();
        try {
            const [scopeA, scopeB] = [`${server.url}a/`, `${server.url}b/`];
            // What an older build left: one cache, named without its scope,
            // that both copies of one version shared.
            const unscoped = 'tl494-0123456789abcdef';
            const root = await context.newPage();
            await root.goto(server.url, { waitUntil: 'load' });
            await root.evaluate(async (name, addresses) => {
                const cache = await caches.open(name);
                for (const address of addresses) {
                    await cache.put(address, new Response('an older build'));
                }
            }, unscoped, [scopeA, `${scopeA}app.js`, scopeB, `${scopeB}app.js`]);
            const unscopedHolds = () => root.evaluate(async (name) => (await caches.has(name)
                ? (await (await caches.open(name)).keys()).map((request) => new URL(request.url).pathname)
                : null), unscoped);

            const a = await open(context, scopeA);
            await controlled(a.page);
            assert.deepEqual(await unscopedHolds(), ['/b/', '/b/app.js'], 'a takes only its own out');
            const b = await open(context, scopeB);
            await controlled(b.page);
            // b's next visit keeps its whole engine (a's update will).
            const visited = server.log().length;
            await b.page.reload({ waitUntil: 'load' });
            await answered(server, laterFiles.map((name) => `/b/${name}`), visited,
                'b\'s visit under its worker to keep the whole engine');
            assert.equal(await unscopedHolds(), null, 'b takes the rest, and the cache goes');
            assert.match(await styleOf(b.page), /the copy in b/);
            assert.doesNotMatch(await styleOf(a.page), /the copy in b/);

            // A new build in a, its style sheet's date unchanged.
            const start = server.log().length;
            rebuild(join(folder, 'a'), 'a new build in a', { keepDate: true });
            // The new worker takes control as it starts to activate, and has
            // done with the older caches once activated.
            await within(30000, a.page.evaluate(() => new Promise((resolve, reject) => {
                navigator.serviceWorker.addEventListener('controllerchange', () => {
                    const worker = navigator.serviceWorker.controller;
                    if (worker.state === 'activated') {
                        resolve();
                    }
                    worker.addEventListener('statechange', () => worker.state === 'activated' && resolve());
                }, { once: true });
                navigator.serviceWorker.getRegistration().then((registration) => registration.update())
                    .catch(reject);
            })), 'the new build\'s service worker to activate in a');
            const kept = keptAddresses('/a/', { update: true });
            await answered(server, kept, start, 'the update to fetch every file');
            for (const { path, status } of answers(server, start).filter((answer) => kept.includes(answer.path))) {
                assert.equal(status, 200, `the update's answer for ${path}: fetched whole, past the HTTP cache`);
            }
            assert.match(await styleOf(a.page), /a new build in a/);
            assert.equal(await root.evaluate(async () => (await caches.keys()).length), 2,
                'one cache for each copy: a\'s older one went');
            assert.deepEqual([...a.faults, ...b.faults], []);
            await stopServer(server);

            for (const [page, mark] of [[a.page, /a new build in a/], [b.page, /the copy in b/]]) {
                const faults = watchFaults(page, new URL(scopeA).origin);
                await page.reload({ waitUntil: 'load' });
                await calculateOn(page);
                assert.match(await styleOf(page), mark);
                assert.deepEqual(faults, [], page.url());
            }
        } finally {
            await context.close();
            await server.stop();
            rmSync(folder, { recursive: true, force: true });
        }
    });
