// The decimal separator of the user's language, as the desktop program takes
// it from the locale: the first character of the language's decimal symbol
// when that symbol is one ASCII character, and "." otherwise.

// `locales`: what Intl.NumberFormat accepts (the browser's languages, in the
// page). A language Intl does not know gives its default.
export function decimalSeparatorOf(locales) {
    let symbol = '.';
    try {
        const decimal = new Intl.NumberFormat(locales).formatToParts(1.5)
            .find((part) => part.type === 'decimal');
        symbol = decimal ? decimal.value : '.';
    } catch (error) {
        if (!(error instanceof RangeError)) {
            throw error;
        }
        // An ill-formed language tag: the default below.
    }
    return symbol.length === 1 && symbol.charCodeAt(0) < 0x80 ? symbol : '.';
}

// The separator for the browser's preferred languages, for every part of the
// page. The browser's first number formatting takes tens of milliseconds, so
// it is worked out once, at the first call, and again after the languages
// change.
let browserSeparator = null;
globalThis.addEventListener?.('languagechange', () => {
    browserSeparator = null;
});

export function browserDecimalSeparator() {
    browserSeparator ??= decimalSeparatorOf(
        navigator.languages?.length ? navigator.languages : navigator.language);
    return browserSeparator;
}
