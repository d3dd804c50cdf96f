// The JSON writer's numbers against std::to_chars, an independent shortest
// round-trip formatter: the same significant digits and exponent for random
// doubles of every magnitude, laid out as the writer's contract says, and
// reading back as the same double.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "design/text/json.h"

namespace {

// A number's significant digits (no leading or trailing zeros) and the
// power of ten of its first digit: "4.636e-05" and "0.00004636" both give
// {"4636", -5}.
struct Digits {
    std::string digits;
    int exponent = 0;
    bool operator==(const Digits&) const = default;
};

Digits DigitsOf(std::string_view text) {
    Digits result;
    int point = -1;  // where the decimal point stands among the digits
    int count = 0;
    int leading = 0;
    std::size_t at = 0;
    if (at < text.size() && text[at] == '-') {
        ++at;
    }
    for (; at < text.size() && text[at] != 'e'; ++at) {
        if (text[at] == '.') {
            point = count;
            continue;
        }
        if (result.digits.empty() && text[at] == '0') {
            ++leading;
        } else {
            result.digits += text[at];
        }
        ++count;
    }
    if (point < 0) {
        point = count;
    }
    const int power = at < text.size() ? std::atoi(std::string(text.substr(at + 1)).c_str()) : 0;
    while (!result.digits.empty() && result.digits.back() == '0') {
        result.digits.pop_back();
    }
    result.exponent = point - leading - 1 + power;
    return result;
}

std::string Written(double value) {
    std::string text = design::Json(value).Dump();
    return text;
}

TEST(JsonNumbers, AreTheShortestThatReadBackAsToCharsFindsThem) {
    std::mt19937_64 random(20270104);  // fixed: the same doubles every run
    for (int i = 0; i < 200000; ++i) {
        std::uint64_t bits = random();
        double value;
        std::memcpy(&value, &bits, sizeof value);
        if (!std::isfinite(value) || value == 0) {
            continue;
        }
        char buffer[64];
        const auto end =
            std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
        const std::string expected(buffer, end.ptr);
        const std::string written = Written(value);
        SCOPED_TRACE(expected);
        ASSERT_EQ(DigitsOf(written), DigitsOf(expected)) << written;
        ASSERT_EQ(std::strtod(written.c_str(), nullptr), value) << written;
        // A JSON number: "55000.0" and "1e+300" as the common libraries
        // write them, never a bare "55000" that a reader takes as an integer.
        ASSERT_NE(written.find_first_of(".e"), std::string::npos) << written;
    }
}

TEST(JsonNumbers, LayOutAsTheCommonLibraries) {
    const struct {
        double value;
        const char* written;
    } cases[] = {
        {55000, "55000.0"},
        {4.636363636363636e-05, "4.636363636363636e-05"},
        {0.0001, "0.0001"},
        {1e16, "1e+16"},
        {1e15, "1e+15"},
        {123456789012345.0, "123456789012345.0"},
        {-2.5, "-2.5"},
        {0, "0.0"},
        {std::numeric_limits<double>::denorm_min(), "5e-324"},
        {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Written(c.value), c.written) << c.value;
    }
}

}  // namespace
