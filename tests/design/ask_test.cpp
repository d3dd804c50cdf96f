// Each refusal of the engine's questions: the question that meets it, the
// field it marks, whether it is a usage error, and its words, in English as a
// command line writes them (the fields by the engine's names) and in Russian
// as the page writes them, read by hand.
#include <algorithm>
#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include <gtest/gtest.h>

#include "design/questions/ask.h"
#include "design/words/render.h"
#include "design/words/report.h"

namespace {

using design::Field;
using Why = design::Refusal::Why;

// Picks the engine function a case is put to; RefusalOf maps each value to its call. The same
// fields can be right for one question and refused by another: RT with CT is what the frequency
// question needs, while solving refuses the two together.
enum class Ask { Freq, Solve, Deadtime };

// "rt=4k7&ct=10n": each field by its id.
design::Asked AskedOf(std::string_view fields) {
    // Built up pair by pair in the order of the text; an empty text gives a question with no field
    // set.
    design::Asked asked;
    while (!fields.empty()) {
        // With no '&' left, find gives npos and substr stops at the end, so the last pair needs no
        // separator after it.
        const std::string_view pair = fields.substr(0, fields.find('&'));
        // Drops the pair and its '&'. The last pair has no '&', and removing more than is left
        // would be undefined, hence the min: for "rt=4k7&ct=10n" the first pass removes 7
        // characters, the second min(6, 7) = 6, which ends the loop.
        fields.remove_prefix(std::min(fields.size(), pair.size() + 1));
        // The first '=' divides id from value, so each pair of a case must have one.
        const std::size_t equals = pair.find('=');
        // The id must be one that FieldOf knows, since its result is dereferenced directly. The
        // value goes in as the raw text, so that a malformed one such as 10x reaches the engine as
        // typed and is refused there.
        asked.Set(*design::FieldOf(pair.substr(0, equals)), std::string(pair.substr(equals + 1)));
    }
    return asked;
}

design::Renderer RussianPage() {
    design::Style style;
    style.language = design::Language::Russian;
    // Shows in the expected words where a decimal is written the Russian way: the tolerance row
    // has 0,5 in Russian against 0.5 in English.
    style.separator = ',';
    style.trueMinus = true;
    // Quoted input comes out in « » with U+2068 and U+2069 just inside them. These two characters
    // are invisible, so the expected texts spell them as escapes.
    style.quotes = design::Style::Quotes::Isolated;
    return design::Renderer(style);
}

// A question's refusal with its words: in English as tl494-calc says it,
// in Russian as the page does.
struct Said {
    // Kept beside the words so that the test can check the reason, the field and the usage flag as
    // well as both texts.
    design::Refusal refusal;
    std::string english;
    std::string russian;
};

// Puts the fields to the chosen question and words its refusal in both languages; gives nullopt
// when the question is answered instead of refused.
std::optional<Said> RefusalOf(Ask ask, const design::Asked& asked) {
    const design::Renderer english{design::Style{}};
    const design::Renderer russian = RussianPage();
    // Generic in the outcome, so one lambda serves whatever variant each of the three questions
    // returns.
    const auto refused = [&](const auto& outcome) -> std::optional<Said> {
        return std::visit(
            [&](const auto& said) -> std::optional<Said> {
                using Said_ = std::decay_t<decltype(said)>;
                // True for Refusal itself and for a type derived from it. As the test is made at
                // compile time, the wording calls below are not instantiated for the answer types.
                if constexpr (std::is_base_of_v<design::Refusal, Said_>) {
                    // The stored copy is only the Refusal part, while both renderers are handed
                    // the alternative in its full type.
                    return Said{said, design::TerminalRefused(english, said, nullptr),
                                russian.Refused(said)};
                } else {
                    return std::nullopt;
                }
            },
            outcome);
    };
    switch (ask) {
        case Ask::Freq:
            return refused(design::AskFrequency(asked));
        case Ask::Solve:
            return refused(design::AskSolve(asked));
        case Ask::Deadtime:
            // Leaves the switch for the return after it, so every path through the function ends
            // in a return.
            break;
    }
    return refused(design::AskDeadTime(asked));
}

// Each row goes through AskedOf and RefusalOf and is compared whole; the reasons met are then
// checked against the enumeration. A new reason therefore needs a row here, and a changed wording
// needs its row changed in the same step.
TEST(Refusals, EachIsWordedForItsOwnReason) {
    const struct {
        Why why;
        Ask ask;
        // Text for AskedOf, and also the name of the row in a failure's trace.
        const char* fields;
        // nullopt where the refusal marks no single field: OneWay, NeedsDivider and Failed.
        std::optional<Field> field;
        // False only for Failed: there both values of 1e-300 are readable, and it is the
        // calculation that overflows.
        bool usage;
        // The terminal shortens a long value where the page quotes it in full: of the 67
        // characters in the TooLong row it keeps the first 18 and the last 18.
        const char* english;
        const char* russian;
    } cases[] = {
        {Why::TooLong, Ask::Freq,
         "rt=4k7&ct=1234567890123456789012345678901234567890123456789012345678901234567", Field::Ct,
         true,
         "CT: '123456789012345678…012345678901234567' (67 characters) is longer than 64 characters",
         "CT: «\u20681234567890123456789012345678901234567890123456789012345678901234567\u2069» — "
         "длиннее 64 символов."},
        {Why::NotValue, Ask::Freq, "rt=4k7&ct=10x", Field::Ct, true,
         "CT: '10x' is not a capacitance such as 10n, 10nF, 4n7, 2u2, 0.47u, 470p or 1e-9 "
         "(prefixes p n u µ m k K M G; unit F)",
         "CT: «\u206810x\u2069» — не значение ёмкости. Пишите как на схеме: 10n, 4n7, 0.1u, 470p."},
        {Why::NotSeries, Ask::Solve, "frequency=20k&rtSeries=E3", Field::RtSeries, true,
         "rtSeries: 'E3' is not one of E6, E12, E24, E48, E96 and E192",
         "rtSeries: «\u2068E3\u2069» — не ряд; ряды: E6, E12, E24, E48, E96 и E192."},
        {Why::NotTolerance, Ask::Freq, "rt=4k7&ct=10n&rtTolerance=100", Field::RtTolerance, true,
         "rtTolerance: '100' is not a tolerance in percent below 100, such as 1%, 5% or 0.5",
         "rtTolerance: «\u2068100\u2069» — не допуск в процентах меньше 100. Пишите, например, 1%, "
         "5% или 0,5."},
        {Why::NotSigmas, Ask::Freq, "rt=4k7&ct=10n&icSpread=10", Field::IcSpread, true,
         "icSpread: '10' is not a number of standard deviations from 0 to 9, such as 3",
         "icSpread: «\u206810\u2069» — не число стандартных отклонений от 0 до 9. Пишите, "
         "например, 3."},
        {Why::NotCount, Ask::Solve, "frequency=20k&count=0", Field::Count, true,
         "count: '0' is not a whole number from 1 to 100",
         "count: «\u20680\u2069» — не целое число от 1 до 100."},
        {Why::NotConstant, Ask::Freq, "rt=4k7&ct=10n&constant=1.2", Field::Constant, true,
         "constant: '1.2' is not 1.1 or 1.0", "constant: «\u20681.2\u2069» — ни 1.1, ни 1.0."},
        {Why::NotDuty, Ask::Deadtime, "duty=101", Field::Duty, true,
         "Max duty: '101' is not a duty in percent from 0 to 100, such as 45% or 45",
         "Коэффициент заполнения: «\u2068101\u2069» — не проценты от 0 до 100. Пишите, например, "
         "45 или 45%."},
        {Why::Missing, Ask::Freq, "rt=4k7", Field::Rt, true,
         "freq needs RT and CT, the timing resistor and capacitor", "RT: введите значение."},
        {Why::Missing, Ask::Solve, "rtSeries=E24", Field::Frequency, true,
         "solve needs Frequency, the wanted frequency", "Частота: введите значение."},
        {Why::NotTogether, Ask::Solve, "frequency=20k&ct=1n&rt=1k", Field::Ct, true,
         "CT and RT cannot go together: give the part you have",
         "CT и RT вместе не задаются: задайте ту деталь, что есть"},
        {Why::FrequencyOrParts, Ask::Deadtime, "dtc=1&frequency=20k&rt=1k&ct=1n", Field::Frequency,
         true, "Frequency cannot go with RT and CT: give one or the other",
         "Частота не задаётся с RT и CT: задайте одно или другое"},
        {Why::EndOrCapacitor, Ask::Deadtime, "r2=1k&css=1u&softStart=1m", Field::SoftStart, true,
         "Soft start and CSS cannot go together: give the end or the capacitor",
         "Плавный пуск и CSS вместе не задаются: задайте окончание или конденсатор"},
        {Why::ForPairs, Ask::Solve, "frequency=20k&ct=1n&count=3", Field::Count, true,
         "count is for pairs: it cannot go with CT", "count — для пар: с CT не задаётся"},
        {Why::PartGiven, Ask::Solve, "frequency=20k&ct=1n&ctSeries=E6", Field::CtSeries, true,
         "ctSeries cannot go with CT: that part is given",
         "ctSeries не задаётся с CT: эта деталь задана"},
        {Why::FirstNeedsOther, Ask::Deadtime, "r1=1k", Field::R1, true,
         "R1 needs R2, the divider's resistor to ground",
         "для R1 нужен R2, резистор делителя на общий провод"},
        {Why::OneWay, Ask::Deadtime, "dtc=1&duty=40", std::nullopt, true,
         "give one of DTC, R2 (with R1 or without it), Max duty and Dead time",
         "задайте одно из: DTC, R2 (с R1 или без него), Коэффициент заполнения, Мёртвое время"},
        {Why::PartsTogether, Ask::Deadtime, "dtc=1&rt=1k", Field::Rt, true,
         "RT and CT go together: give both, or Frequency",
         "RT и CT задаются вместе: задайте оба или Частота"},
        {Why::ForFinding, Ask::Deadtime, "dtc=1&series=E6", Field::Series, true,
         "series is for Max duty and Dead time, which find the divider",
         "series — для Коэффициент заполнения и Мёртвое время, которые подбирают делитель"},
        {Why::ForDivider, Ask::Deadtime, "dtc=1&dividerTolerance=5", Field::DividerTolerance, true,
         "dividerTolerance is for R2, the divider given",
         "dividerTolerance — для R2, заданного делителя"},
        {Why::ForSoftStartEnd, Ask::Deadtime, "dtc=1&cssSeries=E6", Field::CssSeries, true,
         "cssSeries is for Soft start, which finds the capacitor",
         "cssSeries — для Плавный пуск, который подбирает конденсатор"},
        {Why::NeedsFrequency, Ask::Deadtime, "deadTime=2u", Field::Frequency, true,
         "Dead time needs the frequency: give RT and CT, or Frequency",
         "Для мёртвого времени нужна частота: введите f или RT и CT."},
        {Why::NeedsDivider, Ask::Deadtime, "dtc=1&css=1u", std::nullopt, true,
         "a soft start needs the divider: give R2 (and R1), or Max duty or Dead time",
         "Для плавного пуска нужен делитель: введите R2 или задайте коэффициент заполнения или "
         "мёртвое время."},
        {Why::BoundsCrossed, Ask::Solve, "frequency=20k&rtMin=10k&rtMax=1k", Field::RtMin, true,
         "rtMin = 10 kΩ is above rtMax 1 kΩ", "rtMin = 10 кОм больше, чем rtMax 1 кОм"},
        {Why::Failed, Ask::Solve, "frequency=1e-300&ct=1e-300", std::nullopt, false,
         "RT for Frequency '1e-300' with CT '1e-300' is too large for the calculation: Floating "
         "point overflow.",
         "Расчёт невозможен: искомое значение RT слишком велико для вычислений."},
    };
    // A set, since a reason may have several rows, as Missing has, and still counts once.
    std::set<Why> met;
    for (const auto& c : cases) {
        met.insert(c.why);
        SCOPED_TRACE(c.fields);
        const std::optional<Said> said = RefusalOf(c.ask, AskedOf(c.fields));
        // Ends the whole test if the question was answered, because the checks below dereference
        // said; the remaining rows and the final loop are then not run.
        ASSERT_TRUE(said.has_value());
        EXPECT_EQ(said->refusal.why, c.why);
        EXPECT_EQ(said->refusal.field, c.field);
        EXPECT_EQ(said->refusal.Usage(), c.usage);
        EXPECT_EQ(said->english, c.english);
        EXPECT_EQ(said->russian, c.russian);
    }
    // Every reason, Failed the last, has its case.
    for (int why = 0; why <= static_cast<int>(Why::Failed); ++why) {
        // Relies on the enumerators running from 0 to Failed without gaps. A reason put before
        // Failed without a row fails here; one put after it would not be looked at.
        EXPECT_EQ(met.count(static_cast<Why>(why)), 1u) << "no case of reason " << why;
    }
}

}  // namespace
