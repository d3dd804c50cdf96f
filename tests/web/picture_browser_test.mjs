// The engine's pictures in the page, in headless chromium: the calculator's
// timing diagram, the designer's chart and the dead-time section's timing
// diagram under their answers, on the Russian and the English page: an image
// with the engine's text alternative, its figures the ones worked out by
// hand, in place of the last one on a new answer and gone on an error;
// inserted without an inline style and without a violation of the page's
// policy; as wide as its panel with its proportions from 320 px to a
// desktop; its text at 4.5 : 1 or more in light and dark; and drawn where
// the SVG puts it, in the stylesheet's colours: the pixels of a screenshot
// at the points of the ramp, the level, the outputs, the brackets, the
// chart's lines and marks and the paper.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import { BrowserFixture, notBusy, retype, within } from './support/browser.mjs';

const fixture = new BrowserFixture();
before(() => fixture.start());
after(() => fixture.stop());

const options = { timeout: 90000 };

// Each section's way to an answer, to another one and to an error, typed
// with the separator of the page's browser (`comma`).
const sections = {
    calculator: {
        holder: '#calculator .picture',
        async answer(page, comma, r = comma ? '4,7' : '4.7') {
            await page.click('#calculator input[name="unit"][value="1"]');
            await retype(page, '#resistance', r);
            await retype(page, '#capacitance', '10');
            await page.click('#calculator button[type="submit"]');
        },
        another: (page, comma) => sections.calculator.answer(page, comma, comma ? '2,2' : '2.2'),
        async error(page) {
            await retype(page, '#resistance', 'x');
            await page.click('#calculator button[type="submit"]');
            await within(10000, page.waitForSelector('#error-box[open]'), 'the error box');
            await page.keyboard.press('Escape');
        },
    },
    designer: {
        holder: '#designer .design-result .picture',
        async answer(page, comma, ct = '1n') {
            await page.click('#designer input[name="solve"][value="rt"]');
            await retype(page, '#design-frequency', '20k');
            await retype(page, '#design-ct', ct);
            await page.click('#designer button[type="submit"]');
        },
        another: (page, comma) => sections.designer.answer(page, comma, '4n7'),
        error: (page, comma) => sections.designer.answer(page, comma, '4x7'),
    },
    deadtime: {
        holder: '#deadtime .design-result .picture',
        async answer(page, comma, duty = '45') {
            await page.click('#deadtime input[name="mode"][value="pushPull"]');
            await page.click('#deadtime input[name="by"][value="duty"]');
            await retype(page, '#dt-frequency', '20k');
            await retype(page, '#dt-duty', duty);
            await page.click('#deadtime button[type="submit"]');
        },
        another: (page, comma) => sections.deadtime.answer(page, comma, '30'),
        error: (page, comma) => sections.deadtime.answer(page, comma, '99'),
    },
};

// The pictures in `holder`: each one's role, text alternative and its SVG's
// own description; what of it is styled inline.
async function picturesIn(page, holder) {
    await notBusy(page);
    return page.evaluate((selector) => [...document.querySelectorAll(`${selector} svg`)].map((svg) => ({
        role: svg.getAttribute('role'),
        label: svg.getAttribute('aria-label'),
        described: svg.querySelector('desc')?.textContent,
        inline: svg.querySelectorAll('style, [style]').length,
        namespace: svg.namespaceURI,
    })), holder);
}

