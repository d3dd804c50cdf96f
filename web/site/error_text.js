// What the error box shows for a message, by the desktop program's rules.
//
// The message gains a "." when its last character's code is greater than
// that of "." (so one ending in ")" or "!" gains none). The user's own text
// that it quotes is made safe to show: its invisible control and format
// characters written out ("<U+0009>" for a tab, "<U+202E>" for a
// right-to-left override) and each of its lines isolated (U+2068 … U+2069),
// so that nothing typed can reorder the program's own words. In `shown` its
// lines are cut at wrapColumn characters and, past shownLines lines, the
// middle is left out for a line "…"; `details` holds all of it, `complete`
// tells whether `shown` already does, and `whole` is the message itself.
//
// Also the message for a fault of the page's own code where an answer was
// expected, which both sections show.

export const wrapColumn = 48;
export const shownLines = 8;

const firstStrongIsolate = '\u2068';
const popDirectionalIsolate = '\u2069';
const ellipsis = '\u2026';
const lineBreak = /\r\n|[\n\r\v\f\u0085\u2028\u2029]/;
const invisible = /[\p{Cc}\p{Cf}]/gu;

// The message for `error`, thrown while calculating or designing.
export function faultMessage(error) {
    return `Не удалось выполнить расчёт: ${error instanceof Error ? error.message : String(error)}`;
}

export function withPeriod(message) {
    return message !== '' && message.charCodeAt(message.length - 1) > 0x2e ? `${message}.` : message;
}

// A line with its control and format characters written as "<U+XXXX>".
export function visible(line) {
    return line.replace(invisible, (ch) =>
        `<U+${ch.codePointAt(0).toString(16).toUpperCase().padStart(4, '0')}>`);
}

// A line isolated, so that its direction cannot reorder the text around it.
export const isolated = (line) => firstStrongIsolate + line + popDirectionalIsolate;

// Appends `line` to `lines` in pieces of at most wrapColumn UTF-16 units (a
// surrogate pair kept whole), until `lines` holds `wanted`.
function wrapInto(lines, line, wanted) {
    if (line === '') {
        if (lines.length < wanted) {
            lines.push(line);
        }
        return;
    }
    for (let at = 0; at < line.length && lines.length < wanted;) {
        let length = Math.min(wrapColumn, line.length - at);
        const last = line.charCodeAt(at + length - 1);
        if (at + length < line.length && last >= 0xd800 && last <= 0xdbff) {
            --length;
        }
        lines.push(line.slice(at, at + length));
        at += length;
    }
}

// The first and last lines as shown, with a line "…" for those left out. Only
// the lines shown are made visible and cut, so a megabyte costs little.
function shownLinesOf(logical) {
    const head = [];
    let first = 0;
    for (; first < logical.length && head.length <= shownLines; ++first) {
        wrapInto(head, visible(logical[first]), shownLines + 1);
    }
    if (head.length <= shownLines && first === logical.length) {
        return { lines: head, complete: head.length === logical.length };
    }
    const headCount = Math.floor((shownLines - 1) / 2);
    const tailCount = shownLines - 1 - headCount;
    const tail = [];  // backwards
    for (let last = logical.length - 1; last >= 0 && tail.length < tailCount; --last) {
        const end = logical[last].length > wrapColumn * tailCount
            ? logical[last].slice(-wrapColumn * tailCount) : logical[last];
        const line = visible(end);
        const wrapped = [];
        wrapInto(wrapped, line, Math.floor(line.length / wrapColumn) + 1);
        for (let i = wrapped.length - 1; i >= 0 && tail.length < tailCount; --i) {
            tail.push(wrapped[i]);
        }
    }
    return { lines: [...head.slice(0, headCount), ellipsis, ...tail.reverse()], complete: false };
}

// `message` as the calculation gave it, quoting the user's text at
// [quoteAt, quoteAt + quoteLength) when quoteLength > 0.
export function errorDisplay(message, quoteAt = 0, quoteLength = 0) {
    const whole = withPeriod(message);
    if (quoteLength <= 0) {
        return { shown: whole, details: whole, whole, complete: true };
    }
    const prefix = whole.slice(0, quoteAt);
    const suffix = whole.slice(quoteAt + quoteLength);
    const logical = message.slice(quoteAt, quoteAt + quoteLength).split(lineBreak);
    const { lines, complete } = shownLinesOf(logical);
    return {
        shown: prefix + lines.map(isolated).join('\n') + suffix,
        details: prefix + logical.map((line) => isolated(visible(line))).join('\n') + suffix,
        whole,
        complete,
    };
}
