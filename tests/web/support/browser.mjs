// What the browser tests, the screenshots and the benchmark share: the site
// served by nginx with the project's configuration (web/nginx.conf.in) on a
// free port, and Debian's chromium, headless, driven by puppeteer-core, with
// a fresh profile and no background traffic; or, with TL494_BROWSER=firefox,
// Debian's firefox-esr, driven over WebDriver BiDi.
import { spawn, spawnSync } from 'node:child_process';
import {
    chmodSync, mkdirSync, mkdtempSync, readFileSync, realpathSync, rmSync, statSync,
} from 'node:fs';
import { createServer } from 'node:net';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';

export const sourceDir = resolve(dirname(fileURLToPath(import.meta.url)), '../../..');
export const siteDir = resolve(process.env.TL494_SITE ?? join(sourceDir, 'build/web/web/site'));
// The page's scripts before bundling, with the module: what Node imports.
export const modulesDir = resolve(process.env.TL494_MODULES ?? join(sourceDir, 'build/web/web/modules'));
export const chromium = process.env.TL494_CHROMIUM ?? '/usr/bin/chromium';
// The browser the tests drive: 'chromium' or 'firefox'.
export const browserName = process.env.TL494_BROWSER ?? 'chromium';
if (!['chromium', 'firefox'].includes(browserName)) {
    throw new Error(`TL494_BROWSER is chromium or firefox, not ${browserName}`);
}
// firefox-esr's full path, from CMake or found on PATH.
export const firefox = process.env.TL494_FIREFOX ?? onPath('firefox-esr');
export const nginx = process.env.TL494_NGINX ?? '/usr/sbin/nginx';
// The Content-Security-Policy header that the build wrote for nginx.
export const policyHeader = resolve(process.env.TL494_POLICY_HEADER ??
    join(sourceDir, 'build/web/web/nginx/content-security-policy.conf'));
const cmake = process.env.TL494_CMAKE ?? 'cmake';

function onPath(name) {
    for (const folder of (process.env.PATH ?? '').split(':').filter(Boolean)) {
        try {
            const path = join(folder, name);
            if (statSync(path).isFile()) {
                return path;
            }
        } catch {
            // not in this folder
        }
    }
    return name;
}

// Rejects after `ms` with a message that says what was awaited.
export function within(ms, promise, what) {
    let timer;
    const timeout = new Promise((_, reject) => {
        timer = setTimeout(() => reject(new Error(`gave up after ${ms} ms waiting for ${what}`)), ms);
    });
    return Promise.race([promise, timeout]).finally(() => clearTimeout(timer));
}

// A new temporary folder that nginx's workers can read (started as root, they
// run as nobody).
export function makeTempFolder(name) {
    const folder = mkdtempSync(join(tmpdir(), `${name}-`));
    chmodSync(folder, 0o755);
    return folder;
}

// Started as root, the workers can read only what others may.
function checkReadable(folder) {
    if (process.getuid?.() !== 0) {
        return;
    }
    for (let dir = folder; ; dir = dirname(dir)) {
        const needed = dir === folder ? 0o005 : 0o001;
        if ((statSync(dir).mode & needed) !== needed) {
            throw new Error(`nginx's workers (nobody) cannot read ${folder}: ${dir} is closed to them`);
        }
        if (dirname(dir) === dir) {
            return;
        }
    }
}

// A port free at the moment: another process can still take it before nginx
// binds it, which startServer then tries again for.
function freePort(host) {
    return new Promise((resolvePort, reject) => {
        const probe = createServer();
        probe.once('error', reject);
        probe.listen(0, host, () => {
            const { port } = probe.address();
            probe.close(() => resolvePort(port));
        });
    });
}

// Each nginx started and not yet stopped, stopped if this process exits
// without stopping it.
const running = new Set();
process.once('exit', () => {
    for (const server of running) {
        server.abandon();
    }
});

