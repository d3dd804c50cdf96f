// The page's modal dialogs (the error box, About and Help) and its status
// line, shared by every section of the page.
//
// A dialog is a <dialog> shown modally; its buttons marked data-closes close
// it, Escape too, and afterwards the keyboard focus is back where it was.
// Buttons marked data-opens="ID" open the dialog with that id.
export class Dialogs {
    #document;
    #status;
    #errorBox;

    constructor(document) {
        this.#document = document;
        this.#status = document.getElementById('status');
        this.#errorBox = document.getElementById('error-box');
        for (const dialog of document.querySelectorAll('dialog')) {
            for (const button of dialog.querySelectorAll('[data-closes]')) {
                button.addEventListener('click', () => dialog.close());
            }
        }
        for (const opener of document.querySelectorAll('[data-opens]')) {
            opener.addEventListener('click', () =>
                this.open(document.getElementById(opener.dataset.opens)));
        }
    }

    // Shows `dialog` modally; the element that had the focus gets it back
    // when the dialog closes. The close event comes a task after the dialog
    // has closed, and by then the browser may have put the focus back and
    // the user moved it on (Escape, then Tab at once): only a focus left on
    // nothing, or still in the closed dialog, is put back.
    open(dialog) {
        const focused = this.#document.activeElement;
        dialog.addEventListener('close', () => {
            const now = this.#document.activeElement;
            const lost = now === null || now === this.#document.body || dialog.contains(now);
            if (lost && focused instanceof HTMLElement && focused.isConnected) {
                focused.focus();
            }
        }, { once: true });
        dialog.showModal();
    }

    // Shows an error in the error box captioned «TL494», as the engine's
    // errorDisplay gives it ({ shown, details, whole, complete }), and
    // announces it.
    showError(display) {
        this.#errorBox.querySelector('.error-text').textContent = display.shown;
        const details = this.#errorBox.querySelector('.error-details');
        details.hidden = display.complete;
        details.open = false;
        details.querySelector('textarea').value = display.complete ? '' : display.details;
        this.announce(display.shown);
        this.open(this.#errorBox);
    }

    // Shows a message of the page's own, which quotes nothing, as it is.
    showMessage(text) {
        this.showError({ shown: text, details: text, whole: text, complete: true });
    }

    // Says `text` in the status line, which screen readers announce; a new
    // text node each time, so that a repeated text is announced again.
    announce(text) {
        this.#status.replaceChildren(this.#document.createTextNode(text));
    }
}
