/*
 * Turns the texts of a question into checked values and ends the question at the first one that
 * will not do. The readers fetch a text through Text, which applies the length limit, then parse
 * it and test its limits. Every refusal ends in the Refuse that takes a whole Refusal, which
 * throws Stop, so code after a check can count on its value. Warnings and quoted texts gather in
 * the Asking as reading goes on and leave with the refusal, or are taken by the caller for the
 * answer.
 */
#include "design/questions/asking.h"

#include <algorithm>
#include <utility>

namespace design::asking {

// Counts code points without requiring valid UTF-8. A lead byte counts as one and the continuation
// bytes it promised as none, so "10µ", four bytes, is 3 characters. A continuation byte that no
// lead promised counts as one of its own.
std::size_t Characters(std::string_view text) {
    std::size_t count = 0;
    int continuing = 0;  // continuation bytes the last lead byte promised
    for (const char byte : text) {
        const auto unit = static_cast<unsigned char>(byte);
        if ((unit & 0xC0) == 0x80 && continuing > 0) {
            --continuing;
            continue;
        }
        ++count;
        continuing = unit >= 0xF0 && unit < 0xF8 ? 3 : unit >= 0xE0 ? 2 : unit >= 0xC0 ? 1 : 0;
        // Bytes from 0xF8 up lead no sequence, but the line above gives them 2 through its 0xE0
        // case; this sets them back to 0.
        continuing = unit >= 0xF8 ? 0 : continuing;
    }
    return count;
}

// Moves the gathered lists out before throwing, so the Asking is spent afterwards. Texts the
// refusal already quotes are kept; only an empty list is filled with those read so far.
void Asking::Refuse(Refusal refusal) {
    refusal.warnings = std::move(warnings_);
    if (refusal.quoted.empty()) {
        refusal.quoted = std::move(quoted_);
    }
    throw Stop{std::move(refusal)};
}

void Asking::Refuse(Refusal::Why why, std::optional<Field> field, std::optional<Field> other) {
    Refusal refusal;
    refusal.why = why;
    refusal.field = field;
    refusal.other = other;
    Refuse(std::move(refusal));
}

void Asking::Refused(Refusal::Why why, Field field, const std::string& typed, Kind kind) {
    Refusal refusal;
    refusal.why = why;
    refusal.field = field;
    refusal.typed = typed;
    refusal.kind = kind;
    Refuse(std::move(refusal));
}

void Asking::RefuseCrossed(Field low, std::optional<Field> high, Kind kind, const Range& range) {
    Refusal refusal;
    refusal.why = Refusal::Why::BoundsCrossed;
    refusal.field = low;
    refusal.other = high;
    refusal.kind = kind;
    refusal.low = range.low;
    refusal.high = range.high;
    Refuse(std::move(refusal));
}

void Asking::Fail(const Failure& failure, std::vector<Quoted> quoted) {
    Refusal refusal;
    refusal.why = Refusal::Why::Failed;
    refusal.failure = failure;
    // Only a failure of a given value is about one field. For a failed result the field stays
    // empty and the quoted texts say what led to it.
    if (failure.of() == Failure::Of::Value) {
        refusal.field = failure.field();
    }
    refusal.quoted = std::move(quoted);
    Refuse(std::move(refusal));
}

// Null means the field was not given. A text of exactly kMaxTextLength characters passes.
const std::string* Asking::Text(Field field) {
    const std::string* text = asked_.Text(field);
    if (text != nullptr && Characters(*text) > kMaxTextLength) {
        Refused(Refusal::Why::TooLong, field, *text);
    }
    return text;
}

// The field must have been given: callers test Has first, or know it from an earlier check, since
// a null text would be dereferenced here.
const std::string& Asking::Given(Field field) { return *Text(field); }

Notation Asking::NotationOf(Field field, Kind kind) {
    const std::string& text = Given(field);
    const auto notation =
        asked_.reading ? ParseNotation(text, kind, *asked_.reading) : ParseNotation(text, kind);
    if (!notation) {
        Refused(Refusal::Why::NotValue, field, text, kind);
    }
    // Quoted only once parsed; a text that is no value travels in the refusal's typed instead.
    Quote(field, text);
    return *notation;
}

// NotationOf with the range check added. Callers that use NotationOf directly leave the check to a
// later step, as with a frequency that must be doubled first.
Decimal Asking::ValueOf(Field field, Kind kind) {
    const Decimal value = NotationOf(field, kind).value;
    try {
        CheckValue(value, kind);
    } catch (const Error& error) {
        Fail(Failure::From(error, Failure::Of::Value, field));
    }
    return value;
}

std::optional<Decimal> Asking::PercentOf(const std::string& text) const {
    return asked_.reading ? ParsePercent(text, *asked_.reading) : ParsePercent(text);
}

Decimal Asking::ToleranceOf(Field field) {
    const std::string* const text = Text(field);
    if (text == nullptr) {
        return {};
    }
    const auto percent = PercentOf(*text);
    // The limit itself is refused, unlike the limits of the duty, the count and the sigmas, which
    // are accepted.
    if (!percent || *percent >= Decimal::FromUnsigned(kToleranceLimitPercent)) {
        Refused(Refusal::Why::NotTolerance, field, *text);
    }
    return *percent;
}

Series Asking::SeriesOf(Field own, std::optional<Field> both, Series fallback) {
    // The field of its own wins over the shared one, whose text is then not looked at here. With
    // neither given, Text returns null and the fallback stands.
    const Field field = Has(own) || !both ? own : *both;
    const std::string* const text = Text(field);
    if (text == nullptr) {
        return fallback;
    }
    const auto series = ParseSeries(*text);
    if (!series) {
        Refused(Refusal::Why::NotSeries, field, *text);
    }
    return *series;
}

std::size_t Asking::CountOf(std::size_t fallback) {
    const std::string* const text = Text(Field::Count);
    if (text == nullptr) {
        return fallback;
    }
    // Decimal digits only: no sign, exponent, point or base prefix; read
    // until the count passes the most, so that no length of digits wraps.
    std::size_t count = 0;
    bool valid = !text->empty();
    for (const char digit : *text) {
        valid = valid && digit >= '0' && digit <= '9' && count <= kMaxCount;
        // "12" goes 0, 1, 12, and leading zeros change nothing. After the first bad character the
        // count stops growing, and valid stays false to the end.
        count = valid ? count * 10 + static_cast<std::size_t>(digit - '0') : count;
    }
    if (!valid || count < 1 || count > kMaxCount) {
        Refused(Refusal::Why::NotCount, Field::Count, *text);
    }
    return count;
}

std::optional<Decimal> Asking::SigmasOf() {
    const std::string* const text = Text(Field::IcSpread);
    if (text == nullptr) {
        // No value, as opposed to a zero typed, which is passed on as a number.
        return std::nullopt;
    }
    const auto sigmas = ParseNumber(*text);
    if (!sigmas || *sigmas > Decimal::FromUnsigned(kMaxIcSigmas)) {
        Refused(Refusal::Why::NotSigmas, Field::IcSpread, *text);
    }
    return sigmas;
}

Constant Asking::ConstantOf() {
    const std::string* const text = Text(Field::Constant);
    if (text == nullptr) {
        return kDefaultConstant;
    }
    for (const Constant constant : kConstants) {
        // "1" too for "1.0".
        const std::string_view written = ConstantText(constant);
        const std::string_view whole =
            written.ends_with(".0") ? written.substr(0, written.size() - 2) : written;
        // Compares texts and not numbers, so another spelling of an equal value, such as "1.10",
        // is refused.
        if (*text == written || *text == whole) {
            return constant;
        }
    }
    Refused(Refusal::Why::NotConstant, Field::Constant, *text);
}

void Asking::Quote(Field field, const std::string& typed) {
    const auto known = std::find_if(quoted_.begin(), quoted_.end(),
                                    [field](const Quoted& one) { return one.field == field; });
    // A field read twice is quoted once, with its first text, and the quotes keep the order of
    // reading.
    if (known == quoted_.end()) {
        quoted_.push_back({field, typed});
    }
}

void Asking::WarnIf(const std::optional<Warning>& warning) {
    if (warning) {
        warnings_.push_back(*warning);
    }
}

// The reading order decides which refusal is seen when several texts are bad: the constant, then
// RT's tolerance, CT's and the spread.
Conditions ConditionsOf(Asking& asking) {
    Conditions conditions;
    conditions.pushPull = asking.asked().pushPull;
    conditions.constant = asking.ConstantOf();
    conditions.tolerances.rtPercent = asking.ToleranceOf(Field::RtTolerance);
    conditions.tolerances.ctPercent = asking.ToleranceOf(Field::CtTolerance);
    conditions.tolerances.icSigmas = asking.SigmasOf();
    return conditions;
}

}  // namespace design::asking
