// What the browser tests, the screenshots and the benchmark share: the site
// served by the project's own server (web/serve.py) on a free port, and
// Debian's chromium, headless, driven by puppeteer-core, with a fresh
// profile and no background traffic.
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { createInterface } from 'node:readline';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';

export const sourceDir = resolve(dirname(fileURLToPath(import.meta.url)), '../../..');
export const siteDir = resolve(process.env.TL494_SITE ?? join(sourceDir, 'build/web/web/site'));
// The page's scripts before bundling, with the module: what Node imports.
export const modulesDir = resolve(process.env.TL494_MODULES ?? join(sourceDir, 'build/web/web/modules'));
export const chromium = process.env.TL494_CHROMIUM ?? '/usr/bin/chromium';

// Rejects after `ms` with a message that says what was awaited.
export function within(ms, promise, what) {
    let timer;
    const timeout = new Promise((_, reject) => {
        timer = setTimeout(() => reject(new Error(`gave up after ${ms} ms waiting for ${what}`)), ms);
    });
    return Promise.race([promise, timeout]).finally(() => clearTimeout(timer));
}

// Starts web/serve.py on `folder`; resolves to { url, log, stop } once it
// listens. `log` gathers its request lines.
export async function startServer(folder = siteDir) {
    const child = spawn('python3', [join(sourceDir, 'web/serve.py'), '--port', '0', folder],
        { stdio: ['ignore', 'pipe', 'pipe'] });
    const log = [];
    createInterface({ input: child.stderr }).on('line', (line) => log.push(line));
    const exited = new Promise((resolve) => child.once('exit', resolve));
    let url;
    try {
        // A loaded machine can take many seconds to start Python.
        url = await within(60000, new Promise((resolvePromise, reject) => {
            createInterface({ input: child.stdout }).once('line', (line) => {
                const found = line.match(/http:\/\/\S+\//);
                if (found) {
                    resolvePromise(found[0]);
                } else {
                    reject(new Error(`serve.py said: ${line}`));
                }
            });
            child.once('exit', (code) => reject(new Error(`serve.py exited with ${code}: ${log.join('\n')}`)));
        }), 'web/serve.py to print its address');
    } catch (error) {
        child.kill('SIGKILL');
        throw error;
    }
    return {
        url,
        log,
        async stop() {
            if (child.exitCode === null && child.signalCode === null) {
                child.kill('SIGTERM');
                await within(10000, exited, 'web/serve.py to stop');
            }
        },
    };
}

// Launches headless chromium with a new empty profile, removed on close.
export async function launchBrowser() {
    const profile = mkdtempSync(join(tmpdir(), 'tl494-chromium-'));
    const browser = await puppeteer.launch({
        executablePath: chromium,
        headless: true,
        timeout: 120000,  // the start, on a loaded machine
        userDataDir: profile,
        args: [
            '--no-sandbox',
            '--disable-gpu',
            '--disable-quic',
            '--no-first-run',
            '--disable-background-networking',
            '--disable-component-update',
            '--disable-sync',
            '--disable-default-apps',
            '--disable-extensions',
            '--disable-features=Translate,OptimizationHints,MediaRouter',
            '--font-render-hinting=none',
        ],
    });
    const close = browser.close.bind(browser);
    browser.close = async () => {
        await close();
        rmSync(profile, { recursive: true, force: true });
    };
    return browser;
}

// Sets the page's language (navigator.languages and Intl), colour scheme and
// viewport.
const sessions = new WeakMap();  // one per page: an override belongs to its session

export async function emulate(page, { locale = 'ru-RU', scheme = 'light', width = 1280, height = 800 } = {}) {
    if (!sessions.has(page)) {
        sessions.set(page, await page.createCDPSession());
    }
    const session = sessions.get(page);
    await session.send('Emulation.setUserAgentOverride', {
        userAgent: await page.browser().userAgent(),
        acceptLanguage: locale,
    });
    await session.send('Emulation.setLocaleOverride', {});  // the one before, if any, undone
    await session.send('Emulation.setLocaleOverride', { locale: locale.replace('-', '_') });
    await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: scheme }]);
    await page.setViewport({ width, height, isMobile: width < 600, hasTouch: width < 600 });
}

