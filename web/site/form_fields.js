// A section's question as the engine takes it: the texts of the form's
// fields that are shown, each under its name, which is the engine's id for
// it. A field marked data-optional="GROUP" is not typed while it and every
// field shown of its group are empty (f, or RT and CT together): it is left
// out, as not given; any other field shown goes as typed, empty too.
export function shownFields(form, names) {
    const shown = names.map((name) => form.elements[name])
        .filter((field) => field.closest('[hidden]') === null);
    const typed = (field) => field.value !== '';
    const fields = {};
    for (const field of shown) {
        const group = field.dataset.optional;
        if (group !== undefined
            && !shown.some((other) => other.dataset.optional === group && typed(other))) {
            continue;
        }
        fields[field.name] = field.value;
    }
    return fields;
}
