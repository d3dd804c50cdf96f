// The browser edition's exports, built natively, when memory runs out: an
// allocation made to fail at point after point of an export's work. The
// export answers kFailed (its message, or for the designer JSON naming the
// memory; nothing at all when even that finds none) and never throws; the
// next call answers as if nothing had happened.
#include <nlohmann/json.hpp>

#include <cctype>
#include <cstdlib>
#include <functional>
#include <new>
#include <string>
#include <string_view>
#include <utility>

#include <gtest/gtest.h>

#include "web/binding/answer.h"
#include "web/binding/exports.h"

namespace {

// Allocations left before the first that fails (none armed below 0); once
// one has failed, whether the rest fail too.
long gAllowed = -1;
bool gKeepFailing = false;
bool gFailed = false;

}  // namespace

void* operator new(std::size_t size) {
    if (gAllowed == 0 || (gFailed && gKeepFailing)) {
        gAllowed = -1;
        gFailed = true;
        throw std::bad_alloc();
    }
    if (gAllowed > 0) {
        --gAllowed;
    }
    if (void* block = std::malloc(size == 0 ? 1 : size)) {
        return block;
    }
    throw std::bad_alloc();
}
// GCC pairs the free() here with the operator new it sees inlined at a call
// and takes the pair for a mismatch; these two are that new's own partners.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
// The nothrow form (std::stable_sort's buffer, say) is one whose caller does
// without what it asked for: it is not a failure the answer must report, so
// none is injected there; it only comes from the same heap as the rest.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return std::malloc(size == 0 ? 1 : size);
}
void operator delete(void* block, const std::nothrow_t&) noexcept { std::free(block); }
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

namespace {

std::string Answer() { return {tl494_answer_text(), tl494_answer_size()}; }

// An export of a request, asked `request`.
int Ask(int (*exported)(const char*, std::size_t), std::string_view request) {
    return exported(request.data(), request.size());
}

struct Call {
    const char* name;
    std::function<int()> run;
    bool json;  // the designer's: a JSON answer
};

const Call kCalls[] = {
    {"a result", [] { return tl494_calculate("4.7", 3, "10", 2, 1, '.'); }, false},
    {"an invalid number", [] { return tl494_calculate("4,7", 3, "x", 1, 1, '.'); }, false},
    // The page's questions, in Russian with a comma or in English.
    {"RT for a CT",
     [] { return Ask(tl494_design, "frequency=20k&ct=1n&rtSeries=E24&language=ru&separator=%2C"); },
     true},
    {"CT for an RT, push-pull, in English",
     [] { return Ask(tl494_design, "frequency=10k&rt=12k&ctSeries=E24&pushPull=1&language=en"); },
     true},
    {"no value",
     [] {
         return Ask(tl494_design, "frequency=20k&ct=4x7&rtSeries=E24&language=ru&separator=%2C");
     },
     true},
    {"pairs",
     [] { return Ask(tl494_design, "frequency=20k&rtSeries=E6&ctSeries=E6&count=2&language=ru"); },
     true},
    {"DTC and the dividers for a duty, with a soft start",
     [] {
         return Ask(tl494_deadtime,
                    "duty=45&frequency=20k&softStart=50m&pushPull=1&language=ru&separator=%2C");
     },
     true},
    {"the calculator's timing diagram",
     [] { return tl494_calculator_timing("4.7", 3, "10", 2, 1, ',', 1); }, true},
    {"an error box's text",
     [] { return tl494_error_display(u"'4\u202E7' is not a number", 21, 1, 3); }, true},
};

class OutOfMemory : public ::testing::TestWithParam<Call> {};

TEST_P(OutOfMemory, IsAnsweredAtEveryAllocation) {
    const Call& call = GetParam();
    const int status = call.run();
    const std::string answer = Answer();
    ASSERT_NE(status, web::kFailed) << answer;
    for (const bool keepFailing : {false, true}) {
        bool reached = true;
        // Every one of the first allocations, then ever further apart, so
        // that an answer of many allocations stays quick to go through.
        for (long allowed = 0; reached; allowed += allowed < 64 ? 1 : allowed / 16) {
            gAllowed = allowed;
            gKeepFailing = keepFailing;
            gFailed = false;
            const int failed = call.run();
            reached = gFailed;
            gAllowed = -1;
            gKeepFailing = false;
            gFailed = false;
            const std::string said = Answer();
            if (!reached) {
                EXPECT_EQ(failed, status) << "after " << allowed << " allocations";
                break;
            }
            EXPECT_EQ(failed, web::kFailed) << "allocation " << allowed;
            if (keepFailing) {
                EXPECT_EQ(said, "") << "allocation " << allowed;
            } else if (call.json) {
                const auto parsed = nlohmann::json::parse(said, nullptr, false);
                EXPECT_EQ(parsed.value("reason", ""), "memory") << said;
            } else {
                EXPECT_EQ(said, "The calculation failed: out of memory.");
            }
            // And then as if nothing had happened.
            EXPECT_EQ(call.run(), status);
            EXPECT_EQ(Answer(), answer);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Exports, OutOfMemory, ::testing::ValuesIn(kCalls),
                         [](const ::testing::TestParamInfo<Call>& row) {
                             std::string name;
                             for (const char c : std::string(row.param.name)) {
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             }
                             return name;
                         });

}  // namespace
