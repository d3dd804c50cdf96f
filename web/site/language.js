// Sends the reader to the page of their language before anything is drawn.
// A classic script of the page's own, in its <head> before the style sheet,
// so that the parser waits for it: leaving, it stops the page's loading
// first, so that nothing of this page (its body not yet read) is ever drawn
// and no script of it starts. Its element names each language's page, as
// data-LANGUAGE="ADDRESS" (web/pages.mjs writes them), and the page's own
// language is its <html lang>.
//
// The language, first that applies:
//   1. ?lang=ru or ?lang=en in the address, which is remembered;
//   2. at the folder's own address, the language remembered before;
//   3. there, the first of the page's languages among the browser's
//      preferred ones (navigator.languages);
//   4. there, English.
// A page named by its file (index.html, en.html) without ?lang is the
// language it names, and nothing is remembered: a link to it is its writer's
// choice, not the reader's.
// Where the browser refuses storage (disabled, or private browsing), nothing
// is remembered and the rest holds.
(() => {
    const key = 'tl494-language';
    const fallback = 'en';
    const pages = { ...document.currentScript.dataset };
    const known = (language) => typeof language === 'string' && Object.hasOwn(pages, language);
    const here = new URL(window.location.href);

    function remembered() {
        try {
            return window.localStorage.getItem(key);
        } catch {
            return null;
        }
    }
    function remember(language) {
        try {
            window.localStorage.setItem(key, language);
        } catch {
            // not remembered: the address still says it
        }
    }
    function preferred() {
        const languages = navigator.languages?.length ? navigator.languages : [navigator.language];
        for (const tag of languages) {
            try {
                const { language } = new Intl.Locale(tag);
                if (known(language)) {
                    return language;
                }
            } catch {
                // not a language tag
            }
        }
        return fallback;
    }

    let language;
    const asked = here.searchParams.get('lang');
    if (known(asked)) {
        language = asked;
        remember(language);
    } else if (here.pathname.endsWith('/')) {
        const stored = remembered();
        language = known(stored) ? stored : preferred();
    } else {
        return;
    }
    if (language === document.documentElement.lang) {
        return;
    }
    const there = new URL(pages[language], here);
    there.search = here.search;
    there.hash = here.hash;
    window.stop();
    window.location.replace(there.href);
})();
