// The yardstick of the page's time to ready: the same markup, calculating
// with plain JavaScript numbers and nothing to load: the least a page can do.
const form = document.querySelector('#calculator form');
const elements = form.elements;
const separator = new Intl.NumberFormat(navigator.languages).formatToParts(1.5)
    .find((part) => part.type === 'decimal')?.value ?? '.';
const scale = [1e-6, 1e-9, 1e-12];
for (const radio of elements.unit) {
    radio.addEventListener('change', () => {
        document.getElementById('capacitance-unit').textContent = radio.dataset.suffix;
    });
}
form.addEventListener('submit', (event) => {
    event.preventDefault();
    const checked = [...elements.unit].find((radio) => radio.checked);
    if (checked) {
        const number = (field) => Number(field.value.replace(separator, '.'));
        const f = 1.1 / (number(elements.resistance) * 1000 * number(elements.capacitance) * scale[checked.value]);
        elements.frequency.value = String(Number(f.toPrecision(15))).replace('.', separator);
    }
});
form.querySelector('button[type="submit"]').disabled = false;
performance.mark('tl494-ready');
