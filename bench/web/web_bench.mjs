// The browser edition's benchmark, in headless chromium against the site as
// nginx serves it with the project's configuration (Brotli or gzip where the
// folder has a .br or .gz copy):
//   1. page weight: the bodies of everything a first visit of each language's
//      page loads, the service worker's own fetches included, as sent
//      (compressed) and uncompressed;
//   2. time to ready: from navigation start until the module is instantiated
//      and «Рассчитать» enabled (the mark tl494-ready), on a cold visit (a new
//      incognito context each time), against a yardstick page with the same
//      markup calculating with plain JavaScript numbers; the two alternate
//      in each round, the order switching from round to round;
//   3. one calculation in the page: the page's engine.js (its modules as
//      written, served beside the page) calculating from two texts in the
//      browser, timed over 1000 calls; and the whole of a submit of the form
//      (the browser's submit event, reading the fields, the calculation,
//      writing F and the status line, and the style and layout that follow)
//      over 1000 submits, against the same on the yardstick;
//   4. the designer in the page: engine.js working out RT for a CT given,
//      and the best pairs of E24 and E12 (every pair in the recommended
//      ranges searched), each timed over a number of calls.
// Each time is reported as its median and its spread over the rounds.
//   node bench/web/web_bench.mjs [ROUNDS]     (default 31; at least 21)
import { cpSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

import {
    emulate, launchBrowser, makeTempFolder, modulesDir, siteDir, startServer, waitForReady, within,
} from '../../tests/web/support/browser.mjs';

const rounds = Math.max(21, Number(process.argv[2] ?? 31));
const here = dirname(fileURLToPath(import.meta.url));

// The site, and beside its page the yardstick: the same markup with its own
// script in place of the page's scripts.
const folder = makeTempFolder('tl494-bench');
cpSync(siteDir, folder, { recursive: true });
const page = readFileSync(join(siteDir, 'index.html'), 'utf8');
const scripts = /<!-- scripts -->[\s\S]*<!-- \/scripts -->/;
if (!scripts.test(page)) {
    throw new Error('index.html has no <!-- scripts --> block to replace');
}
writeFileSync(join(folder, 'yardstick.html'),
    page.replace(scripts, '<script type="module" src="yardstick.js"></script>'));
cpSync(join(here, 'yardstick.js'), join(folder, 'yardstick.js'));
// The page's scripts unbundled, for timing engine.js itself (the page does not
// load them).
cpSync(modulesDir, join(folder, 'modules'), { recursive: true });

const server = await startServer(folder);
const browser = await launchBrowser();

const quantile = (sorted, q) => {
    const at = (sorted.length - 1) * q;
    const low = Math.floor(at);
    return sorted[low] + (sorted[Math.ceil(at)] - sorted[low]) * (at - low);
};
function spread(values) {
    const sorted = [...values].sort((a, b) => a - b);
    return {
        median: quantile(sorted, 0.5),
        q1: quantile(sorted, 0.25),
        q3: quantile(sorted, 0.75),
        min: sorted[0],
        max: sorted[sorted.length - 1],
    };
}
const show = (s, digits = 1) =>
    `median ${s.median.toFixed(digits)}  [quartiles ${s.q1.toFixed(digits)}–${s.q3.toFixed(digits)}, ` +
    `min ${s.min.toFixed(digits)}, max ${s.max.toFixed(digits)}]`;

// A cold visit: a new context, no cache, no service worker.
async function visit(path, body, locale = 'ru-RU') {
    const context = await browser.createBrowserContext();
    try {
        const tab = await context.newPage();
        await emulate(tab, { width: 1280, height: 800, locale });
        await tab.goto(server.url + path, { waitUntil: 'load' });
        await waitForReady(tab);
        return await body(tab);
    } finally {
        await context.close();
    }
}

// 1. Weight: the server's access log of the first visit of each language's
// page, until the service worker controls the page and all is quiet.
// The English page also as a browser that prefers English reaches it from
// the folder's address, which goes on to it (web/site/language.js).
const firstVisits = [
    ['the Russian page', '', 'ru-RU'],
    ['the English page', 'en.html', 'ru-RU'],
    ['the English page from the folder\'s address', '', 'en-US'],
];
for (const [language, path, locale] of firstVisits) {
    const logStart = server.log().length;
    await visit(path, async (tab) => {
        await tab.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 30000 });
        await new Promise((resolve) => setTimeout(resolve, 2000));
    }, locale);
    const loaded = new Map();
    for (const line of server.log().slice(logStart)) {
        // "$request" $status $body_bytes_sent, as the access log of web/nginx.conf.in has them.
        const found = line.match(/"GET (\S+) HTTP\/[\d.]+" (\d+) (\d+)/);
        if (found) {
            const name = found[1] === '/' ? 'index.html' : found[1].slice(1);
            const entry = loaded.get(name) ?? { requests: 0, sent: 0 };
            entry.requests += 1;
            entry.sent += Number(found[3]);
            loaded.set(name, entry);
        }
    }
    let sent = 0;
    let plain = 0;
    console.log(`Page weight of a first visit of ${language} (/${path} in ${locale}; bodies as sent, ` +
        'Brotli or gzip where the browser accepts it):');
    for (const [name, entry] of [...loaded].sort()) {
        const size = statSync(join(folder, name)).size;
        console.log(`  ${name.padEnd(24)} ${String(entry.sent).padStart(6)} B sent (${entry.requests} requests), ` +
            `${String(size).padStart(6)} B uncompressed`);
        sent += entry.sent;
        plain += size;
    }
    console.log(`  total                    ${String(sent).padStart(6)} B sent = ${(sent / 1024).toFixed(1)} kB, ` +
        `${(plain / 1024).toFixed(1)} kB uncompressed`);
    console.log(`  of which the calculation's WebAssembly (tl494.wasm): ` +
        `${((loaded.get('tl494.wasm')?.sent ?? 0) / 1024).toFixed(1)} kB\n`);
}

