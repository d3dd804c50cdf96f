// A pasted value keeps only its first line, as in the desktop program: a value
// copied from a terminal or a spreadsheet ends in a line break, and a field
// of one line would otherwise run the lines together.

// LF, CR, VT, FF, NEL, and the Unicode line and paragraph separators.
const lineBreak = /[\n\r\v\f\u0085\u2028\u2029]/;

export function firstLine(text) {
    const end = text.search(lineBreak);
    return end < 0 ? text : text.slice(0, end);
}

// Makes pastes into `input` (a one-line text field) keep their first line,
// in place of the selection, the caret after it.
export function keepFirstLineOnPaste(input) {
    input.addEventListener('paste', (event) => {
        const text = event.clipboardData?.getData('text/plain');
        if (text === undefined || !lineBreak.test(text)) {
            return;  // the browser's own paste
        }
        event.preventDefault();
        input.setRangeText(firstLine(text), input.selectionStart, input.selectionEnd, 'end');
        input.dispatchEvent(new Event('input', { bubbles: true }));
    });
}
