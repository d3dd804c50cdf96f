#include "cli/messages.h"

#include <cstdio>
#include <string>
#include <vector>

#include "design/unicode.h"

namespace cli {
namespace {

using design::Kind;

// A quote longer than this many characters keeps kQuoteEnds at each end.
constexpr std::size_t kQuoteLimit = 40;
constexpr std::size_t kQuoteEnds = 18;

// Characters that would act on the terminal or reorder the line around them:
// the C0 and C1 controls, DEL, the line and paragraph separators, and the
// direction marks, embeddings, overrides and isolates.
bool Unsafe(char32_t code) {
    return code < 0x20 || (code >= 0x7F && code <= 0x9F) || code == 0x061C || code == 0x200E ||
           code == 0x200F || code == 0x2028 || code == 0x2029 ||
           (code >= 0x202A && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069);
}

std::string Hex(unsigned value, int digits) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text(static_cast<std::size_t>(digits), '0');
    for (int i = digits - 1; i >= 0; --i, value >>= 4) {
        text[static_cast<std::size_t>(i)] = kDigits[value & 0xF];
    }
    return text;
}

std::string Shown(const design::Utf8Character& character) {
    if (!character.code) {
        return "<0x" + Hex(static_cast<unsigned char>(character.bytes[0]), 2) + ">";
    }
    if (Unsafe(*character.code)) {
        return "<U+" + Hex(*character.code, 4) + ">";
    }
    return std::string(character.bytes);
}

std::string Recommended(Kind kind, design::Script script) {
    const design::Range range = *design::RecommendedRange(kind);
    return "the recommended " + design::Engineering(range.low, kind, 6, script) + " to " +
           design::Engineering(range.high, kind, 6, script);
}

}  // namespace

std::string Quote(std::string_view text, design::Script script) {
    const std::vector<design::Utf8Character> characters = design::Utf8Characters(text);
    std::string quoted = "'";
    if (characters.size() <= kQuoteLimit) {
        for (const design::Utf8Character& character : characters) {
            quoted += Shown(character);
        }
        return quoted + "'";
    }
    for (std::size_t i = 0; i < kQuoteEnds; ++i) {
        quoted += Shown(characters[i]);
    }
    quoted += script == design::Script::Unicode ? "\xE2\x80\xA6" : "...";
    for (std::size_t i = characters.size() - kQuoteEnds; i < characters.size(); ++i) {
        quoted += Shown(characters[i]);
    }
    return quoted + "' (" + std::to_string(characters.size()) + " characters)";
}

std::string NotationHelp(Kind kind, design::Script script) {
    const bool unicode = script == design::Script::Unicode;
    const std::string prefixes =
        std::string("prefixes p n u ") + (unicode ? "\xC2\xB5 " : "") + "m k K M G";
    switch (kind) {
        case Kind::Resistance:
            return "a resistance such as 4700, 4.7k, 4k7, 4.7kOhm, 2R2, R47 or 1M5 (" + prefixes +
                   "; unit " + (unicode ? "\xCE\xA9, " : "") + "Ohm, ohm or R)";
        case Kind::Capacitance:
            return "a capacitance such as 10n, 10nF, 4n7, 2u2, 0.47u, 470p or 1e-9 (" + prefixes +
                   "; unit F)";
        case Kind::Frequency:
            return "a frequency such as 20k, 20kHz, 1.5MHz or 300 (" + prefixes + "; unit Hz)";
        case Kind::Time:
            break;
    }
    return "a time";
}

std::string Predicate(const design::Error& error) {
    const std::string zeroDivision = calc::CalcError::DivisionByZero().message() + ".";
    const std::string overflow = calc::CalcError::Overflow().message() + ".";
    switch (error.problem()) {
        case design::Problem::Zero:
            return "is zero: " + zeroDivision;
        case design::Problem::TooSmall:
            return error.computed() ? std::string("is too small for the calculation.")
                                    : "is too small for the calculation: " + zeroDivision;
        case design::Problem::TooLarge:
            return "is too large for the calculation: " + overflow;
    }
    return "cannot be calculated.";
}

void Say(const Console& console, const std::string& message) {
    std::fprintf(console.err, "tl494-calc: %s\n", message.c_str());
}

void Warn(const Console& console, const std::string& message) {
    Say(console, "warning: " + message);
}

namespace {

template <typename Value>
void WarnIfValueOutside(const Console& console, Kind kind, const Value& value,
                        const std::string& name) {
    if (!design::RecommendedRange(kind)->Contains(value)) {
        Warn(console, name + " = " + design::Engineering(value, kind, 6, console.script) +
                          " is outside " + Recommended(kind, console.script));
    }
}

}  // namespace

void WarnIfOutside(const Console& console, Kind kind, const design::Decimal& value,
                   const std::string& name) {
    WarnIfValueOutside(console, kind, value, name);
}

void WarnIfOutside(const Console& console, Kind kind, const design::Ratio& value,
                   const std::string& name) {
    WarnIfValueOutside(console, kind, value, name);
}

namespace {

template <typename Value>
void WarnIfFrequencyValueOutside(const Console& console, const Value& hertz, bool pushPull) {
    if (!design::RecommendedRange(Kind::Frequency)->Contains(hertz)) {
        Warn(console, "the oscillator's frequency f = " +
                          design::Engineering(hertz, Kind::Frequency, 6, console.script) +
                          " is outside " + Recommended(Kind::Frequency, console.script) +
                          (pushPull ? " (in push-pull mode each output runs at half of it)" : ""));
    }
}

}  // namespace

void WarnIfFrequencyOutside(const Console& console, double hertz, bool pushPull) {
    WarnIfFrequencyValueOutside(console, hertz, pushPull);
}

void WarnIfFrequencyOutside(const Console& console, const design::Decimal& hertz, bool pushPull) {
    WarnIfFrequencyValueOutside(console, hertz, pushPull);
}

}  // namespace cli
