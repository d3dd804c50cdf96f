// The page's own modules (tl494.mjs and tl494.wasm, tl494-full.mjs and
// tl494-full.wasm, as the build gathers them with the page's scripts) under
// Node, through the page's engine.js: the digits recorded from the native
// build for the fuzz corpus, and what the binding hands back around them;
// the designer's and the dead-time section's answers against what the native
// tl494-calc answered to the same queries (tests/web/design_record.txt),
// double for double and text for text, the first module's designer the
// whole engine's but for the chart; and, with a stand-in for the module,
// that the texts copied in are freed whatever happens.
import assert from 'node:assert/strict';
import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { before, describe, test } from 'node:test';

import { modulesDir, sourceDir } from './support/browser.mjs';

const { Engine, loadEngine, loadWholeEngine, startEngine, Status, Unit } = await import(join(modulesDir, 'engine.js'));
const kindNames = {
    [Status.invalidNumber]: 'InvalidNumber',
    [Status.divisionByZero]: 'DivisionByZero',
    [Status.overflow]: 'Overflow',
};

let engine;
let whole;
before(async () => {
    engine = await loadEngine({ wasmBinary: readFileSync(join(modulesDir, 'tl494.wasm')) });
    whole = await loadWholeEngine({ wasmBinary: readFileSync(join(modulesDir, 'tl494-full.wasm')) });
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
        const corpus = readdirSync(join(sourceDir, 'tests/fuzz/corpus')).sort();
        assert.deepEqual(rows.map(({ name, separator }) => `${name} ${separator}`).sort(),
            corpus.flatMap((name) => [`${name} ,`, `${name} .`]).sort());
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

// The recorded queries of a command of tl494-calc's.
const recordedOf = (command) => recordedDesigns().filter((q) => q.query.split(' ')[0] === command);
const queriesOf = (command) => readFileSync(join(sourceDir, 'tests/web/design_queries.txt'), 'utf8')
    .split('\n').filter((line) => line.split(' ')[0] === command);

// What the page asks for a query of tl494-calc's: solve FREQ [--ct CT |
// --rt RT] [--push-pull] [--rt-series S] [--ct-series S], in English with
// ".", tl494-calc's words: the fields the designer shows for it, each by the
// engine's id, the series of the part solved for alone.
const english = { language: 'en', separator: '.' };
function ask(query, by = engine) {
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
    const asked = (solved, fields) => ({ solved, ...by.design({ frequency, ...fields }, { pushPull, ...english }) });
    if (options['--ct'] !== undefined) {
        return asked('rt', { ct: options['--ct'], rtSeries });
    }
    if (options['--rt'] !== undefined) {
        return asked('ct', { rt: options['--rt'], ctSeries });
    }
    return asked('pairs', { rtSeries, ctSeries });
}

// The pieces of tl494-calc's lines: a value, each output's frequency, the
// error (the page writes it with a true minus), the pairs of the same product.
const value = '(\\S+ [^\\s,]+)';
const outputNote = `(?:, each output ${value})?`;
const candidateLine = new RegExp(`^  (?:E\\d+ +(below|above)|exact, E\\d+) +${value} +f = ${value} +([+-]\\S+ %)${outputNote}$`);
const pairLine = new RegExp(`^  RT ${value} +CT ${value} +f = ${value} +([+-]\\S+ %)${outputNote}(?:  also RT/CT (.*))?$`);
const exactLine = new RegExp(`^  exact {7}${value}(?: +\\(${value}\\))?$`);
const head = new RegExp(`for f = ${value}(?:, each output ${value})?(?: with (RT|CT) = ${value})?`);
const minus = (text) => text.replace('-', '\u2212');

function frequencyCell(frequency, output) {
    return output === undefined ? { text: frequency } : { text: frequency, note: `output ${output}` };
}

describe('the designer gives the answers of the native tl494-calc', () => {
    const queries = recordedOf('solve');
    test('the record has every query', () => {
        assert.deepEqual(queries.map((q) => q.query), queriesOf('solve'));
        const asked = readFileSync(join(sourceDir, 'tests/web/design_queries.txt'), 'utf8').split('\n')
            .filter((line) => line !== '' && !line.startsWith('#'));
        assert.deepEqual(recordedDesigns().map((q) => q.query), asked);
    });
    for (const recorded of queries) {
        test(recorded.query, () => {
            const { solved, status, answer } = ask(recorded.query);
            if (recorded.exit !== 0) {
                const [, named, computed] = recorded.err[0].match(/^tl494-calc: (?:(FREQ|--ct|--rt)\b|(.))/);
                assert.equal(status, recorded.exit === 2 ? Status.notNotation : Status.cannotCalculate);
                const fields = { FREQ: 'frequency', '--ct': 'ct', '--rt': 'rt' };
                assert.equal(answer.field, computed !== undefined ? '' : fields[named]);
                assert.ok(answer.message.length > 0);
                return;
            }
            assert.equal(status, Status.ok);
            // The same warnings, word for word.
            assert.deepEqual(answer.warnings.map((warning) => warning.replace(/^Warning: /, '')),
                recorded.err.map((line) => line.replace(/^tl494-calc: warning: /, '')));
            const [header, ...lines] = recorded.out;
            const [, target, output, givenName, given] = header.match(head);
            const targetText = `Oscillator f = ${target}${output ? `, each output ${output}` : ''}`;
            if (solved === 'pairs') {
                assert.deepEqual(answer.lines, [targetText]);
                assert.equal(answer.rows.length, recorded.json.length);
                answer.rows.forEach((row, index) => {
                    const [, rt, ct, frequency, error, note, also] = lines[index].match(pairLine);
                    assert.deepEqual(row.cells, [{ text: `${index + 1}` }, { text: rt }, { text: ct },
                        frequencyCell(frequency, note), { text: minus(error) }]);
                    assert.equal(row.also?.split('; ').length, also?.split(', ').length);
                    assert.equal(recorded.json[index].alternatives.length, also ? also.split(', ').length : 0);
                });
                return;
            }
            const [exact, ...candidates] = recorded.json;
            assert.equal(answer.rows.length, candidates.length);
            assert.equal(answer.lines[0], `${targetText}, ${givenName} = ${given}`);
            const part = solved.toUpperCase();
            if (exact.preferred) {
                const [, , shown] = lines[0].match(candidateLine);
                assert.equal(answer.lines[1], `Exact value: ${part} = ${shown}, a value of ${exact.series}`);
            } else {
                const [, shown, precise] = lines.shift().match(exactLine);
                assert.equal(answer.lines[1], `Exact value: ${part} = ${shown}${precise ? ` (${precise})` : ''}`);
            }
            answer.rows.forEach((row, index) => {
                const [, where, shown, frequency, error, note] = lines[index].match(candidateLine);
                assert.deepEqual(row.cells, [
                    { text: where === undefined ? 'In the series' : where === 'below' ? 'Below' : 'Above' },
                    { text: shown }, frequencyCell(frequency, note), { text: minus(error) }]);
            });
        });
    }

    test('the whole engine answers each query as the first module, with the chart besides', () => {
        for (const { query } of queries) {
            const first = ask(query);
            const { picture, ...drawn } = ask(query, whole).answer;
            assert.equal(first.answer.picture, undefined, query);
            assert.deepEqual(drawn, first.answer, query);
            if (first.status === Status.ok) {
                assert.match(picture.svg, /^<svg [^>]*class="tl494-picture chart"/, query);
            } else {
                assert.equal(picture, undefined, query);
            }
        }
        assert.equal(whole.calculate('4,7', '10', Unit.nanofarads, ',').text, '23404,2553191489');
        assert.equal(whole.calculatorTiming('4,7', '10', Unit.nanofarads, ',', english).status, Status.ok);
    });

    test('a pasted value longer than the text limit is refused, and the module works on after it', () => {
        const { status, answer } = engine.design({ frequency: '20k', ct: `4${'7'.repeat(1 << 20)}p`, rtSeries: 'E24' });
        assert.equal(status, Status.notNotation);
        assert.equal(answer.field, 'ct');
        assert.equal(engine.design({ frequency: '20k', ct: '1n', rtSeries: 'E24' }, english).answer.lines[1],
            'Exact value: RT = 55 kΩ');
    });

    test('a series or count the engine has not is its refusal; a name it has not, a bad call', () => {
        const refused = [
            // fields → the field marked, and whether its text is no value
            [{ frequency: '20k', ct: '1n', rtSeries: 'E3' }, 'rtSeries', Status.notNotation],
            [{ frequency: '20k', rtSeries: 'E24', ctSeries: 'E12', count: '0' }, 'count', Status.notNotation],
            [{ frequency: '20k', rtSeries: 'E24', ctSeries: 'E12', count: '101' }, 'count', Status.notNotation],
            [{ frequency: '20k', ct: '1n', rt: '1k' }, 'ct', Status.cannotCalculate],
        ];
        for (const [fields, field, expected] of refused) {
            const { status, answer } = engine.design(fields, english);
            assert.equal(status, expected, JSON.stringify(fields));
            assert.equal(answer.field, field, JSON.stringify(fields));
            assert.ok(answer.message.length > 0);
        }
        assert.throws(() => engine.design({ frequency: '20k', capacitor: '1n' }), /tl494_design/);
        assert.throws(() => engine.deadTime({ dtc: '1', end: '1m' }), /tl494_deadtime/);
        assert.equal(engine.design({ frequency: '20k', count: '100' }, english).answer.rows.length, 100);
    });

    // Beyond a double's range, and faults that went through: answers, or
    // messages, never silence.
    test('figures beyond a double are answers', () => {
        const russian = { language: 'ru', separator: ',' };
        const pairs = engine.design({ frequency: '1e-308' }, russian);
        assert.equal(pairs.status, Status.ok);
        assert.equal(pairs.answer.rows[0].cells[4].text, '+2,34E309 %');
        const part = engine.design({ frequency: '1e-300', ct: '1n' }, russian);
        assert.equal(part.status, Status.ok);
        assert.equal(part.answer.lines[1], 'Точное значение: RT = 1,1E309 Ом, есть в ряду E24');
        const least = engine.design({ frequency: '999G', ct: '4.9e-324' }, { pushPull: true, ...russian });
        assert.equal(least.status, Status.ok);
        assert.match(least.answer.lines[1], /^Точное значение: RT = 1,12357E311 Ом/);
    });
});

// What the dead-time section asks for a query of tl494-calc's: deadtime with
// one of --dtc, --r1/--r2, --duty, --dead-time; --rt and --ct, or --freq;
// --push-pull; --css or --soft-start; in English with ".".
function askDeadTime(query) {
    const [command, ...rest] = query.split(' ');
    assert.equal(command, 'deadtime');
    const fields = {};
    let pushPull = false;
    const ids = {
        '--dtc': 'dtc', '--r1': 'r1', '--r2': 'r2', '--duty': 'duty', '--dead-time': 'deadTime',
        '--rt': 'rt', '--ct': 'ct', '--freq': 'frequency', '--css': 'css', '--soft-start': 'softStart',
    };
    for (let i = 0; i < rest.length; ++i) {
        if (rest[i] === '--push-pull') {
            pushPull = true;
            continue;
        }
        assert.ok(Object.hasOwn(ids, rest[i]), `the page asks no ${rest[i]}`);
        fields[ids[rest[i]]] = rest[++i];
    }
    // The page sends RT and CT together once either is typed.
    if (fields.rt !== undefined || fields.ct !== undefined) {
        fields.rt ??= '';
        fields.ct ??= '';
    }
    return whole.deadTime(fields, { pushPull, ...english });
}

// tl494-calc's lines of the dividers found: their head, then one each.
const dividersHead = /^(dividers of .*):$/;
const dividerLine = new RegExp(`^  R1 ${value} +R2 ${value} +DTC = ${value} +([+-]\\S+ %)(?:  also R1/R2 (.*))?$`);

// The refusals: the status and the field the page marks. Some say what the
// question lacks in each face's own terms (tl494-calc's options, the page's
// fields); the others say it in the same words.
const refusals = {
    'deadtime --duty 99': [Status.cannotCalculate, 'duty'],
    'deadtime --duty 48.5 --push-pull': [Status.cannotCalculate, 'duty'],
    'deadtime --dead-time 30u --freq 50k': [Status.cannotCalculate, 'deadTime'],
    'deadtime --dead-time 100n --freq 20k': [Status.cannotCalculate, 'deadTime'],
    'deadtime --dead-time 2u': [Status.cannotCalculate, 'frequency', 'its own terms'],
    'deadtime --dtc 0.5 --css 1u': [Status.cannotCalculate, '', 'its own terms'],
    'deadtime --r1 1k --r2 2k --rt 10k': [Status.notNotation, 'ct', 'its own terms'],
    'deadtime --dtc 0.5x': [Status.notNotation, 'dtc'],
    'deadtime --duty 101': [Status.notNotation, 'duty'],
    'deadtime --r2 0': [Status.cannotCalculate, 'r2'],
};
const isolates = /[\u2068\u2069]/g;

describe('the dead-time section gives the answers of the native tl494-calc', () => {
    const queries = recordedOf('deadtime');
    test('the record has every query, and every refusal is in the table', () => {
        assert.deepEqual(queries.map((q) => q.query), queriesOf('deadtime'));
        assert.deepEqual(queries.filter((q) => q.exit !== 0).map((q) => q.query), Object.keys(refusals));
    });
    for (const recorded of queries) {
        test(recorded.query, () => {
            const { status, answer } = askDeadTime(recorded.query);
            if (recorded.exit !== 0) {
                const [expected, field, ownTerms] = refusals[recorded.query];
                assert.equal(status, expected, answer.message);
                assert.equal(answer.field, field);
                // tl494-calc's message after the option it names, if any,
                // ends the page's, which names the field instead.
                const said = recorded.err[0].replace(/^tl494-calc: (--[a-z0-9-]+)?/, '');
                assert.ok(answer.message.length > 0);
                if (ownTerms === undefined) {
                    const words = answer.message.replace(isolates, '');
                    assert.ok(words.endsWith(said), `${JSON.stringify(words)} does not end with ${JSON.stringify(said)}`);
                }
                return;
            }
            assert.equal(status, Status.ok, answer.message);
            assert.deepEqual(answer.warnings.map((warning) => warning.replace(/^Warning: /, '')),
                recorded.err.map((line) => line.replace(/^tl494-calc: warning: /, '')));
            // The same sentences but for the dividers, which are the table.
            assert.deepEqual(answer.lines,
                recorded.out.filter((line) => !dividersHead.test(line) && !dividerLine.test(line)));
            const dividers = recorded.out.filter((line) => dividerLine.test(line));
            const found = recorded.json.filter((object) => object.result === 'divider');
            assert.equal(answer.rows.length, dividers.length);
            assert.equal(found.length, dividers.length);
            if (dividers.length > 0) {
                const [, head] = recorded.out.find((line) => dividersHead.test(line)).match(dividersHead);
                assert.equal(answer.caption, head[0].toUpperCase() + head.slice(1));
            }
            answer.rows.forEach((row, index) => {
                const [, r1, r2, dtc, error, also] = dividers[index].match(dividerLine);
                assert.deepEqual(row.cells, [{ text: `${index + 1}` }, { text: r1 }, { text: r2 }, { text: dtc },
                    { text: minus(error) }]);
                assert.equal(row.also?.replace(/^also /, '').split('; ').length, also?.split(', ').length);
                assert.equal(found[index].alternatives.length, also ? also.split(', ').length : 0);
            });
            // Its timing diagram, said in words.
            assert.match(answer.picture.svg, /^<svg [^>]*class="tl494-picture timing"/);
            assert.ok(answer.picture.said.length > 0);
        });
    }
});
