// The dead-time section: the dead time and the maximum duty of the outputs
// for a DTC voltage or a divider, or DTC and the best dividers for a maximum
// duty or a dead time wanted, single-ended or push-pull, at a frequency (or
// of RT and CT) or none, optionally with a soft start, and the timing
// diagram, from the whole engine (loaded at the first question, if the page
// has not loaded it before). As in the designer, the engine reads what is
// typed and words every answer and message in the page's language; the
// section shows the fields of the choices made, asks with the texts of the
// fields shown (the others, and f, R1, or RT and CT left empty, are not
// given: form_fields.js), lays the answer out
// (answer_blocks.js), marks the field a message is about and says the
// answer on the status line.
import { AnswerPlace } from './answer_blocks.js';
import { Status } from './engine.js';
import { browserDecimalSeparator } from './number_locale.js';
import { shownFields } from './form_fields.js';
import { keepFirstLineOnPaste } from './paste.js';
import { faultMessage, loadFailedMessage, pageLanguage } from './strings.js';

// The texts the question takes, by their fields' names.
const texts = ['frequency', 'rt', 'ct', 'dtc', 'r1', 'r2', 'duty', 'deadTime', 'css', 'softStart'];

export class DeadTime {
    #form;
    #place;
    #whole = null;
    #asked = 0;  // counts the questions, so that a late answer is of the last

    // `section`: the dead-time <section>; `dialogs`: the page's Dialogs (for
    // its status line).
    constructor(section, dialogs) {
        this.#form = section.querySelector('form');
        this.#place = new AnswerPlace(section, dialogs);
        for (const input of this.#inputs()) {
            keepFirstLineOnPaste(input);
            input.addEventListener('input', () => input.removeAttribute('aria-invalid'));
        }
        this.#form.addEventListener('change', (event) => {
            if (event.target.type === 'radio') {
                this.#showChosenFields();
            }
        });
        this.#form.addEventListener('submit', (event) => {
            event.preventDefault();
            this.ask();
        });
        this.#showChosenFields();  // as a reload may have kept the choices
    }

    // Enables «Рассчитать» («Calculate») once the page's calculation is
    // loaded; `whole()` gives the whole engine (a promise), which answers.
    start(whole) {
        this.#whole = whole;
        this.#form.querySelector('button[type="submit"]').disabled = false;
    }

    // Answers once the whole engine is there, the form marked busy till
    // then; a question asked meanwhile takes the place of this one.
    ask() {
        if (this.#whole === null) {
            return Promise.resolve();
        }
        const asked = ++this.#asked;
        this.#form.setAttribute('aria-busy', 'true');
        return this.#whole().then((engine) => {
            if (asked !== this.#asked) {
                return;
            }
            this.#form.removeAttribute('aria-busy');
            try {
                this.#ask(engine);
            } catch (error) {
                this.#place.fail(faultMessage(error), null);
            }
        }, (error) => {
            if (asked === this.#asked) {
                this.#form.removeAttribute('aria-busy');
                this.#place.fail(loadFailedMessage(error), null);
            }
        });
    }

    #ask(engine) {
        const options = {
            pushPull: this.#form.elements.mode.value === 'pushPull',
            language: pageLanguage(),
            separator: browserDecimalSeparator(),
        };
        const { status, answer } = engine.deadTime(shownFields(this.#form, texts), options);
        if (status !== Status.ok) {
            this.#place.fail(answer.message, this.#fieldOf(answer.field));
            return;
        }
        this.#place.show(answer, this.#inputs());
    }

    // The input of the field the engine names, when it is shown. The
    // frequency is asked by f or by RT and CT: the first of them shown.
    #fieldOf(name) {
        if (!texts.includes(name)) {
            return null;  // the question as a whole
        }
        const elements = this.#form.elements;
        const named = name === 'frequency' && !this.#shown(elements.frequency) ? elements.rt : elements[name];
        return this.#shown(named) ? named : null;
    }

    // Each element marked data-when="CHOICE=VALUE" is shown while that
    // choice is made.
    #showChosenFields() {
        for (const element of this.#form.querySelectorAll('[data-when]')) {
            const [choice, value] = element.dataset.when.split('=');
            element.hidden = this.#form.elements[choice].value !== value;
        }
    }

    #shown(input) {
        return input.closest('[data-when]')?.hidden !== true;
    }

    #inputs() {
        return texts.map((name) => this.#form.elements[name]);
    }
}
