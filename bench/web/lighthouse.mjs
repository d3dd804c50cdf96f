// Lighthouse's scores of the page in each language, on its mobile profile
// (a phone, its network and processor throttled as Lighthouse simulates
// them) and its desktop one: performance, accessibility, best practices and
// SEO, each from 0 to 100. The site is served by nginx with the project's
// configuration on the loopback, as the tests serve it; Lighthouse (the npm
// package, package.json pins it) drives Debian's chromium, headless, with a
// fresh profile each run.
//   node bench/web/lighthouse.mjs [RUNS]     (default 3; each score the median, and
//                                            the least where it is lower)
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { chromium, sourceDir, startServer } from '../../tests/web/support/browser.mjs';

const runs = Math.max(1, Number(process.argv[2] ?? 3));
const lighthouse = join(sourceDir, 'node_modules/.bin/lighthouse');
// Each page as a reader of it reaches it, the browser's languages
// (--accept-lang, navigator.languages) those of that reader: the Russian page
// at the folder's address; the English one at its own, and at the folder's
// address, which goes on to it (web/site/language.js).
const pages = [
    ['Russian', '', 'ru-RU,ru', ''],
    ['English', 'en.html', 'en-US,en', 'en.html'],
    ['English', '', 'en-US,en', 'en.html'],
];
const profiles = [['mobile', []], ['desktop', ['--preset=desktop']]];
const categories = ['performance', 'accessibility', 'best-practices', 'seo'];
// Chromium's sandbox needs user namespaces that root is refused: as root only,
// without it.
const chromeFlags = ['--headless=new', '--disable-gpu', ...(process.getuid?.() === 0 ? ['--no-sandbox'] : [])];

const median = (values) => {
    const sorted = [...values].sort((a, b) => a - b);
    return sorted[Math.floor((sorted.length - 1) / 2)];
};

function score(url, profileFlags, languages, arrives) {
    const folder = mkdtempSync(join(tmpdir(), 'tl494-lighthouse-'));
    try {
        const report = join(folder, 'report.json');
        const run = spawnSync(lighthouse, [url, ...profileFlags, `--only-categories=${categories.join(',')}`,
            '--output=json', `--output-path=${report}`,
            `--chrome-flags=${[...chromeFlags, `--accept-lang=${languages}`].join(' ')}`,
            '--quiet'], {
            env: { ...process.env, CHROME_PATH: chromium, TMPDIR: folder },
            encoding: 'utf8',
            timeout: 180000,
        });
        if (run.status !== 0) {
            throw new Error(`lighthouse ${url} failed (${run.status ?? run.error?.message}): ${run.stderr}`);
        }
        const result = JSON.parse(readFileSync(report, 'utf8'));
        if (result.runtimeError) {
            throw new Error(`lighthouse ${url}: ${result.runtimeError.message}`);
        }
        if (result.finalDisplayedUrl !== arrives) {
            throw new Error(`lighthouse ${url} in ${languages} ended at ${result.finalDisplayedUrl}, not ${arrives}`);
        }
        const scores = Object.fromEntries(categories.map((name) =>
            [name, Math.round(result.categories[name].score * 100)]));
        // What kept a category below 100, for reading.
        const short = Object.values(result.audits)
            .filter((audit) => audit.score !== null && audit.score < 1 && audit.scoreDisplayMode !== 'informative'
                && audit.scoreDisplayMode !== 'manual' && audit.scoreDisplayMode !== 'notApplicable')
            .map((audit) => `${audit.id} ${audit.score}${audit.displayValue ? ` (${audit.displayValue})` : ''}`);
        const metrics = Object.fromEntries(['first-contentful-paint', 'largest-contentful-paint',
            'total-blocking-time', 'cumulative-layout-shift', 'speed-index']
            .map((id) => [id, result.audits[id]?.displayValue]));
        return { scores, short, metrics };
    } finally {
        rmSync(folder, { recursive: true, force: true });
    }
}

const server = await startServer();
try {
    console.log(`Lighthouse ${JSON.parse(readFileSync(join(sourceDir, 'node_modules/lighthouse/package.json'), 'utf8')).version}` +
        `, the median of ${runs} run${runs === 1 ? '' : 's'} for each score:`);
    console.log(`  ${'page'.padEnd(20)} ${'profile'.padEnd(8)} ${categories.map((name) => name.padEnd(15)).join('')}`);
    for (const [language, path, languages, arrives] of pages) {
        const name = `${language} (/${path})`;
        for (const [profile, flags] of profiles) {
            const results = Array.from({ length: runs },
                () => score(server.url + path, flags, languages, server.url + arrives));
            const line = categories.map((name) => {
                const scores = results.map((result) => result.scores[name]);
                const least = Math.min(...scores);
                return `${median(scores)}${least < median(scores) ? ` (min ${least})` : ''}`.padEnd(15);
            }).join('');
            console.log(`  ${name.padEnd(20)} ${profile.padEnd(8)} ${line}`);
            console.log(`           metrics of the last run: ${Object.entries(results.at(-1).metrics)
                .map(([id, value]) => `${id} ${value}`).join(', ')}`);
            const short = [...new Set(results.flatMap((result) => result.short))];
            if (short.length > 0) {
                console.log(`           below 100 in some run: ${short.join('; ')}`);
            }
        }
    }
} finally {
    await server.stop();
}