// The figures worked out by hand that each picture's text alternative
// gives. The calculator: f = 1.1 / (4.7 kΩ × 10 nF) = 23 404.3 Hz, T =
// 42.73 µs, the dead time with DTC grounded 0.11 / 3 = 3.67 % of it
// (1.57 µs), on 96.33 % (41.2 µs). The designer: RT for 20 kHz with 1 nF is
// 55 kΩ, E24's 51 kΩ and 56 kΩ give 1.1 / (51 kΩ × 1 nF) = 21.5686 kHz and
// 19.6429 kHz. The dead time: 45 % at each output at 20 kHz is 220 mV, D =
// 11.00 % of the oscillator's 25 µs (2.75 µs).
const said = {
    ru: {
        calculator: /^Временная диаграмма при DTC = 0 В, однотактный режим: .* 42,73 мкс; .* 1,57 мкс \(3,67 % типично, 3,33 % в пределе\) и открыты 41,2 мкс \(96,33 %\)/,
        designer: /^График частоты генератора от RT .*RT 55 кОм с CT 1 нФ даёт 20 кГц \(точно\); RT 51 кОм с CT 1 нФ даёт 21,5686 кГц; RT 56 кОм с CT 1 нФ даёт 19,6429 кГц\.$/,
        deadtime: /^Временная диаграмма при DTC = 220 мВ, двухтактный режим: .* 25 мкс; .* 2,75 мкс \(11,00 % типично, 10,00 % в пределе\)/,
    },
    en: {
        calculator: /^Timing diagram at DTC = 0 V, single-ended: .* 42\.73 µs; .* 1\.57 µs \(3\.67 % typical, 3\.33 % at the limit\), and on for 41\.2 µs \(96\.33 %\)/,
        designer: /^Chart of the oscillator's frequency against RT .*RT 55 kΩ with CT 1 nF gives 20 kHz \(exact\); RT 51 kΩ with CT 1 nF gives 21\.5686 kHz; RT 56 kΩ with CT 1 nF gives 19\.6429 kHz\.$/,
        deadtime: /^Timing diagram at DTC = 220 mV, push-pull: .* 25 µs; .* 2\.75 µs \(11\.00 % typical, 10\.00 % at the limit\)/,
    },
};

const pages = [
    ['the Russian page', { language: 'ru', comma: true, view: {} }],
    ['the English page', { language: 'en', comma: false, view: { path: 'en.html', locale: 'en-US' } }],
];

for (const [pageName, { language, comma, view }] of pages) {
    describe(`${pageName}: each section's picture`, () => {
        for (const [name, section] of Object.entries(sections)) {
            test(`${name}: an image with the engine's text alternative, replaced by the next, gone on an error`, options, () =>
                fixture.withPage(view, async (page) => {
                    await page.evaluate(() => {
                        window.tl494Violations = [];
                        document.addEventListener('securitypolicyviolation',
                            (event) => window.tl494Violations.push(`${event.violatedDirective} ${event.sourceFile}`));
                    });
                    assert.deepEqual(await picturesIn(page, section.holder), [], 'no picture before an answer');
                    await section.answer(page, comma);
                    const [first, ...more] = await picturesIn(page, section.holder);
                    assert.deepEqual(more, [], 'one picture');
                    assert.equal(first.namespace, 'http://www.w3.org/2000/svg');
                    assert.equal(first.role, 'img');
                    assert.match(first.label, said[language][name]);
                    assert.equal(first.label, first.described, 'the text alternative is the one the SVG describes itself with');
                    assert.equal(first.inline, 0, 'nothing styled inline');

                    await section.another(page, comma);
                    const [next, ...stacked] = await picturesIn(page, section.holder);
                    assert.deepEqual(stacked, [], 'the new picture replaces the last one');
                    assert.notEqual(next.label, first.label);
                    assert.equal(next.label, next.described);

                    await section.error(page, comma);
                    assert.deepEqual(await picturesIn(page, section.holder), [], 'no picture after an error');
                    assert.deepEqual(await page.evaluate(() => window.tl494Violations), []);
                }));
        }
    });
}

