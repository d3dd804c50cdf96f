// The parts designer's section: for a wanted frequency (the oscillator's, or
// each output's in push-pull mode) the other part for an RT or a CT given,
// with the nearest preferred values below and above and what they give, or
// the best pairs inside the recommended ranges. Values are typed as on a
// schematic; a value that is not one, or that the calculation cannot take,
// is said under the form and its field marked, and so is an answer the
// calculation could not give or a fault of the page's own code; values
// outside the recommended ranges are warned about beside the results. Every
// text the page writes goes in as text, never as markup.
import { Status } from './engine.js';
import {
    failureMessage, notationMessage, notationOf, percentText, problemMessage, russianValue, warningText,
} from './design_text.js';
import { faultMessage } from './error_text.js';
import { browserDecimalSeparator } from './number_locale.js';
import { keepFirstLineOnPaste } from './paste.js';

// How many RC products the pairs show.
const pairCount = 5;

export class Designer {
    #form;
    #dialogs;
    #error;
    #result;
    #engine = null;
    #separator = '.';  // the browser language's, for the answer being written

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

    // Enables «Подобрать» once the calculation is loaded.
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
        this.#separator = browserDecimalSeparator();
        const elements = this.#form.elements;
        const solve = elements.solve.value;
        const pushPull = elements.pushPull.checked;
        const frequency = elements.frequency.value;
        const given = solve === 'rt' ? elements.ct : elements.rt;
        const { status, answer } = solve === 'pairs'
            ? this.#engine.designPairs(notationOf(frequency), elements.rtSeries.value,
                elements.ctSeries.value, pairCount, pushPull)
            : this.#engine.designPart(notationOf(frequency), notationOf(given.value), solve,
                solve === 'rt' ? elements.rtSeries.value : elements.ctSeries.value, pushPull);
        if (status === Status.notNotation) {
            const field = answer.field === 'frequency' ? elements.frequency : given;
            const kind = answer.field === 'frequency' ? 'frequency' : solve === 'rt' ? 'ct' : 'rt';
            this.#fail(notationMessage(kind, field.value), field);
            return;
        }
        if (status === Status.cannotCalculate) {
            const field = answer.field === 'frequency' ? elements.frequency
                : answer.field === 'given' ? given : null;
            this.#fail(problemMessage(answer), field);
            return;
        }
        if (status === Status.failed) {
            this.#fail(failureMessage(answer), null);
            return;
        }
        for (const input of [elements.frequency, elements.ct, elements.rt]) {
            input.removeAttribute('aria-invalid');
        }
        this.#error.hidden = true;
        this.#error.textContent = '';
        const shown = solve === 'pairs' ? this.#pairs(answer, pushPull) : this.#part(answer, pushPull);
        this.#result.replaceChildren(...shown.nodes);
        this.#result.hidden = false;
        this.#dialogs.announce(shown.summary);
    }

    // A value of the library in Russian.
    #value(text) {
        return russianValue(text, this.#separator);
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

    // The frequency of a candidate: the oscillator's, and each output's below
    // it in push-pull mode.
    #frequencyCell(candidate) {
        const cell = element('td', this.#value(candidate.frequency.text));
        if (candidate.output) {
            cell.append(element('span', `выход ${this.#value(candidate.output.text)}`, 'note'));
        }
        return cell;
    }

    // The heading line of a result: the oscillator's frequency, and each
    // output's in push-pull mode.
    #targetText(answer, pushPull) {
        const oscillator = `f генератора = ${this.#value(answer.target.oscillator.text)}`;
        if (!pushPull) {
            return oscillator;
        }
        return `${oscillator}, каждого выхода — ${this.#value(answer.target.output.text)}`;
    }

    #warnings(answer, pushPull) {
        if (answer.warnings.length === 0) {
            return [];
        }
        const list = element('ul', null, 'warnings');
        for (const warning of answer.warnings) {
            list.append(element('li', `Внимание: ${warningText(warning, this.#separator,
                { solved: warning.kind === answer.part, pushPull })}`));
        }
        return [list];
    }

    #part(answer, pushPull) {
        const part = answer.part === 'rt' ? 'RT' : 'CT';
        const given = answer.part === 'rt' ? 'CT' : 'RT';
        const givenValue = answer.candidates[0][answer.part === 'rt' ? 'ct' : 'rt'].text;
        const exact = this.#value(answer.exact.text);
        const precise = this.#value(answer.exact.precise);
        const lines = [
            element('p', `${this.#targetText(answer, pushPull)}, ${given} = ${this.#value(givenValue)}`),
            element('p', `Точное значение: ${part} = ${exact}${precise === exact ? '' : ` (${precise})`}${
                answer.preferred ? `, есть в ряду ${answer.series}` : ''}`),
        ];
        const table = element('table', null, 'design-table');
        table.append(element('caption', `Ближайшие номиналы ряда ${answer.series}`));
        table.append(headRow([answer.series, part, 'f', 'Ошибка']));
        const body = element('tbody');
        const where = answer.preferred ? ['Номинал'] : ['Меньше', 'Больше'];
        const said = [];
        answer.candidates.forEach((candidate, index) => {
            const value = this.#value(candidate[answer.part].text);
            const error = percentText(candidate.error.text, this.#separator);
            const row = element('tr');
            row.append(element('th', where[index]), element('td', value),
                this.#frequencyCell(candidate), element('td', error));
            body.append(row);
            said.push(`${where[index].toLowerCase()} ${value}: ${this.#value(candidate.frequency.text)}, ошибка ${error}`);
        });
        table.append(body);
        return {
            nodes: [...lines, table, ...this.#warnings(answer, pushPull)],
            summary: `${part} = ${exact}; ряд ${answer.series}: ${said.join('; ')}.`,
        };
    }

    #pairs(answer, pushPull) {
        const table = element('table', null, 'design-table');
        table.append(element('caption',
            `Лучшие пары: RT из ${answer.rtSeries}, CT из ${answer.ctSeries}, в рекомендуемых диапазонах`));
        table.append(headRow(['№', 'RT', 'CT', 'f', 'Ошибка']));
        const body = element('tbody');
        const said = [];
        answer.pairs.forEach((pair, index) => {
            const rt = this.#value(pair.rt.text);
            const ct = this.#value(pair.ct.text);
            const error = percentText(pair.error.text, this.#separator);
            const row = element('tr');
            row.append(element('th', `${index + 1}`), element('td', rt), element('td', ct),
                this.#frequencyCell(pair), element('td', error));
            body.append(row);
            if (pair.alternatives.length > 0) {
                const also = element('td', `также ${pair.alternatives
                    .map((parts) => `${this.#value(parts.rt.text)} / ${this.#value(parts.ct.text)}`)
                    .join('; ')}`, 'note');
                also.colSpan = 4;
                const alsoRow = element('tr', null, 'also');
                alsoRow.append(element('td'), also);
                body.append(alsoRow);
            }
            said.push(`${rt} и ${ct}: ${this.#value(pair.frequency.text)}, ошибка ${error}`);
        });
        table.append(body);
        const nodes = [element('p', this.#targetText(answer, pushPull))];
        if (answer.pairs.length === 0) {
            nodes.push(element('p', 'В рекомендуемых диапазонах нет номиналов этих рядов.'));
        } else {
            nodes.push(table);
        }
        return {
            nodes: [...nodes, ...this.#warnings(answer, pushPull)],
            summary: answer.pairs.length === 0 ? nodes[1].textContent
                : `Лучшая пара: ${said[0]}. Всего пар: ${answer.pairs.length}.`,
        };
    }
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

function headRow(names) {
    const head = element('thead');
    const row = element('tr');
    for (const name of names) {
        const cell = element('th', name);
        cell.scope = 'col';
        row.append(cell);
    }
    head.append(row);
    return head;
}