// 2 and 3. Time to ready, then the calculation, alternating.
const readyAt = (tab) => tab.evaluate(() => performance.getEntriesByName('tl494-ready')[0].startTime);
const engineCalculation = (tab) => tab.evaluate(async () => {
    const { loadEngine, Unit } = await import('./modules/engine.js');
    const engine = await loadEngine();
    const count = 1000;
    const start = performance.now();
    for (let i = 0; i < count; ++i) {
        engine.calculate('4,7', '10', Unit.nanofarads, ',');
    }
    return (performance.now() - start) / count * 1000;  // µs
});
// RT for 20 kHz and 1 nF, 100 times, and the pairs for 20 kHz, 10 times.
const designTimes = (tab) => tab.evaluate(async () => {
    const { loadEngine } = await import('./modules/engine.js');
    const engine = await loadEngine();
    const timed = (count, call) => {
        const start = performance.now();
        for (let i = 0; i < count; ++i) {
            call();
        }
        return (performance.now() - start) / count;  // ms
    };
    return {
        part: timed(100, () => engine.design({ frequency: '20k', ct: '1n', rtSeries: 'E24' })),
        pairs: timed(10, () => engine.design({ frequency: '20k', rtSeries: 'E24', ctSeries: 'E12', count: '5' })),
    };
});
// Each submit followed by the style and layout it causes, as before the
// frame that shows F.
const submitCalculation = (tab) => tab.evaluate(() => {
    const form = document.querySelector('#calculator form');
    form.elements.unit[1].checked = true;
    form.elements.resistance.value = '4,7';
    form.elements.capacitance.value = '10';
    const count = 1000;
    const start = performance.now();
    for (let i = 0; i < count; ++i) {
        form.requestSubmit();
        document.body.getBoundingClientRect();
    }
    const each = (performance.now() - start) / count;
    if (!form.elements.frequency.value.startsWith('23404')) {
        throw new Error(`the calculation gave ${form.elements.frequency.value}`);
    }
    return each * 1000;  // µs
});
const times = {
    page: [], yardstick: [], ratio: [], engine: [], pageCalc: [], yardstickCalc: [], calcRatio: [],
    part: [], pairs: [],
};
for (let round = 0; round < rounds; ++round) {
    const order = round % 2 === 0 ? ['', 'yardstick.html'] : ['yardstick.html', ''];
    const measured = {};
    for (const path of order) {
        measured[path] = await within(60000, visit(path, async (tab) => ({
            ready: await readyAt(tab),
            calc: await submitCalculation(tab),
            engine: path === '' ? await engineCalculation(tab) : null,
            design: path === '' ? await designTimes(tab) : null,
        })), `a visit of /${path}`);
    }
    const [ours, theirs] = [measured[''], measured['yardstick.html']];
    times.page.push(ours.ready);
    times.yardstick.push(theirs.ready);
    times.ratio.push(ours.ready / theirs.ready);
    times.engine.push(ours.engine);
    times.pageCalc.push(ours.calc);
    times.yardstickCalc.push(theirs.calc);
    times.calcRatio.push(ours.calc / theirs.calc);
    times.part.push(ours.design.part);
    times.pairs.push(ours.design.pairs);
}
console.log(`Time to ready on a cold visit, ${rounds} rounds (ms from navigation start):`);
console.log(`  the page (wasm)        ${show(spread(times.page))}`);
console.log(`  the yardstick (plain)  ${show(spread(times.yardstick))}`);
console.log(`  ratio page/yardstick, each round's pair: ${show(spread(times.ratio), 3)}`);
console.log(`\nOne calculation in the page (µs, each round the mean of 1000):`);
console.log(`  engine.js, two texts to F               ${show(spread(times.engine), 2)}`);
console.log(`  a submit and its layout, the page       ${show(spread(times.pageCalc), 2)}`);
console.log(`  a submit and its layout, the yardstick  ${show(spread(times.yardstickCalc), 2)}`);
console.log(`  ratio of the submits page/yardstick: ${show(spread(times.calcRatio), 3)}`);
console.log(`\nThe designer in the page (ms, each round the mean of 100 parts or 10 pair searches):`);
console.log(`  RT for 20 kHz with CT = 1 nF, E24       ${show(spread(times.part), 3)}`);
console.log(`  the best 5 pairs for 20 kHz, E24 × E12  ${show(spread(times.pairs), 2)}`);

await browser.close();
await server.stop();
rmSync(folder, { recursive: true, force: true });
