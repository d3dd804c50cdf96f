// The page: its sections and dialogs, the calculation loaded beside them, and
// the service worker that keeps the files for use without a network.
import { Calculator } from './calculator.js';
import { Designer } from './designer.js';
import { Dialogs } from './dialogs.js';
import { fetchEngineCode, startEngine } from './engine.js';

// The calculation's code is fetched first (the page preloads it), then
// compiled off the main thread while the page's sections are set up there.
let loading;
try {
    loading = startEngine(await fetchEngineCode());
} catch (error) {
    loading = Promise.reject(error);
}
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

// The service worker is registered once the page has loaded (which may have
// happened while the code above waited for the calculation's code).
function keepOffline() {
    navigator.serviceWorker.register('sw.js').catch(() => {
        // Without it the page works as before, only not offline.
    });
}
if ('serviceWorker' in navigator) {
    if (document.readyState === 'complete') {
        keepOffline();
    } else {
        window.addEventListener('load', keepOffline);
    }
}
