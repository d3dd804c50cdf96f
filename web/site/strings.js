// The page's own texts, one table per language, beside the engine's words for
// its answers (design/words/words.cpp, which come from the engine in the page's
// language). The build writes a page for each language from index.html.in,
// each {{name}} there the text of that name here (web/pages.mjs), and the
// page's script takes its messages from the table of its page's language.
// A text may have placeholders in braces ({detail}), filled in by fill().
// Every language has every text, with the same placeholders
// (tests/web/page_text_test.mjs).
export const strings = Object.freeze({
    ru: Object.freeze({
        // The language's name in itself and its code, on every page's switch.
        languageName: 'Русский',
        languageCode: 'RU',
        languageSwitch: 'Язык',
        description: 'Программа для расчёта частоты импульсов на выходах микросхемы TL494.',
        appName: 'TL494 — расчёт частоты',
        menu: 'Меню',
        aboutItem: 'О программе',
        helpItem: 'Справка',

        calculatorTitle: 'Расчёт частоты',
        settings: 'Настройки',
        unitsMark: 'С:',
        microfarads: 'Микрофарады',
        nanofarads: 'Нанофарады',
        picofarads: 'Пикофарады',
        microfaradsUnit: 'Мф',
        nanofaradsUnit: 'Нф',
        picofaradsUnit: 'Пф',
        enterValues: 'Введите данные',
        kiloohmsUnit: 'КОм',
        calculate: 'Рассчитать',
        result: 'Результат',
        hertzUnit: 'Гц',

        designerTitle: 'Подбор RT и CT',
        solveWhat: 'Что подобрать',
        solveRt: 'RT при заданной CT',
        solveCt: 'CT при заданном RT',
        solvePairs: 'Пары RT и CT',
        given: 'Исходные данные',
        pushPull: 'Двухтактный режим: f — частота каждого выхода',
        faradsUnit: 'Ф',
        ohmsUnit: 'Ом',
        notationHint: 'Как на схеме: 20k, 20кГц, 4k7, 2R2, 10n, 4n7, 0,1мк.',
        seriesTitle: 'Ряды номиналов (IEC 60063)',
        rtSeries: 'Ряд RT',
        ctSeries: 'Ряд CT',
        design: 'Подобрать',

        deadTimeTitle: 'Мёртвое время и коэффициент заполнения',
        modeTitle: 'Режим',
        singleEnded: 'Однотактный режим: выходы вместе',
        timingTitle: 'Частота',
        byFrequency: 'Частота f',
        byParts: 'RT и CT',
        askedBy: 'Что задано',
        byDtc: 'Напряжение DTC',
        byDivider: 'Делитель R1, R2',
        byDuty: 'Наибольший коэффициент заполнения',
        byDeadTime: 'Мёртвое время',
        voltsUnit: 'В',
        secondsUnit: 'с',
        r1Hint: 'R1 (от VREF к DTC) можно не указывать: тогда DTC соединён с землёй через R2.',
        deadTimeIndex: 'м',
        softStartTitle: 'Плавный пуск',
        noSoftStart: 'Без плавного пуска',
        softByCss: 'Конденсатор CSS (от VREF к DTC)',
        softByEnd: 'Время установления',
        softStartIndex: 'уст',
        deadTimeHint: 'Как на схеме: 20k, 4k7, 10n, 0,5В, 500мВ, 45%, 2мкс, 50мс.',

        needsScript: 'Для работы страницы нужен JavaScript.',
        details: 'Подробности',
        wholeMessage: 'Полный текст сообщения',
        close: 'Закрыть',

        aboutTitle: 'О программе',
        aboutDescription: 'Описание',
        version: 'Версия программы: {version}',
        released: 'Выпущена: 28.03.2009',
        developer: 'Разработчик: Ровтен',

        helpTitle: 'Справка',
        helpWhat: 'Что это такое?',
        helpText: 'Программа  для  расчёта  частоты  импульсов  на  выходах  микросхемы  TL494.',
        helpNumbers: 'Числа',
        helpSeparator: 'Числа читаются и пишутся с десятичным разделителем языка браузера '
            + '(запятая для русского, точка для английского), на каком бы языке ни была страница.',
        helpContacts: 'Контакты',

        // The script's messages.
        faultMessage: 'Не удалось выполнить расчёт: {detail}',
        loadFailedMessage: 'Не удалось загрузить модуль расчёта: {detail}',
        resultAnnouncement: 'F = {value} Гц',
    }),
    en: Object.freeze({
        languageName: 'English',
        languageCode: 'EN',
        languageSwitch: 'Language',
        description: 'A program for calculating the frequency of the pulses at the outputs of a TL494 chip.',
        appName: 'TL494 — frequency calculator',
        menu: 'Menu',
        aboutItem: 'About',
        helpItem: 'Help',

        calculatorTitle: 'Frequency',
        settings: 'Settings',
        unitsMark: 'C:',
        microfarads: 'Microfarads',
        nanofarads: 'Nanofarads',
        picofarads: 'Picofarads',
        microfaradsUnit: 'µF',
        nanofaradsUnit: 'nF',
        picofaradsUnit: 'pF',
        enterValues: 'Enter the values',
        kiloohmsUnit: 'kΩ',
        calculate: 'Calculate',
        result: 'Result',
        hertzUnit: 'Hz',

        designerTitle: 'Choosing RT and CT',
        solveWhat: 'Find',
        solveRt: 'RT for a given CT',
        solveCt: 'CT for a given RT',
        solvePairs: 'Pairs of RT and CT',
        given: 'Given',
        pushPull: 'Push-pull mode: f is the frequency of each output',
        faradsUnit: 'F',
        ohmsUnit: 'Ω',
        notationHint: 'As on a schematic: 20k, 20kHz, 4k7, 2R2, 10n, 4n7, 0.1u.',
        seriesTitle: 'Series of preferred values (IEC 60063)',
        rtSeries: 'RT series',
        ctSeries: 'CT series',
        design: 'Find values',

        deadTimeTitle: 'Dead time and duty cycle',
        modeTitle: 'Mode',
        singleEnded: 'Single-ended: the outputs together',
        timingTitle: 'Frequency',
        byFrequency: 'The frequency f',
        byParts: 'RT and CT',
        askedBy: 'Given',
        byDtc: 'The DTC voltage',
        byDivider: 'A divider R1, R2',
        byDuty: 'A maximum duty',
        byDeadTime: 'A dead time',
        voltsUnit: 'V',
        secondsUnit: 's',
        r1Hint: 'R1 (from VREF to DTC) may be left empty: DTC then goes to ground through R2.',
        deadTimeIndex: 'dead',
        softStartTitle: 'Soft start',
        noSoftStart: 'No soft start',
        softByCss: 'A capacitor CSS (from VREF to DTC)',
        softByEnd: 'The time to settle',
        softStartIndex: 'end',
        deadTimeHint: 'As on a schematic: 20k, 4k7, 10n, 0.5V, 500mV, 45%, 2us, 50ms.',

        needsScript: 'The page needs JavaScript.',
        details: 'Details',
        wholeMessage: 'The whole message',
        close: 'Close',

        aboutTitle: 'About',
        aboutDescription: 'Description',
        version: 'Version: {version}',
        released: 'Released: 28 March 2009',
        developer: 'Developer: Rovten',

        helpTitle: 'Help',
        helpWhat: 'What is it?',
        helpText: 'A program for calculating the frequency of the pulses at the outputs of a TL494 chip.',
        helpNumbers: 'Numbers',
        helpSeparator: 'Numbers are read and written with the decimal separator of your browser\'s '
            + 'language (a point for English, a comma for Russian), whichever language this page is in.',
        helpContacts: 'Contacts',

        faultMessage: 'Could not calculate: {detail}',
        loadFailedMessage: 'Could not load the calculation module: {detail}',
        resultAnnouncement: 'F = {value} Hz',
    }),
});

// `text` with each {name} replaced by values[name]; a placeholder without a
// value is an error of the page's own.
export function fill(text, values) {
    return text.replace(/\{(\w+)\}/g, (_, name) => {
        if (!Object.hasOwn(values, name)) {
            throw new Error(`no value for {${name}} in "${text}"`);
        }
        return String(values[name]);
    });
}

// The page's language: its <html lang> ('ru' or 'en'), for its messages and
// the engine's answers.
export function pageLanguage(document = globalThis.document) {
    const language = document?.documentElement.lang;
    return Object.hasOwn(strings, language) ? language : 'ru';
}

const detailOf = (error) => (error instanceof Error ? error.message : String(error));

// A fault of the page's own code where an answer was expected.
export function faultMessage(error, language = pageLanguage()) {
    return fill(strings[language].faultMessage, { detail: detailOf(error) });
}

// The calculation's module could not be loaded.
export function loadFailedMessage(error, language = pageLanguage()) {
    return fill(strings[language].loadFailedMessage, { detail: String(error) });
}

// The calculator's result, as the status line says it.
export function resultAnnouncement(value, language = pageLanguage()) {
    return fill(strings[language].resultAnnouncement, { value });
}
