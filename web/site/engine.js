// The calculation and the parts designer, compiled to WebAssembly (tl494.mjs
// and tl494.wasm, built from calc/, design/ and web/binding/), behind a small
// typed interface; and the whole engine (tl494-full.mjs and tl494-full.wasm),
// the same with the dead-time section and the pictures, which the page loads
// once they are used, so that its first visit stays light. Both answer
// every call of the first module alike, the whole engine's answers of the
// designer carrying their chart too.
//
// The binding's exports take texts as (pointer, size) pairs of UTF-8 in the
// module's memory, return a status, and leave one answer text readable until
// the next call (web/binding/answer.h): the result, or the message of an
// error with where in it the user's own text is quoted. The designer and the
// dead-time section take their question as one request of name=value pairs
// (web/binding/request.h), each field's text under the engine's id for it.
import createModule from './tl494.mjs';
import { Status } from './engine_facts.js';

// The statuses of web/binding/answer.h (engine_facts.js, which the build
// writes from the engine): ok, invalidNumber, divisionByZero, overflow,
// notNotation, cannotCalculate, failed (no answer could be given: the
// calculator's answer is the message, the others' { reason: 'memory' or
// 'internal', message }) and badCall.
export { Status };

// The capacitance units, numbered as the binding numbers them.
export const Unit = Object.freeze({ microfarads: 0, nanofarads: 1, picofarads: 2 });

const encoder = new TextEncoder();
const decoder = new TextDecoder();

export class Engine {
    #module;

    constructor(module) {
        this.#module = module;
    }

    // The whole calculation of the calculator window: R in kilo-ohms and C in
    // `unit` as typed (strings, or bytes of UTF-8), `separator` one ASCII
    // character. Returns { status, text, quoteAt, quoteLength }: with
    // Status.ok the result text, else the error's message, quoting the
    // rejected text at [quoteAt, quoteAt + quoteLength) for an invalid number.
    calculate(resistance, capacitance, unit, separator) {
        return this.#call((r, c) => this.#module._tl494_calculate(
            r.pointer, r.size, c.pointer, c.size, unit, separator.charCodeAt(0)),
        resistance, capacitance);
    }

    // The designer (web/binding/design_exports.cpp): `fields`, the texts as
    // typed by the engine's ids, ask for RT ({ frequency, ct, rtSeries }),
    // for CT ({ frequency, rt, ctSeries }) or the best pairs ({ frequency,
    // rtSeries, ctSeries, count }); the frequency is each output's when
    // `pushPull`. What is typed is read, and the answer worded, as a page in
    // `language` ('ru' or 'en') with its `separator` has them. Returns
    // { status, answer }: the answer object the binding describes, parsed
    // (a refusal's { field, message }, the field by its id or ''). The whole
    // engine's answers carry their chart as `picture`.
    design(fields, { pushPull = false, ...style } = {}) {
        return this.#ask((request) => this.#module._tl494_design(request.pointer, request.size),
            fields, pushPull, style);
    }

    // The dead-time section (web/binding/deadtime_exports.cpp), the whole
    // engine's alone: the dead time and the maximum duty for `dtc` (the DTC
    // voltage) or the divider (`r2`, with `r1` or without it), or DTC and the
    // dividers for `duty` (in percent) or `deadTime`; at the `frequency`
    // (each output's when `pushPull`), or of `rt` and `ct`, or none; with a
    // soft start by `css` or `softStart`, its end wanted. A field left out
    // is not given. Returns as design, with the timing diagram as `picture`.
    deadTime(fields, { pushPull = false, ...style } = {}) {
        return this.#ask((request) => this.#module._tl494_deadtime(request.pointer, request.size),
            fields, pushPull, style);
    }

    // The whole engine's alone: the timing diagram of the calculator's
    // texts, as calculate takes them: { status, picture: { svg, said } } with
    // Status.ok; with Status.cannotCalculate no picture, the texts giving no
    // frequency or one with no period; with Status.failed no picture and the
    // engine's `message`.
    calculatorTiming(resistance, capacitance, unit, separator, { language = 'ru' } = {}) {
        const { status, text } = this.#call((r, c) => this.#module._tl494_calculator_timing(
            r.pointer, r.size, c.pointer, c.size, unit, separator.charCodeAt(0), language === 'ru' ? 1 : 0),
        resistance, capacitance);
        if (status === Status.ok) {
            return { status, picture: JSON.parse(text) };
        }
        return { status, picture: null, message: status === Status.failed ? JSON.parse(text).message : '' };
    }

    // What the error box shows for `message` quoting the user's text at
    // [quoteAt, quoteAt + quoteLength): { shown, details, whole, complete },
    // by the rules the desktop program's box follows (design/text/error_text.h).
    errorDisplay(message, quoteAt = 0, quoteLength = 0) {
        const m = this.#module;
        const pointer = m._malloc(Math.max(message.length * 2, 2));
        if (pointer === 0) {
            throw new RangeError('The calculation has no memory left for the text.');
        }
        let status;
        try {
            const units = new Uint16Array(m.HEAPU8.buffer, pointer, message.length);
            for (let i = 0; i < message.length; ++i) {
                units[i] = message.charCodeAt(i);  // lone surrogates too, as typed
            }
            status = m._tl494_error_display(pointer, message.length, quoteAt, quoteLength);
        } finally {
            m._free(pointer);
        }
        const { text } = this.#answer(status);
        if (status !== Status.ok) {
            throw new Error(JSON.parse(text).message);
        }
        return JSON.parse(text);
    }

    // The request of `fields` with the page's own names, asked of
    // `exported`.
    #ask(exported, fields, pushPull, { language = 'ru', separator = '.' }) {
        const request = new URLSearchParams(fields);
        request.append('language', language);
        request.append('separator', separator);
        if (pushPull) {
            request.append('pushPull', '1');
        }
        const { status, text } = this.#call(exported, request.toString());
        return { status, answer: JSON.parse(text) };
    }

    // Calls `exported` with each text copied into the module's memory, then
    // reads its answer. The copies made are freed whatever happens, also
    // when there is no memory left for the next.
    #call(exported, ...texts) {
        const m = this.#module;
        const copies = [];
        let status;
        try {
            for (const text of texts) {
                const bytes = typeof text === 'string' ? encoder.encode(text) : text;
                const pointer = m._malloc(Math.max(bytes.length, 1));
                if (pointer === 0) {
                    throw new RangeError('The calculation has no memory left for the text.');
                }
                copies.push({ pointer, size: bytes.length });
                m.HEAPU8.set(bytes, pointer);  // HEAPU8 is renewed when the memory grows
            }
            status = exported(...copies);
        } finally {
            for (const copy of copies) {
                m._free(copy.pointer);
            }
        }
        return this.#answer(status);
    }

    #answer(status) {
        const m = this.#module;
        const start = m._tl494_answer_text();
        const bytes = m.HEAPU8.subarray(start, start + m._tl494_answer_size());
        const quoteAt = m._tl494_answer_quote_at();
        const quoteEnd = quoteAt + m._tl494_answer_quote_size();
        // Decoded in three parts, so that the quote's place is known in the
        // page's own (UTF-16) terms.
        const before = decoder.decode(bytes.subarray(0, quoteAt));
        const quote = decoder.decode(bytes.subarray(quoteAt, quoteEnd));
        const text = before + quote + decoder.decode(bytes.subarray(quoteEnd));
        if (status === Status.badCall) {
            throw new Error(text);
        }
        return { status, text, quoteAt: before.length, quoteLength: quote.length };
    }
}

