// A fuzz target for what the desktop faces do with what a user pastes or a
// system gives them (desktop/): the input's first byte picks the rule, the
// rest is UTF-16 (two bytes a unit, so lone surrogates and every line break
// come up). A paste keeps its first line and the text around the insertion;
// an excerpt keeps whole code points at both ends; a title has neither a
// path separator nor a dot; a separator is one ASCII character; a rejected
// text is quoted exactly where the report says.
#include <cstdint>
#include <string>

#include "calc/calc.h"
#include "design/text/unicode.h"
#include "desktop/application_title.h"
#include "desktop/decimal_separator.h"
#include "desktop/error_report.h"
#include "desktop/paste.h"
#include "fields.h"

namespace {

bool High(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool Low(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

bool HasLineBreak(std::u16string_view text) {
    for (const char16_t unit : text) {
        if (design::IsLineBreak(unit)) {
            return true;
        }
    }
    return false;
}

std::u16string Same(std::u16string_view text) { return std::u16string(text); }

void CheckFirstLine(std::u16string_view text) {
    const std::u16string_view first = desktop::FirstLine(text);
    fuzz::Check(text.substr(0, first.size()) == first && !HasLineBreak(first),
                "the first line is not the text's start without a line break");
    fuzz::Check(first.size() == text.size() || design::IsLineBreak(text[first.size()]),
                "the first line stops before its line break");
}

void CheckInsertion(std::u16string_view text) {
    const std::u16string_view before = text.substr(0, text.size() / 2);
    const std::u16string_view edited = text.substr(text.size() / 2);
    std::size_t cursor = 0;
    const std::u16string kept = desktop::KeepFirstLineOfInsertion(before, edited, &cursor);
    fuzz::Check(kept.size() <= edited.size() && cursor <= kept.size(), "the kept text grew");
    // What stands after the cursor is the edited text's end, unchanged.
    const std::size_t after = kept.size() - cursor;
    fuzz::Check(kept.substr(cursor) == edited.substr(edited.size() - after),
                "the text after the insertion changed");
    // Before it, the edited text's start, up to the cursor; where anything
    // was left out between the two, it began at a line break.
    fuzz::Check(edited.substr(0, cursor) == std::u16string_view(kept).substr(0, cursor),
                "the text before the cursor is not the edit's");
    fuzz::Check(cursor + after == edited.size() || design::IsLineBreak(edited[cursor]),
                "what was left out does not begin at a line break");
    if (!HasLineBreak(edited)) {
        fuzz::Check(kept == edited, "an edit without a line break was changed");
    }
}

// The code points of a text, a lone surrogate one of them.
std::size_t CodePoints(std::u16string_view text) {
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        count += !(Low(text[at]) && at > 0 && High(text[at - 1]));
    }
    return count;
}

void CheckExcerpt(std::u16string_view text) {
    std::u16string longer(text);
    while (longer.size() <= desktop::kLongestShown) {
        longer += longer.empty() ? std::u16string(u"x") : longer;
    }
    const std::u16string excerpt = desktop::Excerpt(longer);
    // The excerpt is the text's start, "…" and its end: at one place at least
    // (the text may hold "…" itself), with whole code points on each side
    // and kExcerptEnds of them at each end.
    bool found = false;
    for (std::size_t head = 0; head < excerpt.size() && !found; ++head) {
        if (excerpt[head] != u'\u2026') {
            continue;
        }
        const std::size_t tail = excerpt.size() - head - 1;
        const std::size_t from = longer.size() - tail;
        found = std::u16string_view(excerpt).substr(0, head) ==
                    std::u16string_view(longer).substr(0, head) &&
                std::u16string_view(excerpt).substr(head + 1) ==
                    std::u16string_view(longer).substr(from) &&
                !(head > 0 && High(longer[head - 1]) && Low(longer[head])) &&
                !(Low(longer[from]) && High(longer[from - 1])) &&
                CodePoints(std::u16string_view(longer).substr(0, head)) == desktop::kExcerptEnds &&
                CodePoints(std::u16string_view(longer).substr(from)) == desktop::kExcerptEnds;
    }
    fuzz::Check(found, "the excerpt is not the text's whole start and end around an ellipsis");
}

void CheckTitle(std::u16string_view text) {
    for (const std::u16string_view separators :
         {desktop::kWindowsSeparators, desktop::kPosixSeparators}) {
        const std::u16string title = desktop::ApplicationTitleFromPath(text, separators, Same);
        fuzz::Check(title.find_first_of(separators) == std::u16string::npos &&
                        title.find(u'.') == std::u16string::npos,
                    "the title holds a separator or a dot");
        // With a lower-casing that changes nothing, the title is the file
        // name's part before its first dot.
        const std::size_t slash = text.find_last_of(separators);
        const std::u16string_view name =
            slash == std::u16string_view::npos ? text : text.substr(slash + 1);
        fuzz::Check(title == name.substr(0, name.find(u'.')), "the title is not the name's start");
    }
}

void CheckSeparator(std::u16string_view text) {
    const char separator = desktop::DecimalSeparatorOf(text);
    const bool own = text.size() == 1 && text[0] < 0x80;
    fuzz::Check(separator == (own ? static_cast<char>(text[0]) : '.'), "the separator's rule");
}

void CheckReport(std::string_view typed) {
    const desktop::ErrorReport report =
        desktop::ReportOf(std::make_exception_ptr(calc::CalcError::InvalidNumber(typed)));
    const std::u16string quoted = design::ToUtf16(typed);
    if (quoted.empty()) {
        // Nothing to quote: no place is given.
        fuzz::Check(
            report.quotedLength == 0 && report.message == u"'' is not a valid floating point value",
            "the report of an empty text");
        return;
    }
    fuzz::Check(report.quotedLength == quoted.size() &&
                    report.message.substr(report.quotedAt, report.quotedLength) == quoted,
                "the report's quote is not the text typed");
    fuzz::Check(report.message.substr(report.quotedAt + report.quotedLength) ==
                    u"' is not a valid floating point value",
                "the report's message");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    std::u16string text;
    for (std::size_t at = 1; at + 1 < size; at += 2) {
        text += static_cast<char16_t>(data[at] | (data[at + 1] << 8));
    }
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    switch (data[0] % 6) {
        case 0:
            CheckFirstLine(text);
            break;
        case 1:
            CheckInsertion(text);
            break;
        case 2:
            CheckExcerpt(text);
            break;
        case 3:
            CheckTitle(text);
            break;
        case 4:
            CheckSeparator(text);
            break;
        default:
            CheckReport(bytes);
            break;
    }
    return 0;
}
