// The engine's pictures in the page: an SVG document of its own (with a
// class on every element, which the page's stylesheet colours for light and
// dark) and the sentence that says what it shows. It is parsed as SVG, not
// as HTML, and imported whole, so that nothing of it runs and nothing needs
// the inline styles the page's policy forbids.

const parser = new DOMParser();

// The picture `{ svg, said }` as an image of the page: its <svg> element,
// an image to assistive technology with `said` as its text alternative.
export function pictureElement(picture, document = globalThis.document) {
    const parsed = parser.parseFromString(picture.svg, 'image/svg+xml');
    const root = parsed.documentElement;
    if (root.namespaceURI !== 'http://www.w3.org/2000/svg' || root.localName !== 'svg'
        || parsed.getElementsByTagName('parsererror').length > 0) {
        throw new Error('the engine\'s picture is not an SVG document');
    }
    const svg = document.importNode(root, true);
    svg.setAttribute('role', 'img');
    svg.setAttribute('aria-label', picture.said);
    svg.setAttribute('focusable', 'false');
    return svg;
}

// Shows `picture` in `holder` in place of the one there, if any; the
// holder is no longer busy (aria-busy, set while a picture is on its way).
export function showPicture(holder, picture) {
    holder.replaceChildren(pictureElement(picture, holder.ownerDocument));
    holder.hidden = false;
    holder.removeAttribute('aria-busy');
}

export function removePicture(holder) {
    holder.hidden = true;
    holder.replaceChildren();
    holder.removeAttribute('aria-busy');
}