// Starts nginx on `folder` with the project's configuration, listening on a
// free port of `host` (the loopback), in a fresh temporary prefix (its
// configuration, logs, pid and temporary files); resolves to { url, log,
// stop } once it listens. `log()` reads the lines of its access log so far
// (each with the bytes of the body sent); `stop()` stops it and removes the
// prefix. `timeouts` may shorten the configuration's time-outs
// ({ client: '2s', keepalive: '2s' }).
export async function startServer(folder = siteDir, { host = '127.0.0.1', timeouts = {} } = {}) {
    const root = realpathSync(folder);
    checkReadable(root);
    const prefix = makeTempFolder('tl494-nginx');
    mkdirSync(join(prefix, 'logs'));
    const accessLog = join(prefix, 'logs/access.log');
    try {
        for (let attempt = 1; ; ++attempt) {
            const port = await freePort(host);
            const authority = host.includes(':') ? `[${host}]:${port}` : `${host}:${port}`;
            writeConfig(prefix, root, authority, timeouts);
            const started = await launch(prefix);
            if (started.child) {
                const { child, closed } = started;
                let stopped = false;
                const server = {
                    url: `http://${authority}/`,
                    log: () => readLines(accessLog),
                    async stop() {
                        if (stopped) {
                            return;
                        }
                        stopped = true;
                        running.delete(server);
                        try {
                            if (child.exitCode === null && child.signalCode === null) {
                                child.kill('SIGTERM');
                                await within(10000, closed, 'nginx to stop');
                            }
                        } catch (error) {
                            killAll(child.pid);
                            throw error;
                        } finally {
                            rmSync(prefix, { recursive: true, force: true });
                        }
                    },
                    abandon() {
                        child.kill('SIGTERM');
                        rmSync(prefix, { recursive: true, force: true });
                    },
                };
                running.add(server);
                return server;
            }
            if (!started.said.includes('Address already in use') || attempt === 10) {
                throw new Error(`nginx did not start (${started.status}): ${started.said}`);
            }
        }
    } catch (error) {
        rmSync(prefix, { recursive: true, force: true });
        throw error;
    }
}

// The configuration from web/nginx.conf.in, as web/nginx.cmake fills it in.
function writeConfig(prefix, root, listen, timeouts) {
    const defines = [
        `-DOUTPUT=${join(prefix, 'nginx.conf')}`, `-DSITE=${root}`, `-DLISTEN=${listen}`,
        `-DPOLICY_HEADER=${policyHeader}`,
    ];
    if (timeouts.client) {
        defines.push(`-DCLIENT_TIMEOUT=${timeouts.client}`);
    }
    if (timeouts.keepalive) {
        defines.push(`-DKEEPALIVE_TIMEOUT=${timeouts.keepalive}`);
    }
    const filled = spawnSync(cmake, [...defines, '-P', join(sourceDir, 'web/nginx.cmake')],
        { encoding: 'utf8', timeout: 60000 });
    if (filled.status !== 0) {
        throw new Error(`web/nginx.cmake failed: ${filled.error?.message ?? filled.stderr}`);
    }
}

// Starts nginx in the foreground in `prefix`; resolves to { child, closed }
// once its pid file is written (nginx writes it after binding its address),
// or to { status, said } when it exits first.
async function launch(prefix) {
    const child = spawn(nginx, ['-p', `${prefix}/`, '-c', join(prefix, 'nginx.conf'), '-g', 'daemon off;'],
        { stdio: ['ignore', 'ignore', 'pipe'] });
    let said = '';
    child.stderr.setEncoding('utf8').on('data', (text) => {
        said += text;
    });
    let status = null;
    const closed = new Promise((resolveClosed) => {
        child.once('error', (error) => {
            status = error.message;
            resolveClosed();
        });
        child.once('close', (code, signal) => {
            status = code ?? signal;
            resolveClosed();
        });
    });
    const pidFile = join(prefix, 'nginx.pid');
    const deadline = Date.now() + 60000;  // a loaded machine
    while (status === null) {
        if (readLines(pidFile)[0] === String(child.pid)) {
            return { child, closed };
        }
        if (Date.now() > deadline) {
            killAll(child.pid);
            throw new Error(`gave up after 60000 ms waiting for nginx to write its pid file: ${said}`);
        }
        await sleep(20);
    }
    await closed;
    return { status, said };
}

