/*
 * Decodes UTF-8 into characters and converts between UTF-8 and UTF-16, with U+FFFD in place of
 * whatever cannot be decoded, so bad input does not stop a conversion. ToUtf16 builds on
 * Utf8Characters, which validates the sequences, while ToUtf8 joins surrogate pairs itself. The
 * two append helpers check nothing, so a code point has to be validated before it reaches them.
 */
#include "design/text/unicode.h"

namespace design {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

void AppendUtf16(std::u16string& text, char32_t code) {
    if (code >= 0x10000) {
        // The 20 bits above 0x10000 are split ten and ten: 0x1F600 leaves 0xF600, giving 0xD83D
        // and 0xDE00.
        text += static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10));
        text += static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF));
    } else {
        text += static_cast<char16_t>(code);
    }
}

void AppendUtf8(std::string& text, char32_t code) {
    if (code < 0x80) {
        text += static_cast<char>(code);
        return;
    }
    const int continuations = code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
    constexpr unsigned char kLead[] = {0, 0xC0, 0xE0, 0xF0};
    // The lead byte carries the bits left above the continuation bytes, six for each of those.
    text += static_cast<char>(kLead[continuations] | (code >> (6 * continuations)));
    for (int k = continuations - 1; k >= 0; --k) {
        text += static_cast<char>(0x80 | ((code >> (6 * k)) & 0x3F));
    }
}

}  // namespace

// The views in the result point into `text`, so its buffer must outlive them.
std::vector<Utf8Character> Utf8Characters(std::string_view text) {
    std::vector<Utf8Character> characters;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80                   ? 1
                                   : lead >= 0xC2 && lead < 0xE0 ? 2
                                   : lead >= 0xE0 && lead < 0xF0 ? 3
                                   : lead >= 0xF0 && lead < 0xF5 ? 4
                                                                 : 0;
        // The mask drops the length marker: for E2 82 AC it keeps 2, and the loop makes that 0x82,
        // then 0x20AC.
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        bool valid = length != 0 && i + length <= text.size();
        for (std::size_t k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            valid = (next & 0xC0) == 0x80;
            code = (code << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and values beyond Unicode are not UTF-8.
        constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
        valid =
            valid && code >= kLeast[length] && (code < 0xD800 || code > 0xDFFF) && code <= 0x10FFFF;
        if (valid) {
            characters.push_back({text.substr(i, length), code});
            i += length;
        } else {
            // Only one byte is given up, so a good character right after a broken sequence is
            // still found.
            characters.push_back({text.substr(i, 1), std::nullopt});
            i += 1;
        }
    }
    return characters;
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    // Enough for any input, as no character takes more UTF-16 units than UTF-8 bytes.
    units.reserve(text.size());
    for (const Utf8Character& character : Utf8Characters(text)) {
        AppendUtf16(units, character.code.value_or(kReplacement));
    }
    return units;
}

std::string ToUtf8(std::u16string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t code = text[i];
        if (IsHighSurrogate(text[i]) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            code = 0x10000 + ((code - 0xD800) << 10) + (text[++i] - 0xDC00);
        } else if (code >= 0xD800 && code <= 0xDFFF) {
            code = kReplacement;
        }
        AppendUtf8(bytes, code);
    }
    return bytes;
}

}  // namespace design
