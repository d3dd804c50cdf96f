// A fuzz target for the number conversions. The first byte of an input picks
// the separator ("," for a comma, anything else for "."); the rest is a text
// to parse. The
// text must be accepted or rejected as the model reads the grammar, an
// accepted value must match the model bit for bit, and its text after
// rounding to double must be the model's digits. The first eight bytes of
// the text, read as a double, are formatted and checked the same way.
//
// Built with clang's libFuzzer when present (tests/fuzz/CMakeLists.txt); the
// same checks run over the corpus of starting inputs in every build.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "calc/bit_cast.h"
#include "calc/calc.h"
#include "oracle/oracle.h"

namespace {

[[noreturn]] void Fail(const char* what, std::string_view text) {
    std::fprintf(stderr, "%s: \"%.*s\"\n", what,
                 static_cast<int>(text.size() > 200 ? 200 : text.size()), text.data());
    std::abort();
}

// The text the format wrote, read back as digits and E in 0.d1…dn × 10^E.
oracle::Decimal ReadDecimal(const std::string& text, char separator) {
    oracle::Decimal decimal;
    std::size_t at = text[0] == '-' ? 1 : 0;
    int whole = 0;
    bool fraction = false;
    for (; at < text.size() && text[at] != 'E'; ++at) {
        if (text[at] == separator) {
            fraction = true;
        } else {
            decimal.digits += text[at];
            whole += fraction ? 0 : 1;
        }
    }
    const std::size_t leading = decimal.digits.find_first_not_of('0');
    decimal.exponent = whole - static_cast<int>(leading);
    decimal.digits.erase(0, leading);
    decimal.digits.erase(decimal.digits.find_last_not_of('0') + 1);
    if (at < text.size()) {
        decimal.exponent = std::atoi(text.c_str() + at + 1) + 1;
    }
    return decimal;
}

void CheckFormat(double value, char separator) {
    const std::string text = calc::FormatGeneral15(value, separator);
    if (value == 0 || !std::isfinite(value)) {
        return;
    }
    if (!(ReadDecimal(text, separator) == oracle::Format(value))) {
        Fail("format differs from the model", text);
    }
}

void CheckParse(std::string_view text, char separator) {
    const auto expected = oracle::Parse(text, separator);
    calc::Extended value;
    try {
        value = calc::ParseDecimalText(text, separator);
    } catch (const calc::CalcError& error) {
        if (expected.has_value()) {
            Fail("rejected, the model accepts", text);
        }
        if (error.message() != "'" + std::string(text) + "' is not a valid floating point value") {
            Fail("wrong message", text);
        }
        return;
    }
    if (!expected.has_value()) {
        Fail("accepted, the model rejects", text);
    }
    if (!(value == *expected)) {
        Fail("value differs from the model", text);
    }
    const double rounded = oracle::RoundToDouble(value);
    if (calc::bit_cast<std::uint64_t>(calc::RoundToDouble(value)) !=
        calc::bit_cast<std::uint64_t>(rounded)) {
        Fail("rounding to double differs from the model", text);
    }
    if (std::isinf(rounded)) {
        try {
            calc::StoreAsDouble(value);
            Fail("no overflow when storing as a double", text);
        } catch (const calc::CalcError&) {
        }
    } else {
        CheckFormat(rounded, separator);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const char separator = data[0] == ',' ? ',' : '.';
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    CheckParse(text, separator);
    if (text.size() >= sizeof(double)) {
        double value;
        std::memcpy(&value, text.data(), sizeof value);
        CheckFormat(value, separator);
    }
    return 0;
}
