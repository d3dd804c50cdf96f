// The page's own module (tl494.mjs and tl494.wasm, as the build gathers them
// with the page's scripts) under Node, through the page's engine.js: the
// digits recorded from the native build for the fuzz corpus, and what the
// binding hands back around them; the designer's answers against what the
// native tl494-calc answered to the same queries (tests/web/design_record.txt),
// double for double and text for text; and, with a stand-in for the module,
// that the texts copied in are freed whatever happens.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { before, describe, test } from 'node:test';

import { modulesDir, sourceDir } from './support/browser.mjs';

const { Engine, loadEngine, startEngine, Status, Unit } = await import(join(modulesDir, 'engine.js'));
const kindNames = {
    [Status.invalidNumber]: 'InvalidNumber',
    [Status.divisionByZero]: 'DivisionByZero',
    [Status.overflow]: 'Overflow',
};

let engine;
before(async () => {
    engine = await loadEngine({ wasmBinary: readFileSync(join(modulesDir, 'tl494.wasm')) });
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

// The page loads the module through startEngine, from the bytes it fetched.
describe('starting from the fetched code', () => {
    test('gives an engine that calculates', async () => {
        const started = await startEngine(readFileSync(join(modulesDir, 'tl494.wasm')));
        assert.equal(started.calculate('4,7', '10', Unit.nanofarads, ',').text, '23404,2553191489');
    });
    test('fails, not hangs, on bytes that are not the module', async () => {
        await assert.rejects(startEngine(new TextEncoder().encode('<!doctype html>')),
            WebAssembly.CompileError);
    });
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

// tests/web/design_record.txt: for each query its output lines ("out:"), its
// JSON lines ("json:"), its error output ("err:") and its exit status.
function recordedDesigns() {
    const queries = [];
    for (const line of readFileSync(join(sourceDir, 'tests/web/design_record.txt'), 'utf8').split('\n')) {
        const query = line.match(/^\$ (.*)$/);
        if (query) {
            queries.push({ query: query[1], out: [], json: [], err: [], exit: null });
            continue;
        }
        const field = line.match(/^(out|json|err|exit): ?(.*)$/);
        if (field) {
            const last = queries[queries.length - 1];
            if (field[1] === 'exit') {
                last.exit = Number(field[2]);
            } else {
                last[field[1]].push(field[1] === 'json' ? JSON.parse(field[2]) : field[2]);
            }
        }
    }
    return queries;
}

// What the page asks for a query of tl494-calc's: solve FREQ [--ct CT |
// --rt RT] [--push-pull] [--rt-series S] [--ct-series S].
function ask(query) {
    const [command, frequency, ...rest] = query.split(' ');
    assert.equal(command, 'solve');
    const options = {};
    let pushPull = false;
    for (let i = 0; i < rest.length; ++i) {
        if (rest[i] === '--push-pull') {
            pushPull = true;
        } else {
            options[rest[i]] = rest[++i];
        }
    }
    const rtSeries = options['--rt-series'] ?? 'E24';
    const ctSeries = options['--ct-series'] ?? 'E12';
    if (options['--ct'] !== undefined) {
        return { solved: 'rt', pushPull, ...engine.designPart(frequency, options['--ct'], 'rt', rtSeries, pushPull) };
    }
    if (options['--rt'] !== undefined) {
        return { solved: 'ct', pushPull, ...engine.designPart(frequency, options['--rt'], 'ct', ctSeries, pushPull) };
    }
    return { solved: 'pairs', pushPull, ...engine.designPairs(frequency, rtSeries, ctSeries, 5, pushPull) };
}

const value = '(\\S+ [^\\s,]+)';
const outputNote = `(?:, each output ${value})?`;
const candidateLine = new RegExp(`^  (?:E\\d+ +(?:below|above)|exact, E\\d+) +${value} +f = ${value} +([+-]\\S+) %${outputNote}$`);
const pairLine = new RegExp(`^  RT ${value} +CT ${value} +f = ${value} +([+-]\\S+) %${outputNote}(?:  also .*)?$`);
const partWarning = new RegExp(`^tl494-calc: warning: (RT|CT) = ${value} is outside the recommended ${value} to ${value}$`);
const frequencyWarning = new RegExp(`^tl494-calc: warning: the oscillator's frequency f = ${value} is outside the recommended ${value} to ${value}`);

function recordedWarnings(err) {
    return err.flatMap((line) => {
        const part = line.match(partWarning);
        if (part) {
            return [{ kind: part[1].toLowerCase(), text: part[2], low: part[3], high: part[4] }];
        }
        const frequency = line.match(frequencyWarning);
        return frequency ? [{ kind: 'frequency', text: frequency[1], low: frequency[2], high: frequency[3] }] : [];
    });
}

// A candidate of the module against a JSON object of tl494-calc's and its
// line of text (part text, frequency text, error text, each output's).
function assertCandidate(candidate, json, texts, part, pushPull) {
    assert.equal(candidate.rt.value, json.rt_ohm);
    assert.equal(candidate.ct.value, json.ct_farad);
    assert.equal(candidate.frequency.value, json.frequency_hz);
    assert.equal(candidate.frequency.digits, json.frequency_text);
    assert.equal(candidate.error.value, json.error_percent);
    assert.deepEqual(texts.parts, part === 'pairs' ? [candidate.rt.text, candidate.ct.text] : [candidate[part].text]);
    assert.equal(candidate.frequency.text, texts.frequency);
    assert.equal(candidate.error.text, texts.error);
    if (pushPull) {
        assert.equal(candidate.output.value, json.output_frequency_hz);
        assert.equal(candidate.output.text, texts.output);
    } else {
        assert.equal(candidate.output, undefined);
    }
}

describe('the designer gives the answers of the native tl494-calc', () => {
    const queries = recordedDesigns();
    test('the record has every query', () => {
        const asked = readFileSync(join(sourceDir, 'tests/web/design_queries.txt'), 'utf8').split('\n')
            .filter((line) => line !== '' && !line.startsWith('#'));
        assert.deepEqual(queries.map((q) => q.query), asked);
    });
    for (const recorded of queries) {
        test(recorded.query, () => {
            const { solved, pushPull, status, answer } = ask(recorded.query);
            if (recorded.exit === 2) {
                assert.equal(status, Status.notNotation);
                const named = recorded.err[0].match(/^tl494-calc: (FREQ|--ct|--rt):/)[1];
                assert.equal(answer.field, named === 'FREQ' ? 'frequency' : 'given');
                return;
            }
            if (recorded.exit === 1) {
                assert.equal(status, Status.cannotCalculate);
                const [, named, said] = recorded.err[0].match(/^tl494-calc: (FREQ|--ct|--rt) '.*' is (zero|too small|too large)/);
                assert.deepEqual(answer, {
                    field: named === 'FREQ' ? 'frequency' : 'given',
                    problem: said.replace(' ', '_'),
                    kind: named === 'FREQ' ? 'frequency' : named.slice(2),
                    computed: false,
                });
                return;
            }
            assert.equal(recorded.exit, 0);
            assert.equal(status, Status.ok);
            assert.deepEqual(answer.warnings, recordedWarnings(recorded.err));
            const [header, ...lines] = recorded.out;
            const target = header.match(new RegExp(`for f = ${value}(?:, each output ${value})?`));
            assert.equal(answer.target.oscillator.text, target[1]);
            assert.equal(answer.target.output?.text, target[2]);
            if (solved === 'pairs') {
                assert.equal(answer.pairs.length, recorded.json.length);
                answer.pairs.forEach((pair, index) => {
                    const json = recorded.json[index];
                    const [, rt, ct, frequency, error, output] = lines[index].match(pairLine);
                    assertCandidate(pair, json, { parts: [rt, ct], frequency, error, output }, 'pairs', pushPull);
                    assert.deepEqual(pair.alternatives.map((p) => [p.rt.value, p.ct.value]),
                        json.alternatives.map((p) => [p.rt_ohm, p.ct_farad]));
                });
                return;
            }
            const [exact, ...candidates] = recorded.json;
            assert.equal(answer.exact.value, exact[solved === 'rt' ? 'rt_ohm' : 'ct_farad']);
            assert.equal(answer.target.oscillator.value, exact.frequency_hz);
            assert.equal(answer.preferred, exact.preferred);
            assert.equal(answer.series, exact.series);
            assert.equal(answer.candidates.length, candidates.length);
            if (!answer.preferred) {
                const [, shown, precise] = lines.shift().match(new RegExp(`^  exact {7}${value}(?: +\\(${value}\\))?$`));
                assert.equal(answer.exact.text, shown);
                assert.equal(answer.exact.precise, precise ?? shown);
            }
            answer.candidates.forEach((candidate, index) => {
                const [, part, frequency, error, output] = lines[index].match(candidateLine);
                assertCandidate(candidate, candidates[index], { parts: [part], frequency, error, output }, solved, pushPull);
            });
        });
    }

    test('a pasted value longer than any part is no value, and the module works on after it', () => {
        const { status, answer } = engine.designPart('20k', `4${'7'.repeat(1 << 20)}p`, 'rt', 'E24', false);
        assert.equal(status, Status.notNotation);
        assert.equal(answer.field, 'given');
        assert.equal(engine.designPart('20k', '1n', 'rt', 'E24', false).answer.exact.text, '55 kΩ');
    });

    test('a series, part or count outside the binding\'s contract is refused', () => {
        assert.throws(() => engine.designPart('20k', '1n', 'rt', 'E3', false), /No series E3/);
        assert.throws(() => engine.designPairs('20k', 'E24', 'E12', 0, false), /series or count/);
        assert.throws(() => engine.designPairs('20k', 'E24', 'E12', 21, false), /series or count/);
    });
});

// A stand-in for the module: memory that has room for `room` texts (its
// malloc gives 0 after that), every free recorded, and each export answering
// `answer` with `status`, or throwing `fault`.
function standIn({ room = Infinity, status = Status.ok, answer = '', fault = null }) {
    const given = [];
    const freed = [];
    const bytes = new TextEncoder().encode(answer);
    const heap = new Uint8Array(1 << 16);
    heap.set(bytes);
    let next = bytes.length + 8;
    const exported = () => {
        if (fault !== null) {
            throw fault;
        }
        return status;
    };
    const module = {
        HEAPU8: heap,
        _malloc(size) {
            if (given.length >= room) {
                return 0;
            }
            given.push(next);
            next += size;
            return given[given.length - 1];
        },
        _free: (pointer) => freed.push(pointer),
        _tl494_calculate: exported,
        _tl494_design_part: exported,
        _tl494_design_pairs: exported,
        _tl494_answer_text: () => 0,
        _tl494_answer_size: () => bytes.length,
        _tl494_answer_quote_at: () => 0,
        _tl494_answer_quote_size: () => 0,
    };
    return { engine: new Engine(module), given, freed };
}

describe('the texts copied into the module', () => {
    const fault = new Error('a fault inside');
    const cases = [
        // what the module does → what the page's call throws
        ['no memory for the first text', { room: 0 }, /no memory left for the text/],
        ['no memory for the second text', { room: 1 }, /no memory left for the text/],
        ['an export that throws', { fault }, /a fault inside/],
    ];
    for (const [name, module, thrown] of cases) {
        test(`${name}: thrown to the page, and every copy made freed`, () => {
            for (const call of [
                (engine) => engine.calculate('4,7', '10', Unit.nanofarads, ','),
                (engine) => engine.designPart('20k', '1n', 'rt', 'E24', false),
            ]) {
                const { engine, given, freed } = standIn(module);
                assert.throws(() => call(engine), thrown);
                assert.deepEqual([...freed].sort(), [...given].sort());
            }
        });
    }

    test('an answer the module could not give reaches the page as failed', () => {
        const message = 'The calculation failed: out of memory.';
        assert.deepEqual(standIn({ status: Status.failed, answer: message }).engine
            .calculate('4,7', '10', Unit.nanofarads, ','),
        { status: Status.failed, text: message, quoteAt: 0, quoteLength: 0 });
        const answer = { reason: 'memory', message };
        assert.deepEqual(standIn({ status: Status.failed, answer: JSON.stringify(answer) }).engine
            .designPairs('20k', 'E24', 'E12', 5, false), { status: Status.failed, answer });
    });
});

describe('the module\'s own memory', () => {
    test('when it cannot grow, a text too long for it is refused, and the module works on after it', () => {
        const { grow } = WebAssembly.Memory.prototype;
        WebAssembly.Memory.prototype.grow = () => {
            throw new RangeError('WebAssembly.Memory.grow(): Maximum memory size exceeded');
        };
        try {
            assert.throws(() => engine.calculate('4,7', '1'.repeat(64 << 20), Unit.nanofarads, ','),
                /no memory left for the text/);
            assert.equal(engine.calculate('4,7', '10', Unit.nanofarads, ',').text, '23404,2553191489');
        } finally {
            WebAssembly.Memory.prototype.grow = grow;
        }
    });
});