describe('the calculator\'s picture', () => {
    test('a frequency without a period (0 Hz) has none', options, () =>
        fixture.withPage({}, async (page) => {
            await sections.calculator.answer(page, true);
            assert.equal((await picturesIn(page, sections.calculator.holder)).length, 1);
            // 1.1 / (10^300 kΩ × 10^300 nF) is 0 in doubles.
            await retype(page, '#resistance', '1e300');
            await retype(page, '#capacitance', '1e300');
            await page.click('#calculator button[type="submit"]');
            assert.equal(await page.$eval('#frequency', (input) => input.value), '0');
            assert.deepEqual(await picturesIn(page, sections.calculator.holder), []);
        }));
});

// Each picture's box in CSS pixels, its holder's width and its viewBox.
async function geometry(page, holder) {
    await notBusy(page);
    return page.evaluate((selector) => {
        const svg = document.querySelector(`${selector} svg`);
        const box = svg.getBoundingClientRect();
        const holding = svg.parentElement.getBoundingClientRect();
        const { width, height } = svg.viewBox.baseVal;
        return {
            width: box.width, height: box.height, holder: holding.width, right: box.right,
            viewBox: { width, height }, page: document.documentElement.scrollWidth, viewport: window.innerWidth,
        };
    }, holder);
}

describe('the pictures fit their panels from a phone to a desktop', () => {
    for (const [width, height] of [[320, 568], [360, 740], [1280, 800], [1920, 1080]]) {
        test(`${width} px wide`, options, () =>
            fixture.withPage({ width, height }, async (page) => {
                for (const section of Object.values(sections)) {
                    await section.answer(page, true);
                    const box = await geometry(page, section.holder);
                    assert.ok(Math.abs(box.width - box.holder) < 1, `as wide as its holder: ${JSON.stringify(box)}`);
                    assert.ok(Math.abs(box.height / box.width - box.viewBox.height / box.viewBox.width) < 0.01,
                        `its proportions kept: ${JSON.stringify(box)}`);
                    assert.ok(box.page <= box.viewport, `nothing runs out of the page: ${JSON.stringify(box)}`);
                }
            }));
    }
});

// WCAG 2's contrast of two colours "rgb(r, g, b)".
function contrast(a, b) {
    const luminance = (colour) => {
        const [r, g, b2] = colour.match(/\d+(\.\d+)?/g).slice(0, 3).map(Number).map((c) => {
            const s = c / 255;
            return s <= 0.04045 ? s / 12.92 : ((s + 0.055) / 1.055) ** 2.4;
        });
        return 0.2126 * r + 0.7152 * g + 0.0722 * b2;
    };
    const [high, low] = [luminance(a), luminance(b)].sort((x, y) => y - x);
    return (high + 0.05) / (low + 0.05);
}

describe('the pictures\' text reads at 4.5 : 1 or more', () => {
    for (const scheme of ['light', 'dark']) {
        test(`${scheme}: every label on the paper, and on the band it lies in`, options, () =>
            fixture.withPage({ scheme }, async (page) => {
                for (const [name, section] of Object.entries(sections)) {
                    await section.answer(page, true);
                    const { texts, paper, band, panel } = await page.evaluate((selector) => {
                        const svg = document.querySelector(`${selector} svg`);
                        const bandRect = svg.querySelector('.band');
                        const inside = (text) => {
                            if (bandRect === null) {
                                return false;
                            }
                            const a = text.getBoundingClientRect();
                            const b = bandRect.getBoundingClientRect();
                            return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
                        };
                        return {
                            texts: [...svg.querySelectorAll('text')].map((text) => ({
                                text: text.textContent,
                                fill: getComputedStyle(text).fill,
                                inBand: inside(text),
                            })),
                            paper: getComputedStyle(svg.querySelector('.paper')).fill,
                            band: bandRect === null ? null : getComputedStyle(bandRect).fill,
                            panel: getComputedStyle(svg.closest('.panel')).backgroundColor,
                        };
                    }, section.holder);
                    assert.equal(paper, panel, `${name}: the paper is the panel's`);
                    assert.ok(texts.length > 0);
                    for (const { text, fill, inBand } of texts) {
                        const onPaper = contrast(fill, paper);
                        assert.ok(onPaper >= 4.5, `${name}: «${text}» ${fill} on ${paper}: ${onPaper.toFixed(2)} : 1`);
                        if (inBand) {
                            const onBand = contrast(fill, band);
                            assert.ok(onBand >= 4.5, `${name}: «${text}» ${fill} on the band ${band}: ${onBand.toFixed(2)} : 1`);
                        }
                    }
                }
            }));
    }
});

