#pragma once

#include <gtest/gtest.h>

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

// Names the separator parameter of a test: Comma or Point.
inline std::string SeparatorName(const ::testing::TestParamInfo<char>& param) {
    return param.param == ',' ? "Comma" : "Point";
}
