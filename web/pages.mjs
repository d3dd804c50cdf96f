// Writes the page of each language from one template: web/site/index.html.in
// with each {{name}} the text of that name in the language's table
// (web/site/strings.js), and its manifest, web/site/manifest.webmanifest with
// the language's name, description and address. The pages keep the build's
// own placeholders (@VERSION@ and the like) for web/site.cmake.
//   node web/pages.mjs OUTPUT_FOLDER
// writes index.html.in, en.html.in, manifest.webmanifest and
// manifest.en.webmanifest there.
import { readFileSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

import { fill, strings } from './site/strings.js';

const site = join(dirname(fileURLToPath(import.meta.url)), 'site');

// Each language's page: its file, the address that links to it and its
// manifest. The Russian page is the folder's own, as it always was; its app
// starts at index.html, so that it opens in Russian whatever the browser
// prefers (the folder's address chooses a language: web/site/language.js).
export const pages = {
    ru: { file: 'index.html', address: './', start: 'index.html', manifest: 'manifest.webmanifest' },
    en: { file: 'en.html', address: 'en.html', start: 'en.html', manifest: 'manifest.en.webmanifest' },
};

const escapes = { '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;', "'": '&#39;' };
const escaped = (text) => text.replace(/[&<>"']/g, (character) => escapes[character]);

// The page of `language`: every placeholder filled, as text.
function pageOf(template, language) {
    const table = strings[language];
    const computed = {
        lang: language,
        manifest: pages[language].manifest,
        // For web/site/language.js: each language's page, data-LANGUAGE="ADDRESS".
        pageAddresses: Object.entries(pages).map(([each, page]) =>
            `data-${each}="${escaped(page.address)}"`).join(' '),
        // The switch: each language's page, named in that language, asked
        // for with ?lang= so that going there is a choice remembered; the
        // page's own language marked as the current one.
        switch: Object.entries(pages).map(([each, page]) =>
            `<a class="language" href="${escaped(`${page.address}?lang=${each}`)}" hreflang="${each}" ` +
            `lang="${each}"${each === language ? ' aria-current="page"' : ''}>` +
            `${escaped(strings[each].languageCode)}<span class="visually-hidden">, ` +
            `${escaped(strings[each].languageName)}</span></a>`).join('\n    '),
    };
    return template.replace(/\{\{(\w+)\}\}/g, (_, name) => {
        if (Object.hasOwn(computed, name)) {
            return computed[name];
        }
        if (!Object.hasOwn(table, name)) {
            throw new Error(`index.html.in: no text {{${name}}} in the table of ${language}`);
        }
        const text = fill(table[name], { version: '@VERSION@' });
        if (text.includes('@') && name !== 'version') {
            throw new Error(`strings.js: ${language}.${name} has an @, which the build would take for its own`);
        }
        return escaped(text);
    });
}

function manifestOf(base, language) {
    const table = strings[language];
    return `${JSON.stringify({
        name: table.appName,
        short_name: base.short_name,
        description: table.description,
        lang: language,
        ...base,
        id: pages[language].address,
        start_url: pages[language].start,
    }, null, 2)}\n`;
}

const output = process.argv[2];
if (!output) {
    throw new Error('usage: node web/pages.mjs OUTPUT_FOLDER');
}
const template = readFileSync(join(site, 'index.html.in'), 'utf8');
const base = JSON.parse(readFileSync(join(site, 'manifest.webmanifest'), 'utf8'));
for (const [language, page] of Object.entries(pages)) {
    writeFileSync(join(output, `${page.file}.in`), pageOf(template, language));
    writeFileSync(join(output, page.manifest), manifestOf(base, language));
}
