// The page's own texts, beside the engine's words for its answers (which
// come from the engine in the page's language).

// A fault of the page's own code where an answer was expected.
export function faultMessage(error) {
    return `Не удалось выполнить расчёт: ${error instanceof Error ? error.message : String(error)}`;
}

// The calculation's module could not be loaded.
export function loadFailedMessage(error) {
    return `Не удалось загрузить модуль расчёта: ${error}`;
}

// The calculator's result, as the status line says it.
export function resultAnnouncement(text) {
    return `F = ${text} Гц`;
}

// The page's language, for the engine's answers.
export const language = 'ru';