// Loads and starts the module. In the page it fetches tl494.wasm beside this
// file; elsewhere (Node) pass its bytes as `wasmBinary`.
export async function loadEngine(options = {}) {
    return new Engine(await createModule(options));
}

// Loads and starts the whole engine, as loadEngine the first module.
export async function loadWholeEngine(options = {}) {
    const { default: createWholeModule } = await import('./tl494-full.mjs');
    return new Engine(await createWholeModule(options));
}

// The page's whole engine, loaded at the first call (a load that failed is
// tried again at the next).
let whole = null;
export function wholeEngine() {
    whole ??= loadWholeEngine().catch((error) => {
        whole = null;
        throw error;
    });
    return whole;
}

// The page's way to load the first module, in two steps, so that it compiles while
// the page sets up. Fetching resolves to the bytes of tl494.wasm (beside this
// file unless `url` says otherwise).
export async function fetchEngineCode(url = new URL('tl494.wasm', import.meta.url)) {
    const response = await fetch(url);
    if (!response.ok) {
        throw new Error(`${url}: ${response.status} ${response.statusText}`);
    }
    return response.arrayBuffer();
}

// Starts compiling `code` (those bytes) at once, off the page's main thread,
// so that the page's own work on that thread goes on meanwhile; resolves to
// the Engine once the compiled module is instantiated.
export function startEngine(code) {
    const compiling = WebAssembly.compile(code);
    return compiling.then((compiled) => new Promise((resolve, reject) => {
        createModule({
            instantiateWasm(imports, receive) {
                WebAssembly.instantiate(compiled, imports)
                    .then((instance) => receive(instance, compiled), reject);
                return {};  // the exports come later, through receive
            },
        }).then((module) => resolve(new Engine(module)), reject);
    }));
}
