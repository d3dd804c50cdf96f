// The error box's rules for a quoted text, against the table of cases that
// the page's test reads too (error_text_cases.json).
#include <nlohmann/json.hpp>

#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "design/text/error_text.h"
#include "design/text/unicode.h"

namespace {

using nlohmann::json;

const json& Cases() {
    static const json cases = json::parse(std::ifstream(TL494_ERROR_TEXT_CASES));
    return cases;
}

// A text of the table: a string, or a list of pieces.
std::u16string Text(const json& text) {
    if (text.is_string()) {
        return design::ToUtf16(text.get<std::string>());
    }
    std::u16string whole;
    for (const json& piece : text) {
        if (piece.is_string()) {
            whole += design::ToUtf16(piece.get<std::string>());
        } else if (piece.contains("code")) {
            const auto code = static_cast<char32_t>(
                std::stoul(piece["code"].get<std::string>().substr(2), nullptr, 16));
            if (code >= 0x10000) {
                whole += static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10));
                whole += static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF));
            } else {
                whole += static_cast<char16_t>(code);  // a lone surrogate too
            }
        } else {
            const std::u16string repeated = Text(piece["repeat"]);
            for (int i = 0; i < piece["count"].get<int>(); ++i) {
                whole += repeated;
            }
        }
    }
    return whole;
}

std::u16string IsolatedLines(const json& lines) {
    std::u16string text;
    for (const json& line : lines) {
        text += (text.empty() ? u"" : u"\n") + (u"\u2068" + Text(line) + u"\u2069");
    }
    return text;
}

TEST(ErrorText, APeriodAfterAMessageEndingAboveIt) {
    for (const json& row : Cases()["period"]) {
        EXPECT_EQ(design::ToUtf8(design::WithPeriod(Text(row[0]))), row[1].get<std::string>());
        const design::ErrorDisplay display = design::DisplayError(Text(row[0]));
        EXPECT_EQ(display.shown, Text(row[1]));
        EXPECT_EQ(display.details, Text(row[1]));
        EXPECT_EQ(display.whole, Text(row[1]));
        EXPECT_TRUE(display.complete);
    }
}

TEST(ErrorText, AQuoteIsShownByTheRules) {
    const std::u16string before = u"'";
    const std::u16string after = u"' is not a valid floating point value";
    for (const json& row : Cases()["display"]) {
        SCOPED_TRACE(row["name"].get<std::string>());
        const std::u16string quoted = Text(row["quoted"]);
        const std::u16string message = before + quoted + after;
        const design::ErrorDisplay display = design::DisplayError(message, 1, quoted.size());
        EXPECT_EQ(design::ToUtf8(display.shown),
                  design::ToUtf8(before + IsolatedLines(row["shown"]) + after + u"."));
        EXPECT_EQ(display.details, before + IsolatedLines(row["details"]) + after + u".");
        EXPECT_EQ(display.whole, message + u".");
        EXPECT_EQ(display.complete, row["complete"].get<bool>());
    }
}

// A megabyte quoted: a few lines shown, all of it in the details.
TEST(ErrorText, AMegabyteShowsAFewLines) {
    const std::u16string quoted =
        std::u16string(1 << 20, u'7') + u"\n" + std::u16string(1 << 20, u'8');
    const std::u16string message = u"'" + quoted + u"' is not a valid floating point value";
    const design::ErrorDisplay display = design::DisplayError(message, 1, quoted.size());
    EXPECT_LT(display.shown.size(), 1000u);
    EXPECT_FALSE(display.complete);
    EXPECT_EQ(display.details.size(), message.size() + 4 + 1);
}

// A quote beyond the message is clipped to it, never read past its end.
TEST(ErrorText, AQuoteIsClippedToTheMessage) {
    EXPECT_EQ(design::DisplayError(u"ab\u202E", 1, 99).shown, u"a\u2068b<U+202E>\u2069.");
    EXPECT_EQ(design::DisplayError(u"ab", 5, 1).shown, u"ab.");
}

// What a one-line message quotes: written out and isolated.
TEST(ErrorText, ASafeQuoteIsIsolatedWithItsInvisiblesWrittenOut) {
    EXPECT_EQ(design::SafeQuote(std::string("4\xE2\x80\xAEx\x1B")),
              "\xE2\x81\xA8"
              "4<U+202E>x<U+001B>\xE2\x81\xA9");
    EXPECT_EQ(design::SafeQuote(std::string("\xFF")),
              "\xE2\x81\xA8\xEF\xBF\xBD\xE2\x81\xA9");  // no UTF-8: U+FFFD
}

}  // namespace
