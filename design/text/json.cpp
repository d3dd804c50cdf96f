/*
 * Holds JSON values and writes them as compact text, with no spaces or line breaks between the
 * parts. Set and Push fill the members and items of a value; Dump starts DumpTo, which picks the
 * writer by kind_ and calls itself for nested values, all appending to one string. Numbers get the
 * shortest digits that read back as the same double. UTF-16 text has a writer of its own because
 * it may hold lone surrogates, which UTF-8 cannot carry.
 */
#include "design/text/json.h"

#include "design/core/decimal.h"
#include "design/text/unicode.h"

#include <cmath>
#include <cstdlib>

namespace design {
namespace {

void DumpString(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    for (const char c : text) {
        // Unsigned, since where char is signed a byte of 0x80 or above would be negative and pass
        // for a control character in the test below 0x20.
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            default:
                if (byte < 0x20) {
                    out += "\\u00";
                    out += kHex[byte >> 4];
                    out += kHex[byte & 0xF];
                } else {
                    out += c;
                }
        }
    }
    out += '"';
}

// The shortest digits of a finite, non-zero magnitude that read back as it
// (the nearest of so many digits, exactly, without the platform's
// conversions) and the power of ten of the first:
// 4.636363636363636e-05 -> "4636363636363636", -5.
void ShortestDigits(double magnitude, std::string& digits, int& power) {
    const Decimal exact = Decimal::FromDouble(magnitude);
    constexpr int kMostDigits = 17;  // always enough for a double
    // Each try rounds the exact value again, not the previous try, so rounding errors do not add
    // up. For 0.1 the first try already reads back: digits "1", power -1.
    for (int count = 1; count <= kMostDigits; ++count) {
        const Decimal rounded = exact.Rounded(count);
        if (rounded.ToDouble() == magnitude || count == kMostDigits) {
            digits = rounded.Digits();
            power = static_cast<int>(rounded.LeadingPower());
            return;
        }
    }
}

// As printf's %g lays out digits d1…dk × 10^(n − k): positional while the
// point is within 15 places (an integer with ".0"), else d.ddde±XX.
void DumpNumber(std::string& out, double value) {
    // JSON has no notation for infinities and NaN.
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    // Unlike a test for value < 0, signbit also sees negative zero, which comes out as -0.0.
    if (std::signbit(value)) {
        out += '-';
        value = -value;
    }
    // Zero has no leading digit, so it must not reach ShortestDigits.
    if (value == 0) {
        out += "0.0";
        return;
    }
    std::string digits;
    int power = 0;
    ShortestDigits(value, digits, power);
    const int k = static_cast<int>(digits.size());
    const int n = power + 1;  // the point after n digits
    constexpr int kMinPoint = -4;
    constexpr int kMaxPoint = 15;
    // 1500 has the digits 15, so k = 2 and n = 4: two zeros are added, giving 1500.0.
    if (k <= n && n <= kMaxPoint) {
        out += digits;
        out.append(static_cast<std::size_t>(n - k), '0');
        out += ".0";
    } else if (0 < n && n <= kMaxPoint) {
        // 4.7 has k = 2 and n = 1, so the point falls inside the digits.
        out += digits.substr(0, static_cast<std::size_t>(n));
        out += '.';
        out += digits.substr(static_cast<std::size_t>(n));
    } else if (kMinPoint < n && n <= 0) {
        // 0.00047 has power -4, so n = -3 and three zeros come before 47.
        out += "0.";
        out.append(static_cast<std::size_t>(-n), '0');
        out += digits;
    } else {
        // 0.000047 has n = -4 and becomes 4.7e-05; 1e15 has n = 16 and becomes 1e+15.
        out += digits.substr(0, 1);
        if (k > 1) {
            out += '.';
            out += digits.substr(1);
        }
        const int exponent = n - 1;
        out += exponent < 0 ? "e-" : "e+";
        const int magnitude = std::abs(exponent);
        // The exponent is padded to at least two digits.
        if (magnitude < 10) {
            out += '0';
        }
        out += std::to_string(magnitude);
    }
}

// A UTF-16 text: UTF-8, but for each lone surrogate, written as its escape.
void DumpText16(std::string& out, std::u16string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string escaped;
    std::size_t run = 0;  // where the text not yet written begins
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        const bool high = unit >= 0xD800 && unit <= 0xDBFF;
        const bool low = unit >= 0xDC00 && unit <= 0xDFFF;
        // A proper pair stays in the run for ToUtf8 to convert; skipping its low half keeps that
        // from being taken for a lone one.
        if (high && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            ++i;
        } else if (high || low) {
            std::string before;
            DumpString(before, ToUtf8(text.substr(run, i - run)));
            escaped += before.substr(1, before.size() - 2);  // without its quotes
            escaped += "\\u";
            for (int shift = 12; shift >= 0; shift -= 4) {
                escaped += kHex[(unit >> shift) & 0xF];
            }
            run = i + 1;
        }
    }
    std::string rest;
    DumpString(rest, ToUtf8(text.substr(run)));
    out += '"';
    out += escaped;
    // Drops the opening quote, already written, and keeps the closing one.
    out += rest.substr(1);
}

}  // namespace

Json::Json(std::u16string_view value) : kind_(Kind::Text16), text16_(value) {}

// A name already present keeps its place and takes the new value, so no name is written twice. The
// names are searched one by one and written in the order they were first set. kind_ is not changed
// here, and only a value of kind Object writes its members.
Json& Json::Set(std::string_view name, Json value) {
    for (auto& [existing, member] : members_) {
        if (existing == name) {
            member = std::move(value);
            return *this;
        }
    }
    members_.emplace_back(std::string(name), std::move(value));
    return *this;
}

// Leaves kind_ alone as Set does; only a value of kind Array writes its items.
Json& Json::Push(Json value) {
    items_.push_back(std::move(value));
    return *this;
}

bool Json::Has(std::string_view name) const {
    for (const auto& member : members_) {
        if (member.first == name) {
            return true;
        }
    }
    return false;
}

std::string Json::Dump() const {
    std::string out;
    DumpTo(out);
    return out;
}

// Appends to the caller's string, so nested values are not copied again at each level. The
// recursion goes as deep as the nesting.
void Json::DumpTo(std::string& out) const {
    switch (kind_) {
        case Kind::Null:
            out += "null";
            return;
        case Kind::Bool:
            out += boolean_ ? "true" : "false";
            return;
        case Kind::Number:
            DumpNumber(out, number_);
            return;
        case Kind::Integer:
            out += std::to_string(integer_);
            return;
        case Kind::String:
            DumpString(out, text_);
            return;
        case Kind::Text16:
            DumpText16(out, text16_);
            return;
        case Kind::Object:
            out += '{';
            for (std::size_t i = 0; i < members_.size(); ++i) {
                if (i > 0) {
                    out += ',';
                }
                // Names need the same escapes as any other string.
                DumpString(out, members_[i].first);
                out += ':';
                members_[i].second.DumpTo(out);
            }
            out += '}';
            return;
        case Kind::Array:
            out += '[';
            for (std::size_t i = 0; i < items_.size(); ++i) {
                if (i > 0) {
                    out += ',';
                }
                items_[i].DumpTo(out);
            }
            out += ']';
            return;
    }
}

}  // namespace design
