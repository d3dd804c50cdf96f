// The calculator section, behaving as the desktop program's main window: the
// unit choice sets the unit label, «Рассчитать» (or Enter in a field, as
// forms do on the web) calculates from the texts as typed, the result goes
// into F, and an error goes to the error box with the last result kept (a
// fault of the page's own code too). Nothing happens while no unit is chosen.
// Under the result, the timing diagram of its frequency (DTC grounded), as
// soon as the whole engine, which draws it, is there: a new one for each
// result, none after an error or for a frequency without a period.
import { Status } from './engine.js';
import { browserDecimalSeparator } from './number_locale.js';
import { keepFirstLineOnPaste } from './paste.js';
import { removePicture, showPicture } from './picture.js';
import { faultMessage, pageLanguage, resultAnnouncement } from './strings.js';

export class Calculator {
    #form;
    #dialogs;
    #picture;
    #engine = null;
    #whole = null;
    #asked = 0;  // counts the calculations, so that a late picture is of the last

    // `section`: the calculator's <section>; `dialogs`: the page's Dialogs.
    constructor(section, dialogs) {
        this.#form = section.querySelector('form');
        this.#dialogs = dialogs;
        this.#picture = section.querySelector('.picture');
        const elements = this.#form.elements;
        for (const input of [elements.resistance, elements.capacitance]) {
            keepFirstLineOnPaste(input);
        }
        for (const radio of elements.unit) {
            radio.addEventListener('change', () => {
                section.querySelector('#capacitance-unit').textContent = radio.dataset.suffix;
            });
        }
        this.#form.addEventListener('submit', (event) => {
            event.preventDefault();
            this.calculate();
        });
    }

    // Enables «Рассчитать» once the calculation is loaded; `whole()` gives
    // the whole engine (a promise).
    start(engine, whole) {
        this.#engine = engine;
        this.#whole = whole;
        this.#form.querySelector('button[type="submit"]').disabled = false;
    }

    calculate() {
        const elements = this.#form.elements;
        const checked = [...elements.unit].find((radio) => radio.checked);
        if (this.#engine === null || checked === undefined) {
            return;
        }
        // The separator follows the browser's language, as the desktop
        // program's follows the locale, also when it changes.
        const separator = browserDecimalSeparator();
        const asked = ++this.#asked;
        const question = [elements.resistance.value, elements.capacitance.value, Number(checked.value)];
        let answer;
        try {
            answer = this.#engine.calculate(...question, separator);
            if (answer.status !== Status.ok) {
                removePicture(this.#picture);
                this.#dialogs.showError(this.#engine.errorDisplay(answer.text, answer.quoteAt,
                    answer.quoteLength));
                return;
            }
        } catch (error) {
            removePicture(this.#picture);
            this.#dialogs.showMessage(faultMessage(error));
            return;
        }
        elements.frequency.value = answer.text;
        elements.frequency.setSelectionRange(0, 0);  // a long result shows its first digits
        this.#dialogs.announce(resultAnnouncement(answer.text));
        // The picture's place is busy until it is drawn.
        this.#picture.setAttribute('aria-busy', 'true');
        this.#whole().then((whole) => {
            if (asked === this.#asked) {
                this.#drawTiming(whole, question, separator);
            }
        }, () => {
            if (asked === this.#asked) {
                removePicture(this.#picture);  // no whole engine: the result alone
            }
        });
    }

    // The same calculation in the whole engine, then its picture. The result
    // stands whatever becomes of it.
    #drawTiming(whole, question, separator) {
        try {
            const timing = whole.calculatorTiming(...question, separator, { language: pageLanguage() });
            if (timing.status === Status.ok) {
                showPicture(this.#picture, timing.picture);
                return;
            }
            removePicture(this.#picture);
            if (timing.status === Status.failed) {
                this.#dialogs.showMessage(timing.message);
            }
        } catch (error) {
            removePicture(this.#picture);
            this.#dialogs.showMessage(faultMessage(error));
        }
    }
}
