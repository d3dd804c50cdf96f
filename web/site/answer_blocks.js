// An answer of the engine's laid out as the designer and the dead-time
// section show it: its sentences, its table if it has one (each row's first
// cell its head, a cell's note under it, a row's «also» in a row of its own
// under it), its warnings and its picture. Every text goes in as text, never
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
