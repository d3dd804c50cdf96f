/*
 * Carries out the commands: each Run function gathers option fields into a Question, asks the
 * design library, and passes the outcome through Answered, which returns the answer or throws.
 * Warned then reports the answer's warnings before Print writes the result as a picture, JSON
 * lines or text. Errors leave as exceptions, so the steps after a refusal do not run.
 */
#include "cli/commands.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "design/pictures/picture.h"
#include "design/words/report.h"

namespace cli {
namespace {

// The picture written where --svg says. True when it went to the standard
// output, in the answer's place.
bool Drew(const std::optional<std::string>& target, const design::Picture& picture,
          const Console& console) {
    // The target must hold a value; Print tests that before calling.
    if (*target == "-") {
        Put(console, console.out, picture.svg);
        return true;
    }
    const auto fail = [&](int reason) {
        throw CalculationError("cannot write " + TerminalRenderer(console).Quote(*target) + ": " +
                               std::strerror(reason));
    };
    // Cleared first, so that a failed creation that sets no errno is reported as EIO and not with
    // the code of some earlier call.
    errno = 0;
    std::FILE* file = console.create(target->c_str());
    if (file == nullptr) {
        fail(errno != 0 ? errno : EIO);
    }
    const bool written =
        std::fwrite(picture.svg.data(), 1, picture.svg.size(), file) == picture.svg.size();
    // Saved before fclose, which may overwrite it.
    const int reason = errno;
    // fclose stands first in the condition so that the file is closed even after a short write.
    // Its result counts too, because buffered bytes may reach the disk, and fail, only here.
    if (std::fclose(file) != 0 || !written) {
        fail(reason != 0 ? reason : errno != 0 ? errno : EIO);
    }
    return false;
}

// The answer printed: its picture where --svg says, and its lines of text
// or one JSON object a line (none when the picture takes the output).
template <typename Answer, typename Draw>
void Print(const Answer& answer, const Question& question, const Console& console, Draw draw) {
    // The picture is drawn only when asked for. Written to a file, it leaves the standard output
    // free, so Drew returns false and the text or JSON still follows.
    if (question.svg && Drew(question.svg, draw(TerminalRenderer(console), answer), console)) {
        return;
    }
    if (question.json) {
        for (const design::Json& object : design::JsonLines(answer)) {
            PutLine(console, console.out, object.Dump());
        }
        return;
    }
    for (const std::string& line : design::TerminalLines(TerminalRenderer(console), answer)) {
        PutLine(console, console.out, line);
    }
}

// The engine's answer, its warnings said; or what it refused, said after
// the warnings it gave before, as a usage or a calculation error.
template <typename Answer, typename... Refused>
Answer Answered(std::variant<Answer, Refused...> outcome, const Question& question,
                const Console& console) {
    // The outcome is this function's own copy, so the answer can be moved out of it.
    if (auto* answer = std::get_if<Answer>(&outcome)) {
        return std::move(*answer);
    }
    std::visit(
        [&](const auto& refusal) {
            // std::visit instantiates this lambda for the Answer alternative as well, which need
            // not have the members of a refusal; the constexpr test discards the body for it.
            if constexpr (!std::is_same_v<std::decay_t<decltype(refusal)>, Answer>) {
                for (const design::Warning& warning : refusal.warnings) {
                    Warn(console, warning, question.names);
                }
                const std::string message =
                    design::TerminalRefused(TerminalRenderer(console), refusal, &question.names);
                if (refusal.Usage()) {
                    throw UsageError(message);
                }
                throw CalculationError(message);
            }
        },
        outcome);
    // Every refusal has thrown inside the visit and an answer has returned above, so control does
    // not normally get here; the throw also spares a return value.
    throw std::logic_error("an outcome of neither an answer nor a refusal");
}

template <typename Answer>
void Warned(const Answer& answer, const Question& question, const Console& console) {
    for (const design::Warning& warning : answer.warnings) {
        Warn(console, warning, question.names);
    }
}

// The fields of a command's options and of those it shares.
std::vector<FieldOption> Joined(std::vector<FieldOption> first,
                                const std::vector<FieldOption>& then) {
    // Order is kept: the callers pass the common fields first, so they precede the command's own.
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

}  // namespace

void RunFreq(const FreqOptions& freq, const CommonOptions& common, const Console& console) {
    const Question question = QuestionOf(Joined(common.Fields(), freq.Fields()), common.pushPull,
                                         common.json, common.svg);
    const auto answer = Answered(design::AskFrequency(question.asked), question, console);
    Warned(answer, question, console);
    Print(answer, question, console,
          [](const design::Renderer& r, const design::FrequencyAnswer& a) {
              return design::TimingDiagram(r, a);
          });
}

void RunSolve(const SolveOptions& solve, const CommonOptions& common, const Console& console) {
    const Question question = QuestionOf(Joined(common.Fields(), solve.Fields()), common.pushPull,
                                         common.json, common.svg);
    const auto answer = Answered(design::AskSolve(question.asked), question, console);
    // The answer to a solve is itself a variant, so a second visit picks the concrete type; the
    // generic lambdas let each one choose its own FrequencyChart overload.
    std::visit(
        [&](const auto& solved) {
            Warned(solved, question, console);
            Print(solved, question, console, [](const design::Renderer& r, const auto& a) {
                return design::FrequencyChart(r, a);
            });
        },
        answer);
}

void RunDeadTime(const DeadTimeOptions& deadtime, const Console& console) {
    // No CommonOptions here: the push-pull, JSON and SVG choices come from the command's own
    // options.
    const Question question =
        QuestionOf(deadtime.Fields(), deadtime.pushPull, deadtime.json, deadtime.svg);
    const auto asked = Answered(design::AskDeadTime(question.asked), question, console);
    Warned(asked, question, console);
    // The diagram needs only the inner answer, while the text and JSON are made from the whole of
    // it.
    Print(asked, question, console, [](const design::Renderer& r, const design::DeadTimeAsked& a) {
        return design::TimingDiagram(r, a.answer);
    });
}

}  // namespace cli
