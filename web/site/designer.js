// The parts designer's section: for a wanted frequency (the oscillator's, or
// each output's in push-pull mode) the other part for an RT or a CT given,
// with the nearest preferred values below and above and what they give, or
// the best pairs inside the recommended ranges. The engine reads what is
// typed and words every answer and message in the page's language; the
// section lays its blocks out (sentences, a table, warnings), marks the field
// a message is about, and says the answer on the status line. Every text goes
// in as text, never as markup.
import { Status } from './engine.js';
import { browserDecimalSeparator } from './number_locale.js';
import { keepFirstLineOnPaste } from './paste.js';
import { faultMessage, pageLanguage } from './strings.js';

export class Designer {
    #form;
    #dialogs;
    #error;
    #result;
    #engine = null;

    // `section`: the designer's <section>; `dialogs`: the page's Dialogs
    // (for its status line).
    constructor(section, dialogs) {
        this.#form = section.querySelector('form');
        this.#dialogs = dialogs;
        this.#error = section.querySelector('.design-error');
        this.#result = section.querySelector('.design-result');
        const elements = this.#form.elements;
        for (const input of [elements.frequency, elements.ct, elements.rt]) {
            keepFirstLineOnPaste(input);
            input.addEventListener('input', () => input.removeAttribute('aria-invalid'));
        }
        for (const radio of elements.solve) {
            radio.addEventListener('change', () => this.#showFieldsOf(radio.value));
        }
        this.#form.addEventListener('submit', (event) => {
            event.preventDefault();
            this.design();
        });
    }

    // Enables «Подобрать» («Find values») once the calculation is loaded.
    start(engine) {
        this.#engine = engine;
        this.#form.querySelector('button[type="submit"]').disabled = false;
    }

    design() {
        if (this.#engine === null) {
            return;
        }
        try {
            this.#design();
        } catch (error) {
            this.#fail(faultMessage(error), null);
        }
    }

    #design() {
        const elements = this.#form.elements;
        const solve = elements.solve.value;
        const pushPull = elements.pushPull.checked;
        const given = solve === 'rt' ? elements.ct : elements.rt;
        const style = { language: pageLanguage(), separator: browserDecimalSeparator() };
        const { status, answer } = solve === 'pairs'
            ? this.#engine.designPairs(elements.frequency.value, elements.rtSeries.value,
                elements.ctSeries.value, pushPull, style)
            : this.#engine.designPart(elements.frequency.value, given.value, solve,
                solve === 'rt' ? elements.rtSeries.value : elements.ctSeries.value, pushPull, style);
        if (status !== Status.ok) {
            const field = { frequency: elements.frequency, given }[answer.field] ?? null;
            this.#fail(answer.message, field);
            return;
        }
        for (const input of [elements.frequency, elements.ct, elements.rt]) {
            input.removeAttribute('aria-invalid');
        }
        this.#error.hidden = true;
        this.#error.textContent = '';
        this.#result.replaceChildren(...blocks(answer));
        this.#result.hidden = false;
        this.#dialogs.announce(answer.summary);
    }

    #fail(message, field) {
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

    #showFieldsOf(solve) {
        for (const element of this.#form.querySelectorAll('[data-for]')) {
            element.hidden = !element.dataset.for.split(' ').includes(solve);
        }
    }
}

// The engine's answer laid out: its sentences, its table (each row's first
// cell its head, a cell's note under it, a row's «also» in a row of its own
// under it) and its warnings.
function blocks(answer) {
    const nodes = answer.lines.map((line) => element('p', line));
    const table = element('table', null, 'design-table');
    table.append(element('caption', answer.caption));
    const head = element('thead');
    const headRow = element('tr');
    for (const name of answer.head) {
        const cell = element('th', name);
        cell.scope = 'col';
        headRow.append(cell);
    }
    head.append(headRow);
    table.append(head);
    const body = element('tbody');
    for (const row of answer.rows) {
        const line = element('tr');
        row.cells.forEach((cell, index) => {
            const made = element(index === 0 ? 'th' : 'td', cell.text);
            if (cell.note !== undefined) {
                made.append(element('span', cell.note, 'note'));
            }
            line.append(made);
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
    table.append(body);
    nodes.push(table);
    if (answer.warnings.length > 0) {
        const list = element('ul', null, 'warnings');
        for (const warning of answer.warnings) {
            list.append(element('li', warning));
        }
        nodes.push(list);
    }
    return nodes;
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
