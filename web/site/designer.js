// The parts designer's section: for a wanted frequency (the oscillator's, or
// each output's in push-pull mode) the other part for an RT or a CT given,
// with the nearest preferred values below and above and what they give, or
// the best pairs inside the recommended ranges, with the chart of frequency
// against RT under it as soon as the whole engine, which draws it, is there.
// The engine reads what is typed and words every answer and message in the
// page's language; the section lays its blocks out (answer_blocks.js),
// marks the field a message is about, and says the answer on the status
// line.
import { AnswerPlace, pictureBlock } from './answer_blocks.js';
import { Status } from './engine.js';
import { browserDecimalSeparator } from './number_locale.js';
import { shownFields } from './form_fields.js';
import { keepFirstLineOnPaste } from './paste.js';
import { faultMessage, pageLanguage } from './strings.js';

export class Designer {
    #form;
    #place;
    #engine = null;
    #whole = null;
    #asked = 0;  // counts the questions, so that a late chart is of the last

    // `section`: the designer's <section>; `dialogs`: the page's Dialogs
    // (for its status line).
    constructor(section, dialogs) {
        this.#form = section.querySelector('form');
        this.#place = new AnswerPlace(section, dialogs);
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

    // Enables «Подобрать» («Find values») once the calculation is loaded;
    // `whole()` gives the whole engine (a promise).
    start(engine, whole) {
        this.#engine = engine;
        this.#whole = whole;
        this.#form.querySelector('button[type="submit"]').disabled = false;
    }

    design() {
        if (this.#engine === null) {
            return;
        }
        ++this.#asked;
        try {
            this.#design();
        } catch (error) {
            this.#place.fail(faultMessage(error), null);
        }
    }

    #design() {
        const elements = this.#form.elements;
        const fields = shownFields(this.#form, ['frequency', 'ct', 'rt', 'rtSeries', 'ctSeries']);
        const options = {
            pushPull: elements.pushPull.checked,
            language: pageLanguage(),
            separator: browserDecimalSeparator(),
        };
        const ask = (engine) => engine.design(fields, options);
        const { status, answer } = ask(this.#engine);
        if (status !== Status.ok) {
            const field = Object.hasOwn(fields, answer.field) ? elements[answer.field] : null;
            this.#place.fail(answer.message, field);
            return;
        }
        this.#place.show(answer, [elements.frequency, elements.ct, elements.rt]);
        // The answer is busy until its chart is drawn.
        const asked = this.#asked;
        const result = this.#place.result;
        result.setAttribute('aria-busy', 'true');
        this.#whole().then((whole) => {
            if (asked !== this.#asked) {
                return;
            }
            const drawn = ask(whole);
            if (drawn.status === Status.ok && drawn.answer.picture !== undefined) {
                result.append(pictureBlock(drawn.answer.picture));
            }
        }).catch(() => {
            // no whole engine, or its picture failed: the answer alone
        }).finally(() => {
            if (asked === this.#asked) {
                result.removeAttribute('aria-busy');
            }
        });
    }

    #showFieldsOf(solve) {
        for (const element of this.#form.querySelectorAll('[data-for]')) {
            element.hidden = !element.dataset.for.split(' ').includes(solve);
        }
    }
}
