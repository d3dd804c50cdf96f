// An answer of the engine's laid out as the designer and the dead-time
// section show it: its sentences, its table if it has one (each row's first
// cell its head, a cell's note under it, a row's «also» in a row of its own
// under it), its warnings and its picture; and the place where a section
// shows either its answer or its message. Every text goes in as text, never
// as markup.
import { pictureElement } from './picture.js';

export function answerBlocks(answer) {
    const nodes = answer.lines.map((line) => element('p', line));
    if (answer.rows.length > 0) {
        nodes.push(table(answer));
    }
    if (answer.warnings.length > 0) {
        const list = element('ul', null, 'warnings');
        for (const warning of answer.warnings) {
            list.append(element('li', warning));
        }
        nodes.push(list);
    }
    if (answer.picture !== undefined) {
        nodes.push(pictureBlock(answer.picture));
    }
    return nodes;
}

// The block of an answer's picture.
export function pictureBlock(picture) {
    const holder = element('div', null, 'picture');
    holder.append(pictureElement(picture));
    return holder;
}

function table(answer) {
    const made = element('table', null, 'design-table');
    made.append(element('caption', answer.caption));
    const head = element('thead');
    const headRow = element('tr');
    for (const name of answer.head) {
        const cell = element('th', name);
        cell.scope = 'col';
        headRow.append(cell);
    }
    head.append(headRow);
    made.append(head);
    const body = element('tbody');
    for (const row of answer.rows) {
        const line = element('tr');
        row.cells.forEach((cell, index) => {
            const cellElement = element(index === 0 ? 'th' : 'td', cell.text);
            if (cell.note !== undefined) {
                cellElement.append(element('span', cell.note, 'note'));
            }
            line.append(cellElement);
        });
        body.append(line);
        if (row.also !== undefined) {
            const also = element('td', row.also, 'note');
            also.colSpan = row.cells.length - 1;
            const alsoRow = element('tr', null, 'also');
            alsoRow.append(element('td'), also);
            body.append(alsoRow);
        }
    }
    made.append(body);
    return made;
}

// An element with `text` as its text (never parsed as markup) and a class.
function element(name, text = null, className = null) {
    const made = document.createElement(name);
    if (text !== null) {
        made.textContent = text;
    }
    if (className !== null) {
        made.className = className;
    }
    return made;
}

// Where a section (the designer, the dead-time section) shows its answer or,
// in its place, its message under the form; each said on the status line of
// `dialogs` (the page's Dialogs).
export class AnswerPlace {
    #error;
    #result;
    #dialogs;

    constructor(section, dialogs) {
        this.#error = section.querySelector('.design-error');
        this.#result = section.querySelector('.design-result');
        this.#dialogs = dialogs;
    }

    // The answer's element, to which a late picture is added.
    get result() {
        return this.#result;
    }

    // `answer` laid out, the message gone and no field of `inputs` marked.
    show(answer, inputs) {
        for (const input of inputs) {
            input.removeAttribute('aria-invalid');
        }
        this.#error.hidden = true;
        this.#error.textContent = '';
        this.#result.replaceChildren(...answerBlocks(answer));
        this.#result.hidden = false;
        this.#dialogs.announce(answer.summary);
    }

    // `message` in place of the answer (and of a picture on its way); the
    // input `field` it is about, if any, marked invalid and focused.
    fail(message, field) {
        this.#result.removeAttribute('aria-busy');
        this.#error.textContent = message;
        this.#error.hidden = false;
        this.#result.hidden = true;
        this.#result.replaceChildren();
        if (field !== null) {
            field.setAttribute('aria-invalid', 'true');
            field.focus();
        }
        this.#dialogs.announce(message);
    }
}
