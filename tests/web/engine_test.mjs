// The page's own module (tl494.mjs and tl494.wasm from the site folder) under
// Node, through the page's engine.js: the digits recorded from the native
// build for the fuzz corpus, and what the binding hands back around them.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { before, describe, test } from 'node:test';

import { siteDir, sourceDir } from './support/browser.mjs';

const { loadEngine, Status, Unit } = await import(join(siteDir, 'engine.js'));
const kindNames = {
    [Status.invalidNumber]: 'InvalidNumber',
    [Status.divisionByZero]: 'DivisionByZero',
    [Status.overflow]: 'Overflow',
};

let engine;
before(async () => {
    engine = await loadEngine({ wasmBinary: readFileSync(join(siteDir, 'tl494.wasm')) });
});

// tests/calc/digits.txt: each corpus file's name, then for each separator
// "  sep S: <parse> | <the whole calculation, the text as R and C in nF>".
function recordedCalculations() {
    const rows = [];
    let name = null;
    for (const line of readFileSync(join(sourceDir, 'tests/calc/digits.txt'), 'utf8').split('\n')) {
        const row = line.match(/^ {2}sep (.): .* \| (.*)$/);
        if (row) {
            rows.push({ name, separator: row[1], expected: row[2] });
        } else if (!line.startsWith('random') && line !== '') {
            name = line;
        }
    }
    return rows;
}

describe('the corpus gives the recorded digits', () => {
    const rows = recordedCalculations();
    test('the record has both separators of every corpus file', () => {
        assert.ok(rows.length > 200, `only ${rows.length} rows read from digits.txt`);
    });
    for (const { name, separator, expected } of rows) {
        test(`${name} with "${separator}"`, () => {
            // The first byte chooses the fuzz target's separator and is not
            // part of the text; the rest goes in as bytes, exactly.
            const text = readFileSync(join(sourceDir, 'tests/fuzz/corpus', name)).subarray(1);
            const answer = engine.calculate(text, text, Unit.nanofarads, separator);
            assert.equal(answer.status === Status.ok ? answer.text : kindNames[answer.status], expected);
        });
    }
});

describe('the answers', () => {
    const cases = [
        // r, c, unit, separator → status, text, quote
        ['4,7', '10', Unit.nanofarads, ',', Status.ok, '23404,2553191489'],
        ['4.7', '10', Unit.nanofarads, '.', Status.ok, '23404.2553191489'],
        ['1', '3', Unit.microfarads, '.', Status.ok, '366.666666666667'],
        ['0.5', '0.5', Unit.picofarads, '.', Status.ok, '4400000000'],
        ['1e300', '1e300', Unit.microfarads, '.', Status.ok, '0'],
        ['0', '1', Unit.microfarads, '.', Status.divisionByZero, 'Floating point division by zero'],
        ['1e400', '1', Unit.microfarads, '.', Status.overflow, 'Floating point overflow'],
        ['1e-300', '1e-300', Unit.microfarads, '.', Status.overflow, 'Floating point overflow'],
        ['4.7', '10', Unit.nanofarads, ',', Status.invalidNumber,
            "'4.7' is not a valid floating point value", '4.7'],
        ['x', 'y', Unit.nanofarads, ',', Status.invalidNumber,
            "'x' is not a valid floating point value", 'x'],
        ['', '1', Unit.nanofarads, ',', Status.invalidNumber,
            "'' is not a valid floating point value", ''],
        // The quote's place in UTF-16: Cyrillic, an astral character, a NUL.
        ['4,7', 'мкФ😀\u0000!', Unit.nanofarads, ',', Status.invalidNumber,
            "'мкФ😀\u0000!' is not a valid floating point value", 'мкФ😀\u0000!'],
    ];
    for (const [r, c, unit, separator, status, text, quote] of cases) {
        test(`${JSON.stringify(r)}, ${JSON.stringify(c)}, unit ${unit}, "${separator}"`, () => {
            const answer = engine.calculate(r, c, unit, separator);
            assert.equal(answer.status, status);
            assert.equal(answer.text, text);
            if (quote === undefined) {
                assert.equal(answer.quoteLength, 0);
            } else {
                assert.equal(answer.text.substr(answer.quoteAt, answer.quoteLength), quote);
                assert.equal(answer.quoteAt, 1);
            }
        });
    }

    test('a megabyte is quoted whole, and the module works on after it', () => {
        const pasted = '9'.repeat(1 << 20);
        const answer = engine.calculate(`${pasted}x`, '1', Unit.microfarads, '.');
        assert.equal(answer.status, Status.invalidNumber);
        assert.equal(answer.quoteLength, pasted.length + 1);
        assert.equal(engine.calculate('4,7', '10', Unit.nanofarads, ',').text, '23404,2553191489');
    });

    test('a unit or separator outside the binding\'s contract is refused', () => {
        assert.throws(() => engine.calculate('1', '1', 3, '.'), /unit or separator/);
        assert.throws(() => engine.calculate('1', '1', -1, '.'), /unit or separator/);
        assert.throws(() => engine.calculate('1', '1', Unit.microfarads, 'ф'), /unit or separator/);
        assert.equal(engine.calculate('1', '1', Unit.microfarads, '.').text, '1100');
    });
});
