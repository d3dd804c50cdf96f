// What the two desktop faces share: the title rule, the separator rule, the
// first line of a paste, the report of an error, and the layout's own
// consistency.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "calc/calc.h"
#include "design/text/unicode.h"
#include "desktop/application_title.h"
#include "desktop/decimal_separator.h"
#include "desktop/error_report.h"
#include "desktop/layout.h"
#include "desktop/paste.h"
#include "desktop/unit_choice.h"

namespace {

using desktop::Kind;

// A lower-casing that shows what it was given: "<text>".
std::u16string Marked(std::u16string_view text) { return u"<" + std::u16string(text) + u">"; }

// ASCII and the Russian capitals А-Я and Ё: enough for the cases below.
std::u16string SimpleLower(std::u16string_view text) {
    std::u16string lower(text);
    for (char16_t& ch : lower) {
        // In both ranges the small letter stands 32 above the capital: A is U+0041 and a U+0061,
        // Cyrillic А is U+0410 and а U+0430.
        if ((ch >= u'A' && ch <= u'Z') || (ch >= u'А' && ch <= u'Я')) {
            ch = static_cast<char16_t>(ch + 32);
        } else if (ch == u'Ё') {
            // Ё is U+0401, outside А-Я, and its small letter is U+0451, 80 further on, so the
            // shift by 32 would give the wrong character.
            ch = u'ё';
        }
    }
    return lower;
}

struct TitleCase {
    const char* name;
    std::u16string_view path;
    // Passed in with each case because a backslash divides folders on Windows but is an ordinary
    // character in a POSIX name.
    std::u16string_view separators;
    std::u16string_view title;
};

TEST(ApplicationTitle, TakesTheNameBeforeItsFirstDotAndLowersAllButItsFirstCharacter) {
    // The first case, step by step: the last part of the path is CALC.V2.EXE, what stands before
    // its first dot is CALC, and keeping C while lowering the rest gives Calc. A name that starts
    // with a dot, or a path that ends in a separator, leaves an empty title.
    const TitleCase cases[] = {
        {"Windows path", u"C:\\Program Files\\TL494\\CALC.V2.EXE", desktop::kWindowsSeparators,
         u"Calc"},
        {"Windows, forward slashes", u"C:/x/TL494.exe", desktop::kWindowsSeparators, u"Tl494"},
        {"Cyrillic", u"C:\\Калькулятор.exe", desktop::kWindowsSeparators, u"Калькулятор"},
        {"Cyrillic capitals", u"/opt/КАЛЬКУЛЯТОР.bin", desktop::kPosixSeparators, u"Калькулятор"},
        {"first letter kept", u"/opt/жУК", desktop::kPosixSeparators, u"жук"},
        {"plain", u"/usr/bin/tl494", desktop::kPosixSeparators, u"tl494"},
        {"dot first", u"/opt/.hidden", desktop::kPosixSeparators, u""},
        {"dots in folders", u"/opt/v1.2/Calc", desktop::kPosixSeparators, u"Calc"},
        {"no folder", u"MIXED.Case", desktop::kPosixSeparators, u"Mixed"},
        {"a backslash is a POSIX name's own", u"/opt/A\\B.C", desktop::kPosixSeparators, u"A\\b"},
        {"empty", u"", desktop::kWindowsSeparators, u""},
        {"a folder alone", u"C:\\TL494\\", desktop::kWindowsSeparators, u""},
    };
    for (const TitleCase& c : cases) {
        EXPECT_EQ(desktop::ApplicationTitleFromPath(c.path, c.separators, SimpleLower),
                  std::u16string(c.title))
            << c.name;
    }
}

TEST(ApplicationTitle, HandsThePlatformAllButTheFirstCharacterToLower) {
    // Marked puts brackets round what it receives, so the result shows exactly which slice was
    // handed over. A lowered title could not show that, since a first character that is already
    // small looks the same either way.
    EXPECT_EQ(desktop::ApplicationTitleFromPath(u"C:\\a\\CALC.V2.EXE", desktop::kWindowsSeparators,
                                                Marked),
              u"C<ALC>");
    // A character beyond the BMP first: its surrogate pair stays whole.
    EXPECT_EQ(desktop::ApplicationTitleFromPath(u"/x/\U0001D400BC.exe", desktop::kPosixSeparators,
                                                Marked),
              u"\U0001D400<BC>");
    // A lone high surrogate first is one character.
    EXPECT_EQ(desktop::ApplicationTitleFromPath(std::u16string{u'\xD800', u'A', u'B'},
                                                desktop::kPosixSeparators, Marked),
              (std::u16string{u'\xD800'} + u"<AB>"));
}

TEST(DecimalSeparator, IsTheSymbolWhenItIsOneAsciiCharacter) {
    struct Case {
        std::u16string_view symbol;
        char separator;
    };
    // Anything but a single ASCII character falls back to the point: an empty symbol, two commas,
    // and U+00B7 or U+066B, which are one UTF-16 unit but not ASCII. U+007F is the last ASCII code
    // and is still taken.
    const Case cases[] = {
        {u",", ','}, {u".", '.'},      {u"'", '\''},     {u",,", '.'},
        {u"", '.'},  {u"\u00B7", '.'}, {u"\u066B", '.'}, {u"\x7F", '\x7F'},
    };
    for (const Case& c : cases) {
        // The symbol is turned into UTF-8 only so that a failure can print it.
        EXPECT_EQ(desktop::DecimalSeparatorOf(c.symbol), c.separator) << design::ToUtf8(c.symbol);
    }
}

TEST(Paste, KeepsTheFirstLineByTheEnginesLineBreaks) {
    for (const char16_t lineBreak : {u'\n', u'\r', u'\v', u'\f', u'\u0085', u'\u2028', u'\u2029'}) {
        const std::u16string text = std::u16string(u"4.7") + lineBreak + u"10";
        // Printed as a number, because a line break would not show in the failure's text.
        EXPECT_EQ(desktop::FirstLine(text), u"4.7") << int{lineBreak};
    }
    EXPECT_EQ(desktop::FirstLine(u"4.7\t10"), u"4.7\t10");  // a tab ends no line
    // A leading break makes the first line empty; the search does not move on to the first line
    // that has text.
    EXPECT_EQ(desktop::FirstLine(u"\r\n5"), u"");
    EXPECT_EQ(desktop::FirstLine(u""), u"");
}

TEST(Paste, CutsWhatAnEditInsertedToItsFirstLineWhereverItWent) {
    struct Case {
        const char* name;
        std::u16string_view before;
        std::u16string_view edited;
        std::u16string_view kept;
        // Where the cursor must end, counted in UTF-16 units: just after what was kept of the
        // insertion.
        std::size_t cursor;
    };
    // In the middle: "12" became "13\n42", so "3\n4" was inserted between 1 and 2. Its first line
    // is 3, which gives "132" with the cursor at 2. Over a selection, "x\ny" replaced b, and x
    // alone stays between a and c. An insertion that starts with a break leaves nothing, and the
    // old text comes back.
    const Case cases[] = {
        {"into an empty box", u"", u"4.7\n", u"4.7", 3},
        {"in the middle", u"12", u"13\n42", u"132", 2},
        {"over a selection", u"abc", u"ax\nyc", u"axc", 2},
        {"at the end, three lines", u"1", u"12\n3\n4", u"12", 2},
        {"starting with a break", u"5", u"\n45", u"5", 0},
        {"carriage return", u"", u"7\r\n", u"7", 1},
        {"a paragraph separator", u"", u"1\u20292", u"1", 1},
        {"nothing inserted", u"12", u"12", u"12", 2},
    };
    for (const Case& c : cases) {
        // A position none of the cases expects, so a call that leaves the cursor unset fails too.
        std::size_t cursor = 99;
        EXPECT_EQ(desktop::KeepFirstLineOfInsertion(c.before, c.edited, &cursor),
                  std::u16string(c.kept))
            << c.name;
        EXPECT_EQ(cursor, c.cursor) << c.name;
    }
}

TEST(ErrorReport, PlacesTheQuotedTextInUtf16Units) {
    // "Ω" is two bytes of UTF-8 and one unit of UTF-16; the quote starts
    // after the apostrophe whatever the text.
    const desktop::ErrorReport report =
        desktop::ReportOf(std::make_exception_ptr(calc::CalcError::InvalidNumber("4Ω\U0001F600")));
    EXPECT_EQ(report.message, u"'4Ω\U0001F600' is not a valid floating point value");
    // The place is that of the text itself, one unit past the opening apostrophe.
    EXPECT_EQ(report.quotedAt, 1u);
    EXPECT_EQ(report.quotedLength, 4u);  // 4, Ω and a surrogate pair

    const desktop::ErrorReport empty =
        desktop::ReportOf(std::make_exception_ptr(calc::CalcError::InvalidNumber("")));
    EXPECT_EQ(empty.message, u"'' is not a valid floating point value");
    // An empty text still has its place between the two apostrophes, with a length of zero.
    EXPECT_EQ(empty.quotedLength, 0u);
}

TEST(ErrorReport, GivesEveryOtherErrorItsMessage) {
    // Errors that quote no text: only their message is compared.
    EXPECT_EQ(desktop::ReportOf(std::make_exception_ptr(calc::CalcError::DivisionByZero())).message,
              u"Floating point division by zero");
    EXPECT_EQ(desktop::ReportOf(std::make_exception_ptr(std::runtime_error("disk"))).message,
              u"disk");
    // A thrown value that is no std::exception has no message to give, so a fixed text takes its
    // place.
    EXPECT_EQ(desktop::ReportOf(std::make_exception_ptr(42)).message, u"Unknown error");
    // Bytes that are not UTF-8 become U+FFFD, and the place stays exact.
    const desktop::ErrorReport bad =
        desktop::ReportOf(std::make_exception_ptr(calc::CalcError::InvalidNumber("\xFF"
                                                                                 "1")));
    // The literal above is in two pieces because a hex escape takes every hex digit that follows:
    // "\xFF1" would be read as one escape.
    EXPECT_EQ(bad.message, u"'\uFFFD1' is not a valid floating point value");
    // Counted after the replacement: the bad byte has become the single unit U+FFFD, and the digit
    // 1 is the second.
    EXPECT_EQ(bad.quotedLength, 2u);
}

TEST(UnitChoice, TheCalculationAndTheCreationLookInTheirOwnOrders) {
    using calc::CapacitanceUnit;
    struct Case {
        std::vector<std::string_view> checked;
        // Empty when no button is checked: the calculation then has no unit, while the creation
        // still falls back to microfarads.
        std::optional<CapacitanceUnit> calculated;
        CapacitanceUnit atCreation;
    };
    // More than one checked cannot happen in the window; the orders decide it
    // all the same: RadioButton1 first for the calculation, RadioButton3
    // first (then 2, else microfarads) when the window is made.
    const Case cases[] = {
        {{}, std::nullopt, CapacitanceUnit::Microfarads},
        {{"RadioButton1"}, CapacitanceUnit::Microfarads, CapacitanceUnit::Microfarads},
        {{"RadioButton2"}, CapacitanceUnit::Nanofarads, CapacitanceUnit::Nanofarads},
        {{"RadioButton3"}, CapacitanceUnit::Picofarads, CapacitanceUnit::Picofarads},
        {{"RadioButton1", "RadioButton3"},
         CapacitanceUnit::Microfarads,
         CapacitanceUnit::Picofarads},
        {{"RadioButton2", "RadioButton3"},
         CapacitanceUnit::Nanofarads,
         CapacitanceUnit::Picofarads},
        {{"RadioButton1", "RadioButton2"},
         CapacitanceUnit::Microfarads,
         CapacitanceUnit::Nanofarads},
    };
    for (const Case& c : cases) {
        // Stands in for the window: a button counts as checked when its name is in the case's
        // list. Both functions ask through it, so the answer depends on the order in which they
        // ask.
        const auto isChecked = [&c](std::string_view radio) {
            return std::find(c.checked.begin(), c.checked.end(), radio) != c.checked.end();
        };
        EXPECT_EQ(desktop::CheckedUnit(isChecked), c.calculated) << c.checked.size();
        EXPECT_EQ(desktop::UnitAtCreation(isChecked), c.atCreation) << c.checked.size();
    }
    // Each button is one of the layout's radio buttons.
    for (const desktop::UnitChoice& choice : desktop::kUnitChoices) {
        // The choices refer to buttons by name alone, so a button renamed in the layout would be
        // found nowhere. The assertion after this stops the test before the pointer is read.
        const desktop::Control* radio = desktop::Find(desktop::kForm1, choice.radio);
        ASSERT_NE(radio, nullptr);
        EXPECT_EQ(radio->kind, desktop::Kind::RadioButton);
    }
}

std::vector<std::string_view> Names(const std::vector<const desktop::Control*>& controls) {
    // Comparing names instead of pointers lets a failure print which controls differ. The order is
    // kept, as the tests below depend on it.
    std::vector<std::string_view> names;
    for (const desktop::Control* control : controls) {
        names.push_back(control->name);
    }
    return names;
}

TEST(Layout, TabVisitsTheBoxesTheButtonAndTheUnits) {
    using Names_ = std::vector<std::string_view>;
    // The vectors are compared element by element, so a control in the wrong place fails as much
    // as one that is missing.
    EXPECT_EQ(Names(desktop::TabSequence(desktop::kForm1)),
              (Names_{"Edit1", "Edit2", "Edit3", "Button1", "RadioButton1", "RadioButton2",
                      "RadioButton3"}));
    EXPECT_EQ(Names(desktop::TabSequence(desktop::kForm3)), (Names_{"Button1"}));
    EXPECT_EQ(Names(desktop::TabSequence(desktop::kForm4)), (Names_{"Label4", "Button1"}));
}

TEST(Layout, EachBoxIsMadeJustAfterTheLabelThatNamesIt) {
    // On Win32, assistive tools take an edit box's name from the label just before it in window
    // order, so a control made between the two would give the box a wrong name or none.
    const std::vector<const desktop::Control*> order = desktop::CreationOrder(desktop::kForm1);
    // Gives the name of the control made just before this one. For the first control, or a name
    // that is not found, it gives an empty name, so it never steps back past the beginning.
    const auto before = [&order](std::string_view name) {
        const auto at = std::find_if(order.begin(), order.end(),
                                     [name](const desktop::Control* c) { return c->name == name; });
        return at == order.begin() || at == order.end() ? std::string_view() : (*(at - 1))->name;
    };
    EXPECT_EQ(before("Edit1"), "Label1");
    EXPECT_EQ(before("Edit2"), "Label2");
    EXPECT_EQ(before("Edit3"), "Label3");
    EXPECT_EQ(before("Label1"), "GroupBox1");
    // The checks above look at neighbours only; the count shows that the order does not come out
    // shorter than the layout.
    EXPECT_EQ(order.size(), desktop::kForm1.controls.size());
}

TEST(Layout, MakingTheControlsInOrderStacksThemInTabOrder) {
    // A face whose tab order is its stacking order (Win32) makes the
    // controls in CreationOrder: its tab stops then come in TabSequence.
    for (const desktop::Window* window : desktop::kWindows) {
        std::vector<const desktop::Control*> stops;
        for (const desktop::Control* control : desktop::CreationOrder(*window)) {
            // Controls without a tab stop are passed over, and so are group boxes, whatever tab
            // order they carry.
            if (control->tabOrder != desktop::kNoTabStop && control->kind != Kind::GroupBox) {
                stops.push_back(control);
            }
        }
        // Runs for each window, so a control moved in one form's layout is caught by that window's
        // name.
        EXPECT_EQ(Names(stops), Names(desktop::TabSequence(*window))) << window->name;
    }
}

TEST(Layout, EveryControlLiesInsideItsParentAndIsNamedOnce) {
    for (const desktop::Window* window : desktop::kWindows) {
        const desktop::Size framed = desktop::FramedSize(*window);
        for (const desktop::Control& control : window->controls) {
            // Compares addresses, so the loop must hold a reference, not a copy. If two controls
            // shared a name, Find could return only one of them and the check would fail for the
            // other.
            EXPECT_EQ(desktop::Find(*window, control.name), &control) << control.name;
            // A control without a parent is measured against the window's framed size; one with a
            // parent is measured against its group box instead.
            desktop::Size parent = framed;
            if (!control.parent.empty()) {
                const desktop::Control* group = desktop::Find(*window, control.parent);
                ASSERT_NE(group, nullptr) << control.name;
                EXPECT_EQ(group->kind, Kind::GroupBox) << control.name;
                // Only the group's width and height are used, because a child's left and top count
                // from the group's own corner, not from the window's.
                parent = {group->rect.width, group->rect.height};
            }
            EXPECT_GE(control.rect.left, 0) << control.name;
            EXPECT_GE(control.rect.top, 0) << control.name;
            // Touching the far edge is allowed: a control at left 10 with width 90 just fits a
            // parent 100 wide.
            EXPECT_LE(control.rect.left + control.rect.width, parent.width) << control.name;
            EXPECT_LE(control.rect.top + control.rect.height, parent.height) << control.name;
        }
    }
}

TEST(Layout, FramedSizesAndFontPointsAreTheClassicOnes) {
    // The outer sizes less a 4-pixel border on each side and a 19-pixel
    // caption, as the Qt face's windows have always been.
    EXPECT_EQ(desktop::FramedSize(desktop::kForm1), (desktop::Size{200, 331}));
    EXPECT_EQ(desktop::FramedSize(desktop::kForm3), (desktop::Size{201, 154}));
    EXPECT_EQ(desktop::FramedSize(desktop::kForm4), (desktop::Size{206, 177}));
    // A negative font height is a character height in pixels, as in Win32. At 96 pixels to the
    // inch, 11 × 72 / 96 is 8.25, giving 8 points, and 19 × 72 / 96 is 14.25, giving 14.
    EXPECT_EQ(desktop::PointsOf(-11), 8);
    EXPECT_EQ(desktop::PointsOf(-19), 14);
}

}  // namespace
