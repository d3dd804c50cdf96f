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

// The separator for the browser's preferred languages.
export function browserDecimalSeparator() {
    return decimalSeparatorOf(navigator.languages?.length ? navigator.languages : navigator.language);
}