// The points to look at in a picture, each on an element of it (the
// selector's `index`th) as the SVG places it, in its user units: `at` names
// how the point follows from the element's own geometry ('along T': that
// fraction of the way along its first segment).
const probes = {
    // The ramp near the top of its first period (the limit's dashed ramp
    // runs above it); the level half way across, where the ramp is far; the
    // outputs' first time on; the period's bracket; the paper's corner.
    timing: [
        { element: '.ramp', paint: 'stroke', at: 'along 0.85' },
        { element: '.level', paint: 'stroke', at: 'along 0.5' },
        { element: '.output', paint: 'stroke', at: 'longest-high' },
        { element: '.bracket.period', paint: 'stroke', at: 'bracket' },
        { element: '.paper', paint: 'fill', at: 'corner' },
    ],
    // The line of a decade of CT (100 nF, the third) and the answer's own
    // line (1 nF) where no label or mark lies; a mark of a preferred value;
    // the paper.
    chart: [
        { element: '.ct-line:not(.ct-named)', index: 2, paint: 'stroke', at: 'along 0.5' },
        { element: '.ct-named', paint: 'stroke', at: 'along 0.8' },
        { element: '.mark:not(.exact)', paint: 'fill', at: 'centre' },
        { element: '.paper', paint: 'fill', at: 'corner' },
    ],
};

// Each probe's point in the device pixels of a screenshot of the viewport,
// the colour the stylesheet gives it, and what the browser finds there.
async function probed(page, holder, list) {
    await notBusy(page);
    return page.evaluate((selector, probesOf) => {
        const svg = document.querySelector(`${selector} svg`);
        svg.scrollIntoView({ block: 'center' });
        const points = (element) => {
            if (element instanceof SVGPolylineElement) {
                return [...element.points].map(({ x, y }) => ({ x, y }));
            }
            if (element instanceof SVGLineElement) {
                return [{ x: element.x1.baseVal.value, y: element.y1.baseVal.value },
                    { x: element.x2.baseVal.value, y: element.y2.baseVal.value }];
            }
            return [];
        };
        const pickers = {
            along: (element, t) => {
                const [a, b] = points(element);
                return { x: a.x + t * (b.x - a.x), y: a.y + t * (b.y - a.y) };
            },
            // The middle of the longest horizontal run at the output's on level.
            'longest-high': (element) => {
                const all = points(element);
                const high = Math.min(...all.map(({ y }) => y));
                let best = null;
                for (let i = 1; i < all.length; ++i) {
                    const [a, b] = [all[i - 1], all[i]];
                    if (a.y === high && b.y === high && (best === null || b.x - a.x > best.b.x - best.a.x)) {
                        best = { a, b };
                    }
                }
                return { x: (best.a.x + best.b.x) / 2, y: high };
            },
            // The middle of a bracket's span: its path is M x1 y−4 V y+4 M x1 y H x2 ….
            bracket: (element) => {
                const [, x1, y, x2] = element.getAttribute('d').match(/^M([\d.]+) [\d.]+V[\d.]+M[\d.]+ ([\d.]+)H([\d.]+)/).map(Number);
                return { x: (x1 + x2) / 2, y };
            },
            centre: (element) => ({ x: element.cx.baseVal.value, y: element.cy.baseVal.value }),
            corner: () => ({ x: 3, y: 3 }),
        };
        const ratio = window.devicePixelRatio;
        return probesOf.map(({ element: chosen, index = 0, paint, at }) => {
            const element = svg.querySelectorAll(chosen)[index];
            const [picker, fraction] = at.split(' ');
            const user = pickers[picker](element, Number(fraction));
            const point = new DOMPoint(user.x, user.y).matrixTransform(element.getScreenCTM());
            return {
                chosen,
                user,
                x: Math.round(point.x * ratio),
                y: Math.round(point.y * ratio),
                found: document.elementFromPoint(point.x, point.y) === element,
                colour: getComputedStyle(element)[paint],
                attribute: element.getAttribute(paint),
            };
        });
    }, holder, list);
}