function readLines(file) {
    try {
        return readFileSync(file, 'utf8').split('\n').filter((line) => line !== '');
    } catch {
        return [];
    }
}

// nginx's master and its workers, at once.
function killAll(pid) {
    const children = readLines(`/proc/${pid}/task/${pid}/children`).join(' ').split(' ').filter(Boolean);
    for (const each of [pid, ...children.map(Number)]) {
        try {
            process.kill(each, 'SIGKILL');
        } catch {
            // gone already
        }
    }
}

// Launches the headless browser with a new empty profile, removed on close.
// Chromium takes a page's language and colour scheme from emulate(); Firefox
// over WebDriver BiDi has them only as its preferences, for the whole
// browser, so it is launched with the `locale` and `scheme` of its pages.
export async function launchBrowser({ locale = 'ru-RU', scheme = 'light' } = {}) {
    const launched = browserName === 'firefox'
        ? await launchFirefox(locale, scheme) : await launchChromium();
    launched.browser.tl494 = { locale, scheme };
    const close = launched.browser.close.bind(launched.browser);
    launched.browser.close = async () => {
        await close();
        rmSync(launched.profile, { recursive: true, force: true });
    };
    return launched.browser;
}

async function launchFirefox(locale, scheme) {
    const profile = mkdtempSync(join(tmpdir(), 'tl494-firefox-'));
    const browser = await puppeteer.launch({
        browser: 'firefox',
        executablePath: firefox,
        headless: true,  // -headless
        timeout: 120000,
        userDataDir: profile,
        extraPrefsFirefox: {
            // navigator.languages, and so the separator of the page's numbers
            'intl.accept_languages': locale,
            // prefers-color-scheme: 0 dark, 1 light
            'layout.css.prefers-color-scheme.content-override': scheme === 'dark' ? 0 : 1,
        },
    });
    return { browser, profile };
}

async function launchChromium() {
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
    return { browser, profile };
}

// Sets the page's languages (navigator.languages, and Intl the first of
// them), colour scheme and viewport. `locale` is a language tag or a list
// of them, most preferred first, as an Accept-Language header has them
// ('de-DE,en').
const sessions = new WeakMap();  // one per page: an override belongs to its session

export async function emulate(page, { locale = 'ru-RU', scheme = 'light', width = 1280, height = 800 } = {}) {
    if (browserName === 'firefox') {
        await emulateInFirefox(page, { locale, scheme, width, height });
        return;
    }
    if (!sessions.has(page)) {
        sessions.set(page, await page.createCDPSession());
    }
    const session = sessions.get(page);
    await session.send('Emulation.setUserAgentOverride', {
        userAgent: await page.browser().userAgent(),
        acceptLanguage: locale,
    });
    await session.send('Emulation.setLocaleOverride', {});  // the one before, if any, undone
    await session.send('Emulation.setLocaleOverride', { locale: locale.split(',')[0].replace('-', '_') });
    await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: scheme }]);
    await page.setViewport({ width, height, isMobile: width < 600, hasTouch: width < 600 });
}

