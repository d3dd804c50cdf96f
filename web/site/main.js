// The page: its sections and dialogs, the calculation loaded beside them, and
// the service worker that keeps the files for use without a network.
import { Calculator } from './calculator.js';
import { Designer } from './designer.js';
import { Dialogs } from './dialogs.js';
import { loadEngine } from './engine.js';

// The module compiles while the page's sections are set up.
const loading = loadEngine();
const dialogs = new Dialogs(document);
const calculator = new Calculator(document.getElementById('calculator'), dialogs);
const designer = new Designer(document.getElementById('designer'), dialogs);

loading.then((engine) => {
    calculator.start(engine);
    designer.start(engine);
    performance.mark('tl494-ready');  // read by the benchmark
}, (error) => {
    dialogs.showError({ text: `Не удалось загрузить модуль расчёта: ${error}` });
});

if ('serviceWorker' in navigator) {
    window.addEventListener('load', () => {
        navigator.serviceWorker.register('sw.js').catch(() => {
            // Without it the page works as before, only not offline.
        });
    });
}
