// A fuzz target for the notation of parts: a kind (the first field's first
// byte) and a text (the second field). Reading never throws; what it reads,
// written again, reads back: every digit (Positional), or six significant
// digits (the renderer's value in English without its space, in both
// scripts, and its compact form). The
// same text as a tolerance or a plain number reads back from its digits.
#include <cstdint>
#include <string>

#include "design/design.h"
#include "design/words/render.h"
#include "fields.h"

namespace {

using design::Decimal;
using design::Kind;

constexpr Kind kKinds[] = {Kind::Resistance, Kind::Capacitance, Kind::Frequency, Kind::Time,
                           Kind::Voltage};

// The notation reads exponents of at most three digits: the six-digit forms
// of values near 10^±999 are beyond it.
constexpr std::int64_t kWritablePower = 990;

std::string WithoutSpace(std::string text) {
    text.erase(text.find(' '), 1);
    return text;
}

void ReadsBack(const std::string& text, Kind kind, const Decimal& expected, const char* form) {
    const auto again = design::ParseNotation(text, kind);
    fuzz::Check(again.has_value(), std::string(form) + " is not read back: " + text);
    fuzz::Check(again->value == expected, std::string(form) + " reads back otherwise: " + text);
}

void CheckNotation(std::string_view text, Kind kind) {
    const auto notation = design::ParseNotation(text, kind);
    if (!notation) {
        return;
    }
    const Decimal& value = notation->value;
    const design::Words& english = design::WordsOf(design::Language::English);
    ReadsBack(design::Positional(value) +
                  std::string(design::UnitWord(english, kind, design::Script::Unicode)),
              kind, value, "Positional");
    if (value.IsZero() ||
        (value.LeadingPower() <= kWritablePower && value.LeadingPower() >= -kWritablePower)) {
        const Decimal six = value.Rounded(6);
        for (const design::Script script : {design::Script::Unicode, design::Script::Ascii}) {
            design::Style style;
            style.script = script;
            const design::Renderer renderer(style);
            ReadsBack(WithoutSpace(renderer.Value(value, kind, 6)), kind, six, "Value");
            if (kind == Kind::Resistance || kind == Kind::Capacitance) {
                ReadsBack(renderer.Compact(value), kind, six, "Compact");
            }
        }
    }
}

void CheckNumber(std::string_view text) {
    for (const auto& read : {design::ParsePercent(text), design::ParseNumber(text)}) {
        if (read) {
            const auto again = design::ParseNumber(design::Positional(*read));
            fuzz::Check(again && *again == *read, "a number does not read back");
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Fields fields(data, size);
    const Kind kind = kKinds[fields.Choice(5)];
    const std::string_view text = fields.Next();
    CheckNotation(text, kind);
    CheckNumber(text);
    return 0;
}
