/*
 * Reads the page's form text in one pass: each pair is split at its first "=", both halves are
 * decoded, and Take files the result as a field of the question or as a setting of the page. The
 * first pair that breaks the form ends the reading with no request. AsksRussian works apart from
 * this, on the raw text, and decodes nothing.
 */
#include "web/binding/request.h"

#include <string>

#include "design/questions/field.h"

namespace web {
namespace {

int HexDigit(char digit) {
    if (digit >= '0' && digit <= '9') {
        return digit - '0';
    }
    if (digit >= 'A' && digit <= 'F') {
        return digit - 'A' + 10;
    }
    if (digit >= 'a' && digit <= 'f') {
        return digit - 'a' + 10;
    }
    return -1;
}

// A name or a value with its escapes undone; none for a broken escape.
std::optional<std::string> Decoded(std::string_view encoded) {
    std::string text;
    text.reserve(encoded.size());
    for (std::size_t i = 0; i < encoded.size(); ++i) {
        const char unit = encoded[i];
        if (unit == '+') {
            text += ' ';
        } else if (unit != '%') {
            text += unit;
        } else {
            // Both digits must lie inside the text: for "%4" at its end, i + 2 equals the size, so
            // high is -1 and the second digit is not looked at. "%2C" gives 2 * 16 + 12 = 44, a
            // comma.
            const int high = i + 2 < encoded.size() ? HexDigit(encoded[i + 1]) : -1;
            const int low = high >= 0 ? HexDigit(encoded[i + 2]) : -1;
            if (low < 0) {
                return std::nullopt;
            }
            text += static_cast<char>(high * 16 + low);
            i += 2;
        }
    }
    return text;
}

// The page's own names, each given at most once.
struct Own {
    bool language = false;
    bool separator = false;
    bool pushPull = false;
};

// Takes one pair into the request; false when it breaks the form.
bool Take(const std::string& name, std::string value, Request& request, Own& own) {
    if (const auto field = design::FieldOf(name)) {
        if (request.asked.Has(*field)) {
            return false;
        }
        request.asked.Set(*field, std::move(value));
        return true;
    }
    if (name == "language" && !own.language && (value == "ru" || value == "en")) {
        own.language = true;
        request.style.language =
            value == "ru" ? design::Language::Russian : design::Language::English;
        return true;
    }
    // Where char is signed, a byte above 0x7F is negative and fails the first comparison; where it
    // is unsigned, the cast comparison refuses it. NUL fails in both.
    if (name == "separator" && !own.separator && value.size() == 1 && value[0] > 0 &&
        static_cast<unsigned char>(value[0]) < 0x80) {
        own.separator = true;
        request.style.separator = value[0];
        return true;
    }
    if (name == "pushPull" && !own.pushPull && value == "1") {
        own.pushPull = true;
        request.asked.pushPull = true;
        return true;
    }
    return false;
}

}  // namespace

std::optional<Request> ReadRequest(std::string_view text) {
    Request request;
    request.style.trueMinus = true;
    request.style.quotes = design::Style::Quotes::Isolated;
    Own own;
    while (!text.empty()) {
        // With no "&" left, find gives npos and the pair runs to the end of the text; end + 1 is
        // capped too, as remove_prefix may not pass the end.
        const std::size_t end = std::min(text.find('&'), text.size());
        const std::string_view pair = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        const std::size_t equals = std::min(pair.find('='), pair.size());
        const auto name = Decoded(pair.substr(0, equals));
        const auto value = Decoded(pair.substr(std::min(equals + 1, pair.size())));
        if (!name || !value || !Take(*name, *value, request, own)) {
            return std::nullopt;
        }
    }
    // Set after the loop, when language and separator are final, so the order of the pairs does
    // not matter.
    request.asked.reading = design::Reading{request.style.language == design::Language::Russian,
                                            request.style.separator};
    return request;
}

bool AsksRussian(std::string_view text) noexcept {
    for (std::size_t at = text.find("language=ru"); at != std::string_view::npos;
         at = text.find("language=ru", at + 1)) {
        const bool starts = at == 0 || text[at - 1] == '&';
        // 11 is the length of "language=ru". The match must be a whole pair: "language=rus" is
        // passed over.
        const std::size_t after = at + 11;
        if (starts && (after == text.size() || text[after] == '&')) {
            return true;
        }
    }
    return false;
}

}  // namespace web
