// How the browser edition's exports answer the page. Every export returns a
// status and leaves one UTF-8 text, the answer, readable through the
// tl494_answer_* exports until the next call: a result, a message, or for a
// structured answer a text the page parses. A message that quotes the user's
// own text says where the quote lies, so that the page can show it apart.
//
// Inputs come as (pointer, size) pairs in memory the page takes with the
// exported malloc and gives back with free: any bytes, a NUL included.
#pragma once

#include <cstddef>
#include <string>

namespace web {

// The statuses, each with the name the page's scripts know it by (the build
// writes them into the page's engine_facts.js):
//   ok              the answer
//   invalidNumber, divisionByZero, overflow
//                   1 to 3: the calculation's errors, 1 + calc::CalcErrorKind
//   notNotation     a text that is no value of its field
//   cannotCalculate a value or result the calculation cannot take, or a
//                   question the TL494 cannot answer
//   failed          the export could not answer: no memory left, or a fault
//                   of its own; the answer is a message for the calculation's
//                   export, and {"reason": "memory" or "internal", "message"}
//                   for the others
//   badCall         the page called an export with arguments outside its
//                   contract
#define TL494_WEB_STATUSES(X)               \
    X(kOk, ok, 0)                           \
    X(kInvalidNumber, invalidNumber, 1)     \
    X(kDivisionByZero, divisionByZero, 2)   \
    X(kOverflow, overflow, 3)               \
    X(kNotNotation, notNotation, 4)         \
    X(kCannotCalculate, cannotCalculate, 5) \
    X(kFailed, failed, 6)                   \
    X(kBadCall, badCall, 64)

#define TL494_WEB_STATUS_ENUMERATOR(name, script, value) name = value,
enum Status : int { TL494_WEB_STATUSES(TL494_WEB_STATUS_ENUMERATOR) };
#undef TL494_WEB_STATUS_ENUMERATOR

// Makes `text` the answer, quoting `quoteSize` bytes from `quoteAt`, and
// returns `status`.
int Answer(int status, std::string text, std::size_t quoteAt = 0, std::size_t quoteSize = 0);

// How an export's answer is written: a plain text, or JSON.
enum class Form { Text, Json };

// Makes the answer kFailed for the exception in flight (call it in a catch
// block), in Russian or English, and returns kFailed. Never throws: when
// even the message finds no memory, the answer is empty and the status says
// it all.
int Failed(Form form, bool russian) noexcept;

// `body()`, an export's work, with whatever it throws answered by Failed:
// nothing crosses into the page but a status and its answer.
template <typename Body>
int Guarded(Form form, bool russian, Body body) noexcept {
    try {
        return body();
    } catch (...) {
        return Failed(form, russian);
    }
}

}  // namespace web

extern "C" {
const char* tl494_answer_text();
std::size_t tl494_answer_size();
std::size_t tl494_answer_quote_at();
std::size_t tl494_answer_quote_size();
}