// Firefox has the language and the colour scheme its browser was launched
// with. A page already open is given another language as a change of the
// user's languages would give it (navigator.languages, for the rest of its
// document): that is what a languagechange event tells a page of.
async function emulateInFirefox(page, { locale, scheme, width, height }) {
    const launched = page.browser().tl494;
    if (scheme !== launched.scheme) {
        throw new Error(`this Firefox was launched for ${launched.scheme} pages, not ${scheme} ones`);
    }
    if (locale !== launched.locale) {
        if (page.url() === 'about:blank') {
            throw new Error(`this Firefox was launched for ${launched.locale}, not ${locale}: ` +
                'launch one for it (BrowserFixture does)');
        }
        await page.evaluate((languages) => {
            for (const [name, value] of [['languages', Object.freeze(languages)], ['language', languages[0]]]) {
                Object.defineProperty(Navigator.prototype, name, { configurable: true, get: () => value });
            }
        }, locale.split(','));
    }
    await page.setViewport({ width, height, isMobile: width < 600, hasTouch: width < 600 });
}

// Records what must never happen on the page: console errors and warnings,
// uncaught exceptions, failed requests and requests to another origin. A
// load that a navigation of the tab cut off (as leaving a page for the other
// language's page does) is no fault of the page's: the browser aborts what
// the document it leaves still loads, and Firefox says so of a load its
// service worker answered with an error in that document's console.
const abortedErrors = new Set(['net::ERR_ABORTED', 'NS_BINDING_ABORTED']);
const interceptionFailed = /^Failed to load ‘(.+)’\. A ServiceWorker intercepted the request and encountered an unexpected error\.$/;
export function watchFaults(page, origin) {
    const faults = [];
    let documents = 0;  // the tab's navigations so far
    const begun = new WeakMap();  // request → the navigations before it
    const unfinished = new Set();  // requests neither finished nor failed
    // The loads cut off so far in the document the tab shows: faults until
    // the tab leaves it.
    let aborted = [];  // [fault, address]
    // The addresses the tab's last navigation cut off.
    let cutOff = new Set();
    const abortedLoad = (fault, address) => {
        if (cutOff.has(address)) {
            return;
        }
        aborted.push([fault, address]);
        faults.push(fault);
    };
    page.on('console', (message) => {
        if (['error', 'warn', 'assert'].includes(message.type())) {
            faults.push(`console ${message.type()}: ${message.text()}`);
        }
    });
    page.on('pageerror', (error) => {
        const load = interceptionFailed.exec(error.message);
        if (load) {
            abortedLoad(`uncaught: ${error.message}`, load[1]);
        } else {
            faults.push(`uncaught: ${error.message}`);
        }
    });
    page.on('requestfinished', (request) => unfinished.delete(request));
    page.on('requestfailed', (request) => {
        unfinished.delete(request);
        const fault = `failed request: ${request.url()} ${request.failure()?.errorText}`;
        if (!abortedErrors.has(request.failure()?.errorText)) {
            faults.push(fault);
        } else if (begun.get(request) < documents) {
            cutOff.add(request.url());
        } else {
            abortedLoad(fault, request.url());
        }
    });
    page.on('request', (request) => {
        if (request.isNavigationRequest() && request.frame()?.parentFrame() === null) {
            ++documents;
            cutOff = new Set([...unfinished].map((each) => each.url()));
            for (const [fault, address] of aborted) {
                faults.splice(faults.indexOf(fault), 1);
                cutOff.add(address);
            }
            aborted = [];
        }
        begun.set(request, documents);
        unfinished.add(request);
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
    // Firefox's browsers by language and colour scheme, the first one (ru-RU,
    // light) being `browser`.
    #browsers = new Map();

    async start() {
        this.server = await startServer();
        this.browser = await this.browserFor({});
    }

    async stop() {
        for (const launching of this.#browsers.values()) {
            await launching.then((browser) => browser.close(), () => undefined);
        }
        this.#browsers.clear();
        await this.server?.stop();
    }

    // The browser for pages of `locale` and `scheme`: chromium's one for all
    // (it emulates them page by page), Firefox's launched for them.
    browserFor({ locale = 'ru-RU', scheme = 'light' }) {
        const key = browserName === 'firefox' ? `${locale} ${scheme}` : '';
        if (!this.#browsers.has(key)) {
            this.#browsers.set(key, launchBrowser({ locale, scheme }));
        }
        return this.#browsers.get(key);
    }

    get origin() {
        return new URL(this.server.url).origin;
    }

    // Runs `body(page, context)` on the page opened and ready, with
    // `options` as emulate() takes them; `options.path` is the page's address
    // in the site (the folder's own page by default, which a browser that
    // prefers Russian stays on; 'index.html' the Russian page whatever the
    // browser prefers, 'en.html' the English; null opens nothing, leaving
    // the first visit to `body`). `options.prepare(page)`, if given, runs
    // before the page is opened.
    async withPage(options, body) {
        const context = await (await this.browserFor(options)).createBrowserContext();
        const page = await context.newPage();
        const faults = watchFaults(page, this.origin);
        try {
            await emulate(page, options);
            await options.prepare?.(page);
            if (options.path !== null) {
                await openCalculator(page, this.server.url + (options.path ?? ''));
            }
            await body(page, context);
        } finally {
            await context.close();
        }
        if (faults.length > 0) {
            throw new Error(`the page went wrong:\n${faults.join('\n')}`);
        }
    }
}

// Lets the pages of `context` write and read the clipboard, for pastes:
// chromium asks for the permissions; Firefox lets a page write it from a
// user's action, which the driver's scripts count as.
export async function allowClipboard(context, origin) {
    if (browserName === 'chromium') {
        await context.overridePermissions(origin, ['clipboard-read', 'clipboard-write',
            'clipboard-sanitized-write']);
    }
}

// Waits until the page has had no request open for half a second: before a
// test leaves it, so that what the page still loads (Firefox fetches its
// icon once it has loaded) is not cut off by the navigation.
export function settled(page, what) {
    return within(30000, page.waitForNetworkIdle({ idleTime: 500, timeout: 0 }),
        `the requests of ${what} to end`);
}

// Waits until no part of the page is busy (aria-busy): the answers and the
// pictures that wait for the whole engine are in.
export function notBusy(page) {
    return within(30000, page.waitForFunction(() => document.querySelector('[aria-busy="true"]') === null,
        { polling: 50, timeout: 0 }), 'the answers and pictures on their way (aria-busy) to be in');
}

// What the answering section `id` (the designer, the dead-time section)
// shows once nothing is busy: its sentences, its table (caption, cells as
// text), its warnings, its message, the fields marked invalid, the status
// line, the focused element's id, its pictures' text alternatives, the text
// fields shown, and how many elements of markup its answer and message hold.
export async function answerState(page, id) {
    await notBusy(page);
    return page.evaluate((sectionId) => {
        const section = document.getElementById(sectionId);
        const result = section.querySelector('.design-result');
        const error = section.querySelector('.design-error');
        return {
            lines: result.hidden ? [] : [...result.querySelectorAll(':scope > p')].map((p) => p.textContent),
            caption: result.querySelector('caption')?.textContent ?? null,
            rows: [...result.querySelectorAll('tbody tr')].map((row) =>
                [...row.children].map((cell) => cell.textContent)),
            warnings: [...result.querySelectorAll('.warnings li')].map((item) => item.textContent),
            error: error.hidden ? null : error.textContent,
            invalid: [...section.querySelectorAll('[aria-invalid="true"]')].map((input) => input.id),
            status: document.getElementById('status').textContent,
            focused: document.activeElement?.id ?? null,
            pictures: [...section.querySelectorAll('svg')].map((svg) => svg.getAttribute('aria-label')),
            shown: [...section.querySelectorAll('input[type="text"]')]
                .filter((input) => input.checkVisibility()).map((input) => input.id),
            markup: result.querySelectorAll('b, script, img').length + error.children.length,
        };
    }, id);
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
export async function calculatorState(page) {
    await notBusy(page);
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
    await settled(page, 'the page before its reload');
    await page.reload({ waitUntil: 'load' });
    await waitForReady(page);
}