// Records what must never happen on the page: console errors and warnings,
// uncaught exceptions, failed requests and requests to another origin.
export function watchFaults(page, origin) {
    const faults = [];
    page.on('console', (message) => {
        if (['error', 'warn', 'assert'].includes(message.type())) {
            faults.push(`console ${message.type()}: ${message.text()}`);
        }
    });
    page.on('pageerror', (error) => faults.push(`uncaught: ${error.message}`));
    page.on('requestfailed', (request) =>
        faults.push(`failed request: ${request.url()} ${request.failure()?.errorText}`));
    page.on('request', (request) => {
        const url = new URL(request.url());
        if (url.origin !== origin && url.protocol !== 'data:') {
            faults.push(`request off-origin: ${request.url()}`);
        }
    });
    return faults;
}

// Opens the page and waits until «Рассчитать» is enabled, the calculation
// being loaded.
export async function openCalculator(page, url) {
    await page.goto(url, { waitUntil: 'load' });
    await waitForReady(page);
}

export async function waitForReady(page) {
    await page.waitForSelector('#calculator button[type="submit"]:not([disabled])', { timeout: 30000 })
        .catch((error) => {
            throw new Error(`«Рассчитать» never became enabled (the module did not load): ${error.message}`);
        });
}

// One browser and one server for a test file, and a fresh incognito context
// for each test, whose page must end without a fault.
export class BrowserFixture {
    server = null;
    browser = null;

    async start() {
        this.server = await startServer();
        this.browser = await launchBrowser();
    }

    async stop() {
        await this.browser?.close();
        await this.server?.stop();
    }

    get origin() {
        return new URL(this.server.url).origin;
    }

    // Runs `body(page, context)` on the page opened and ready, with
    // `options` as emulate() takes them.
    async withPage(options, body) {
        const context = await this.browser.createBrowserContext();
        const page = await context.newPage();
        const faults = watchFaults(page, this.origin);
        try {
            await emulate(page, options);
            await openCalculator(page, this.server.url);
            await body(page, context);
        } finally {
            await context.close();
        }
        if (faults.length > 0) {
            throw new Error(`the page went wrong:\n${faults.join('\n')}`);
        }
    }
}

// Replaces the text of the field `selector` with `text`, typed.
export async function retype(page, selector, text) {
    await page.$eval(selector, (input) => {
        input.value = '';
    });
    await page.type(selector, text);
}

// What the calculator shows: the fields, the unit label, the status line, and
// the error box when open.
export function calculatorState(page) {
    return page.evaluate(() => {
        const box = document.getElementById('error-box');
        return {
            resistance: document.getElementById('resistance').value,
            capacitance: document.getElementById('capacitance').value,
            frequency: document.getElementById('frequency').value,
            unitLabel: document.getElementById('capacitance-unit').textContent,
            status: document.getElementById('status').textContent,
            error: box.open ? {
                caption: document.getElementById('error-title').textContent,
                text: box.querySelector('.error-text').textContent,
                modal: box.matches(':modal'),
            } : null,
            focused: document.activeElement?.id || document.activeElement?.textContent.trim(),
        };
    });
}

// Reloads the page with WebAssembly memory that cannot grow, as when the
// browser has none left to give: the module's allocations past what it has
// fail from then on.
export async function withMemoryThatCannotGrow(page) {
    await page.evaluateOnNewDocument(() => {
        WebAssembly.Memory.prototype.grow = function grow() {
            throw new RangeError('WebAssembly.Memory.grow(): Maximum memory size exceeded');
        };
    });
    await page.reload({ waitUntil: 'load' });
    await waitForReady(page);
}
