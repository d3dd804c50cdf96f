// The page: its sections and dialogs, the calculation loaded beside them, and
// the service worker that keeps the files for use without a network.
import { Calculator } from './calculator.js';
import { DeadTime } from './deadtime.js';
import { Designer } from './designer.js';
import { Dialogs } from './dialogs.js';
import { fetchEngineCode, startEngine, wholeEngine } from './engine.js';
import { browserDecimalSeparator } from './number_locale.js';
import { loadFailedMessage } from './strings.js';

const dialogs = new Dialogs(document);
const calculator = new Calculator(document.getElementById('calculator'), dialogs);
const designer = new Designer(document.getElementById('designer'), dialogs);
const deadTime = new DeadTime(document.getElementById('deadtime'), dialogs);

// The calculation's code (which the page preloads) compiles off the main
// thread. Meanwhile the main thread works out the separator of the browser's
// language for both sections: the browser's first number formatting loads
// the language's data and takes tens of milliseconds, and done then it
// neither delays the module nor the first calculation.
const loading = fetchEngineCode().then((code) => {
    const starting = startEngine(code);
    browserDecimalSeparator();
    return starting;
});

// The service worker keeps the files for use without a network. Installing
// it fetches every file again, so that waits until the page is ready and has
// loaded, rather than competing with its start.
function keepOffline() {
    navigator.serviceWorker.register('sw.js').catch(() => {
        // Without it the page works as before, only not offline.
    });
}

// The whole engine (the dead-time section and the pictures) is loaded at
// the reader's first touch, click or key in a section (the field focused at
// the start is none), so that a visit that only looks, or only opens a
// dialog or the other language, stays light.
function loadWhole() {
    wholeEngine().catch(() => {
        // tried again when it is asked for; the sections say so then
    });
}
for (const id of ['calculator', 'designer', 'deadtime']) {
    for (const kind of ['pointerdown', 'keydown']) {
        document.getElementById(id).addEventListener(kind, loadWhole, { once: true, passive: true });
    }
}

loading.then((engine) => {
    calculator.start(engine, wholeEngine);
    designer.start(engine, wholeEngine);
    deadTime.start(wholeEngine);
    performance.mark('tl494-ready');  // read by the benchmark
}, (error) => {
    dialogs.showMessage(loadFailedMessage(error));
}).then(() => {
    if (!('serviceWorker' in navigator)) {
        return;
    }
    if (document.readyState === 'complete') {
        keepOffline();
    } else {
        window.addEventListener('load', keepOffline, { once: true });
    }
});