// The pixels around each point of a PNG screenshot (3 × 3 device pixels,
// as [r, g, b] each), read by the browser's own decoder on a blank page.
async function pixelsAround(context, png, points) {
    const blank = await context.newPage();
    try {
        return await blank.evaluate(async (base64, wanted) => {
            const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
            const bitmap = await createImageBitmap(new Blob([bytes], { type: 'image/png' }),
                { colorSpaceConversion: 'none', premultiplyAlpha: 'none' });
            const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
            const drawing = canvas.getContext('2d', { willReadFrequently: true });
            drawing.drawImage(bitmap, 0, 0);
            return wanted.map(({ x, y }) => {
                const data = drawing.getImageData(x - 1, y - 1, 3, 3).data;
                const around = [];
                for (let i = 0; i < data.length; i += 4) {
                    around.push([data[i], data[i + 1], data[i + 2]]);
                }
                return around;
            });
        }, png, points);
    } finally {
        await blank.close();
    }
}

const rgb = (colour) => colour.match(/\d+/g).slice(0, 3).map(Number);
const distance = (a, b) => Math.max(...a.map((c, i) => Math.abs(c - b[i])));

describe('the pictures are drawn where the SVG puts them, in the stylesheet\'s colours', () => {
    const drawn = [
        ['the calculator\'s timing diagram', 'calculator', 'timing'],
        ['the designer\'s chart', 'designer', 'chart'],
        ['the dead-time section\'s timing diagram', 'deadtime', 'timing'],
    ];
    for (const scheme of ['light', 'dark']) {
        for (const [name, section, kind] of drawn) {
            test(`${name}, ${scheme}`, options, () =>
                fixture.withPage({ scheme }, async (page, context) => {
                    // Three device pixels to a CSS pixel: the thinnest line
                    // (1 unit, about 0.85 px wide here) covers a pixel whole.
                    await page.setViewport({ width: 1280, height: 800, deviceScaleFactor: 3 });
                    await sections[section].answer(page, true);
                    const found = await probed(page, sections[section].holder, probes[kind]);
                    const png = await page.screenshot({ encoding: 'base64' });
                    const around = await pixelsAround(context, png, found);
                    const paper = rgb(found.find((probe) => probe.chosen === '.paper').colour);
                    found.forEach((probe, index) => {
                        const what = `${probe.chosen} at (${probe.user.x}, ${probe.user.y})`;
                        assert.ok(probe.found, `${what}: another element lies over it`);
                        if (scheme === 'dark') {
                            assert.notEqual(probe.colour, probe.attribute, `${what}: the stylesheet's colour, not the SVG's own`);
                        }
                        const expected = rgb(probe.colour);
                        const nearest = Math.min(...around[index].map((pixel) => distance(pixel, expected)));
                        assert.ok(nearest <= 24,
                            `${what}: ${probe.colour} not drawn there: ${JSON.stringify(around[index])}`);
                        if (probe.chosen !== '.paper') {
                            assert.ok(distance(expected, paper) > 48, `${what}: ${probe.colour} stands out from the paper`);
                        }
                    });
                    if (scheme === 'dark') {
                        assert.ok(paper.every((channel) => channel < 64), `the paper is dark: ${paper}`);
                    }
                }));
        }
    }
});
