// What the calculation's tests share: the separator variants of a row, the
// check of a CalcError, and the names of parameterized cases.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "calc/calc.h"

// Sets the process-wide decimal separator for one test and restores it after.
class SeparatorGuard {
public:
    explicit SeparatorGuard(char separator)
        : saved_(calc::NumberFormatSettings::decimalSeparator()) {
        calc::NumberFormatSettings::setDecimalSeparator(separator);
    }
    ~SeparatorGuard() { calc::NumberFormatSettings::setDecimalSeparator(saved_); }
    SeparatorGuard(const SeparatorGuard&) = delete;
    SeparatorGuard& operator=(const SeparatorGuard&) = delete;

private:
    char saved_;
};

// A text written with "," as the separator, as it is typed or shown with
// `separator`: with "." the two characters trade places, so a row that
// rejects "4.7" with "," rejects "4,7" with ".".
inline std::string WithSeparator(std::string text, char separator) {
    if (separator == ',') {
        return text;
    }
    for (char& ch : text) {
        if (ch == ',') {
            ch = separator;
        } else if (ch == separator) {
            ch = ',';
        }
    }
    return text;
}

// Expects `call` to throw CalcError of `kind` with exactly `message`.
template <typename Call>
void ExpectCalcError(Call&& call, calc::CalcErrorKind kind, const std::string& message) {
    try {
        call();
        ADD_FAILURE() << "expected CalcError \"" << message << "\", nothing was thrown";
    } catch (const calc::CalcError& error) {
        EXPECT_EQ(error.kind(), kind);
        EXPECT_EQ(error.message(), message);
        // what() is a C string: the same text, up to a NUL the input may hold.
        EXPECT_EQ(std::string(error.what()), message.substr(0, message.find('\0')));
    }
}

inline std::string InvalidNumberMessage(const std::string& text) {
    return "'" + text + "' is not a valid floating point value";
}

inline const char* SeparatorName(char separator) { return separator == ',' ? "Comma" : "Point"; }

inline std::string SeparatorCaseName(const ::testing::TestParamInfo<char>& separator) {
    return SeparatorName(separator.param);
}

// The separators every table runs with.
inline auto BothSeparators() { return ::testing::Values(',', '.'); }

// Names a case of a table row (with a `name` member) and a separator:
// "Decimal_Comma", "Decimal_Point".
template <typename Row>
std::string RowAndSeparatorName(const ::testing::TestParamInfo<std::tuple<Row, char>>& info) {
    return std::string(std::get<0>(info.param).name) + "_" + SeparatorName(std::get<1>(info.param));
}

// A text for a trace: its first 60 bytes and its length.
inline std::string Shown(const std::string& text) {
    return "\"" + text.substr(0, 60) + (text.size() > 60 ? "…" : "") + "\" (" +
           std::to_string(text.size()) + " bytes)";
}
