// The page's requests as the binding reads them: each name once and known,
// the page's own names with their values, escapes undone; a request that
// breaks the form is a bad call, and what the engine refuses comes back
// with the field it is about and a status that tells a text that is no
// value from what cannot be answered.
#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "web/binding/answer.h"
#include "web/binding/exports.h"

namespace {

// Runs a table of request strings through the binding's exported functions and checks the status
// and the answer of each. A row's function gets the request as pointer and length, returns a
// status, and leaves its answer to be fetched through tl494_answer_text and tl494_answer_size. The
// status then decides what is compared: nothing more for kBadCall, the first of the answer's lines
// for kOk, the field and the message for a refusal. A new case needs only a new row.
struct Row {
    const char* name;
    int (*exported)(const char*, std::size_t);
    // Kept as std::string because some rows build their request by concatenation.
    std::string request;
    int status;
    // Compared in a refusal even when left empty: the answer must then carry an empty field, as
    // when CT comes out too large and no single input is to blame.
    std::string field = {};    // of a refusal
    // Looked for as a substring; left empty, it leaves the text unchecked.
    std::string message = {};  // in a refusal's message, or in the answer's first line
};
// Makes GoogleTest print a failing case by its name rather than as the raw bytes of the struct.
void PrintTo(const Row& row, std::ostream* os) { *os << row.name; }

// The two length rows fix how the limit of 64 is counted: 65 digits are refused, while 60 digits
// and three Cyrillic letters pass, being 63 characters although 66 bytes once the escapes are
// undone.
const Row kRows[] = {
    // The form, as URLSearchParams writes it.
    {"RT for a CT, in Russian with a comma", tl494_design,
     "frequency=20k&ct=1n&rtSeries=E24&language=ru&separator=%2C", web::kOk, "", "20 кГц"},
    {"escapes and a plus undone", tl494_design,
     "frequency=%2020%D0%BA%D0%93%D1%86+&ct=1n&language=ru", web::kOk, "", "20 кГц"},
    {"English by default", tl494_design, "frequency=20k&ct=1n", web::kOk, "", "20 kHz"},
    {"pairs", tl494_design, "frequency=20k&rtSeries=E96&ctSeries=E6&count=3", web::kOk},
    {"push-pull", tl494_deadtime, "duty=45&frequency=20k&pushPull=1", web::kOk},
    {"an empty request asks nothing", tl494_design, "", web::kCannotCalculate, "frequency"},
    // What breaks the form.
    {"an unknown name", tl494_design, "frequency=20k&given=1n", web::kBadCall},
    {"a name twice", tl494_design, "frequency=20k&frequency=20k", web::kBadCall},
    {"the language twice", tl494_design, "frequency=20k&language=ru&language=ru", web::kBadCall},
    {"a language of none", tl494_design, "frequency=20k&language=de", web::kBadCall},
    {"a separator of two", tl494_design, "frequency=20k&separator=%2C%2C", web::kBadCall},
    {"a separator beyond ASCII", tl494_design, "frequency=20k&separator=%C3%A9", web::kBadCall},
    {"push-pull of another value", tl494_design, "frequency=20k&pushPull=true", web::kBadCall},
    {"a broken escape", tl494_design, "frequency=20k%2", web::kBadCall},
    {"an escape of no digits", tl494_design, "frequency=%zz", web::kBadCall},
    {"an empty pair", tl494_design, "frequency=20k&&ct=1n", web::kBadCall},
    // Refusals.
    {"no value", tl494_design, "frequency=20k&ct=4x7", web::kNotNotation, "ct", "CT: "},
    {"an empty field", tl494_design, "frequency=&ct=1n&language=ru", web::kNotNotation, "frequency",
     "Частота: введите значение."},
    {"longer than the limit", tl494_design, "frequency=" + std::string(65, '1') + "&ct=1n",
     web::kNotNotation, "frequency", "longer than 64 characters"},
    {"characters, not bytes, counted", tl494_design,
     "frequency=" + std::string(60, '1') + "%D0%BA%D0%93%D1%86&ct=1n&language=ru", web::kOk},
    {"a series of none", tl494_design, "frequency=20k&ct=1n&rtSeries=E7", web::kNotNotation,
     "rtSeries", "is not one of E6, E12, E24, E48, E96 and E192"},
    {"zero", tl494_design, "frequency=0&ct=1n", web::kCannotCalculate, "frequency"},
    {"a part beyond", tl494_design, "frequency=1e-300&rt=1e-300", web::kCannotCalculate, "",
     "CT for Frequency '\u20681e-300\u2069' with RT '\u20681e-300\u2069' is too large"},
    {"a duty over 100 %", tl494_deadtime, "duty=101", web::kNotNotation, "duty", "Max duty: "},
    {"a duty the TL494 cannot give", tl494_deadtime, "duty=97", web::kCannotCalculate, "duty"},
    {"a dead time without the frequency", tl494_deadtime, "deadTime=1u", web::kCannotCalculate,
     "frequency", "A dead time needs the frequency"},
    {"a soft start without a divider", tl494_deadtime, "dtc=0.5&css=1u", web::kCannotCalculate, "",
     "A soft start needs the divider"},
    {"RT without CT", tl494_deadtime, "dtc=0.5&rt=10k", web::kCannotCalculate, "rt"},
};

class Request : public ::testing::TestWithParam<Row> {};

// Reads the answer straight after the call, then checks from the status inwards, so that JSON is
// parsed only where a row expects it.
TEST_P(Request, IsReadAndAnswered) {
    const Row& row = GetParam();
    const int status = row.exported(row.request.data(), row.request.size());
    const std::string answer(tl494_answer_text(), tl494_answer_size());
    // Fatal, because the branches below pick the answer's expected shape by this status.
    ASSERT_EQ(status, row.status) << answer;
    if (status == web::kBadCall) {
        // A bad call is judged by its status alone; its answer is not parsed.
        return;
    }
    const auto parsed = nlohmann::json::parse(answer);
    if (status == web::kOk) {
        ASSERT_TRUE(parsed["lines"].is_array()) << answer;
        if (!row.message.empty()) {
            EXPECT_NE(parsed["lines"][0].get<std::string>().find(row.message), std::string::npos)
                << answer;
        }
        return;
    }
    // The parsed value is const, and its operator[] needs the key to exist, so a refusal has to
    // carry both "field" and "message".
    EXPECT_EQ(parsed["field"], row.field) << answer;
    EXPECT_NE(parsed["message"].get<std::string>().find(row.message), std::string::npos) << answer;
}

INSTANTIATE_TEST_SUITE_P(Requests, Request, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& row) {
                             std::string name;
                             for (const char c : std::string(row.param.name)) {
                                 // GoogleTest takes only letters, digits and underscores in a case
                                 // name, so "push-pull" becomes "push_pull". Two row names that
                                 // differ only in punctuation would collide. The cast keeps a
                                 // negative char out of isalnum, where it is undefined.
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             }
                             return name;
                         });

}  // namespace
