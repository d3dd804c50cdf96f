// The calculator section, behaving as the desktop program's main window: the
// unit choice sets the unit label, «Рассчитать» (or Enter in a field, as
// forms do on the web) calculates from the texts as typed, the result goes
// into F, and an error goes to the error box with the last result kept (a
// fault of the page's own code too). Nothing happens while no unit is chosen.
// Under the result, the timing diagram of its frequency (DTC grounded): a
// new one for each result, none after an error or for a frequency without a
// period.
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

    // Enables «Рассчитать» once the calculation is loaded.
    start(engine) {
        this.#engine = engine;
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
        let answer;
        try {
            answer = this.#engine.calculate(elements.resistance.value,
                elements.capacitance.value, Number(checked.value), separator);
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
        this.#drawTiming(separator);
    }

    // The result stands whatever becomes of its picture.
    #drawTiming(separator) {
        try {
            const timing = this.#engine.calculatorTiming({ language: pageLanguage(), separator });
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
