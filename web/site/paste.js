// A pasted value keeps only its first line, as in the desktop program: a value
// copied from a terminal or a spreadsheet ends in a line break, and a field
// of one line would otherwise run the lines together.

import { lineBreaks } from './engine_facts.js';

// The engine's line breaks: LF, CR, VT, FF, NEL, and the Unicode line and
// paragraph separators.
const lineBreak = new RegExp(`[${lineBreaks}]`);

export function firstLine(text) {
    const end = text.search(lineBreak);
    return end < 0 ? text : text.slice(0, end);
}

// The start of `text` that fits in `room` UTF-16 units (as a field's
// maxlength counts), a surrogate pair never cut in two.
export function fitted(text, room) {
    if (text.length <= room) {
        return text;
    }
    const end = Math.max(room, 0);
    const last = text.charCodeAt(end - 1);
    const next = text.charCodeAt(end);
    const cutsPair = last >= 0xd800 && last <= 0xdbff && next >= 0xdc00 && next <= 0xdfff;
    return text.slice(0, cutsPair ? end - 1 : end);
}

// Makes pastes into `input` (a one-line text field) keep their first line,
// in place of the selection, the caret after it, and no more of it than the
// field's maxlength leaves room for, as the browser's own paste does.
export function keepFirstLineOnPaste(input) {
    input.addEventListener('paste', (event) => {
        const text = event.clipboardData?.getData('text/plain');
        if (text === undefined || !lineBreak.test(text)) {
            return;  // the browser's own paste
        }
        event.preventDefault();
        const { selectionStart, selectionEnd, maxLength } = input;
        const room = maxLength < 0 ? Infinity
            : maxLength - (input.value.length - (selectionEnd - selectionStart));
        input.setRangeText(fitted(firstLine(text), room), selectionStart, selectionEnd, 'end');
        input.dispatchEvent(new Event('input', { bubbles: true }));
    });
}
