// «О программе» and «Справка» in headless chromium: their texts, the mail
// link, the keyboard, and the page blocked while they are open.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import { BrowserFixture, within } from './support/browser.mjs';

const fixture = new BrowserFixture();
before(() => fixture.start());
after(() => fixture.stop());
const options = { timeout: 60000 };

// The dialog's state: open and modal, its heading, its paragraphs' texts as
// they are (double spaces kept), what has the focus, and its links.
function dialogState(page, id) {
    return page.$eval(`#${id}`, (dialog) => ({
        open: dialog.open,
        modal: dialog.matches(':modal'),
        heading: dialog.querySelector('h2').textContent,
        groups: [...dialog.querySelectorAll('section')].map((section) => ({
            title: section.querySelector('h3').textContent,
            lines: [...section.querySelectorAll('p')].map((p) => p.textContent),
        })),
        links: [...dialog.querySelectorAll('a')].map((a) => a.getAttribute('href')),
        focused: document.activeElement.textContent.trim(),
        spacesShown: [...dialog.querySelectorAll('p')].every((p) =>
            !p.textContent.includes('  ') || getComputedStyle(p).whiteSpace === 'pre-wrap'),
    }));
}

const dialogs = [
    ['about', 'О программе', {
        heading: 'О программе',
        groups: [{
            title: 'Описание',
            lines: ['Версия программы: 0.1', 'Выпущена: 28.03.2009', 'Разработчик: Ровтен'],
        }],
        links: [],
    }],
    ['help', 'Справка', {
        heading: 'Справка',
        groups: [
            {
                title: 'Что это такое?',
                lines: ['Программа  для  расчёта  частоты  импульсов  на  выходах  микросхемы  TL494.'],
            },
            {
                title: 'Числа',
                lines: ['Числа читаются и пишутся с десятичным разделителем языка браузера (запятая для русского, точка для английского), на каком бы языке ни была страница.'],
            },
            { title: 'Контакты', lines: ['ICQ: 123456789', 'e-mail: author@example.com'] },
        ],
        links: ['mailto:author@example.com'],
    }],
];

describe('About and Help', () => {
    for (const [id, menuItem, expected] of dialogs) {
        test(`«${menuItem}» opens modally with the window's texts; «Закрыть» closes it`, options, () =>
            fixture.withPage({}, async (page) => {
                await page.click(`[data-opens="${id}"]`);
                const state = await dialogState(page, id);
                assert.deepEqual(
                    { heading: state.heading, groups: state.groups, links: state.links },
                    expected);
                assert.ok(state.open && state.modal, 'open and modal');
                assert.ok(state.spacesShown, 'double spaces shown as typed');
                assert.equal(state.focused, 'Закрыть');
                await page.click(`#${id} [data-closes]`);
                assert.equal((await dialogState(page, id)).open, false);
                // Again: the same dialog opens a second time.
                await page.click(`[data-opens="${id}"]`);
                assert.equal((await dialogState(page, id)).open, true);
            }));

        test(`«${menuItem}» by keyboard: Enter opens, Escape closes, the focus returns`, options, () =>
            fixture.withPage({}, async (page) => {
                await page.focus(`[data-opens="${id}"]`);
                await page.keyboard.press('Enter');
                assert.equal((await dialogState(page, id)).focused, 'Закрыть');
                await page.keyboard.press('Escape');
                assert.equal((await dialogState(page, id)).open, false);
                assert.equal(await page.evaluate(() => document.activeElement.textContent), menuItem);
                await page.keyboard.press('Enter');
                await page.keyboard.press('Space');  // on «Закрыть»
                assert.equal((await dialogState(page, id)).open, false);
            }));
    }

    test('the focus moved on before the close event stays where it went', options, () =>
        fixture.withPage({}, async (page) => {
            await page.focus('[data-opens="about"]');
            await page.keyboard.press('Enter');
            // As Escape and then Tab at once on a busy machine: the dialog
            // closes and the focus moves on in one task, before the close
            // event's task. This listener runs after the page's own.
            const focusedAfterClose = await within(30000, page.evaluate(() => new Promise((resolve) => {
                const about = document.getElementById('about');
                about.addEventListener('close', () => resolve(document.activeElement.id), { once: true });
                about.close();
                document.getElementById('resistance').focus();
            })), 'the close event of «О программе»');
            assert.equal(focusedAfterClose, 'resistance');
        }));

    test('the mail link is reached with Shift+Tab from «Закрыть» and stays in the page', options, () =>
        fixture.withPage({}, async (page) => {
            await page.click('[data-opens="help"]');
            await page.keyboard.down('Shift');
            await page.keyboard.press('Tab');
            await page.keyboard.up('Shift');
            assert.equal(await page.evaluate(() => document.activeElement.getAttribute('href')),
                'mailto:author@example.com');
        }));

    test('while a dialog is open the calculator does not respond', options, () =>
        fixture.withPage({}, async (page) => {
            await page.click('#calculator input[value="1"]');
            await page.click('[data-opens="about"]');
            // A click where «Рассчитать» is lands on the dialog's backdrop.
            const hit = await page.$eval('#calculator button[type="submit"]', (button) => {
                const box = button.getBoundingClientRect();
                return document.elementFromPoint(box.x + box.width / 2, box.y + box.height / 2) === button;
            });
            assert.equal(hit, false);
            assert.ok(await page.$eval('#calculator', (section) => section.closest('main').matches(':not(:focus-within)')));
        }));
});
