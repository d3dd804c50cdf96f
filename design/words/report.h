// Whole answers as each face lays them out, in a style's words
// (design/words/render.h): lines for a terminal, JSON objects for scripts, and the
// blocks of a page (sentences, a table, warnings and what a screen reader
// says). tl494-calc prints the first two; the page shows the third as it
// comes.
//
//   TerminalLines(Renderer({}), answer of freq 4k7 10n) ->
//     "RT = 4.7 kΩ, CT = 10 nF, constant 1.1"
//     "f = 23404.2553191489 Hz (23.4043 kHz)"
//     "period = 42.7273 µs"
#pragma once

#include <string>
#include <vector>

#include "design/questions/answer.h"
#include "design/questions/ask.h"
#include "design/text/json.h"
#include "design/words/render.h"

namespace design {

std::vector<std::string> TerminalLines(const Renderer& renderer, const FrequencyAnswer& answer);
// A refusal as a command line says it: what a command is missing in its own
// terms, the rest as Renderer::Refused says it.
std::string TerminalRefused(const Renderer& renderer, const Refusal& refusal,
                            const FieldNames* names);
std::string TerminalRefused(const Renderer& renderer, const DeadTimeQuestionRefused& refused,
                            const FieldNames* names);
std::string TerminalRefused(const Renderer& renderer, const DeadTimeRefused& refused,
                            const FieldNames* names);
std::vector<std::string> TerminalLines(const Renderer& renderer, const PartAnswer& answer);
std::vector<std::string> TerminalLines(const Renderer& renderer, const PairsAnswer& answer);

// One object per result, as tl494-calc --json writes them: a figure a double
// cannot hold is null, with its text beside it as NAME_text.
std::vector<Json> JsonLines(const FrequencyAnswer& answer);
std::vector<Json> JsonLines(const PartAnswer& answer);
std::vector<Json> JsonLines(const PairsAnswer& answer);

// A dead-time answer to its question (design/questions/ask.h); and what a
// refusal of one says.
std::vector<std::string> TerminalLines(const Renderer& renderer, const DeadTimeAsked& asked);
std::vector<Json> JsonLines(const DeadTimeAsked& asked);
std::string DeadTimeRefusalMessage(const Renderer& renderer, const DeadTimeRefusal& refusal,
                                   const DeadTimeQuestion& question);

// An answer as a page shows it.
struct PageCell {
    std::string text;
    std::string note;  // a line under it, or none
};
struct PageRow {
    std::vector<PageCell> cells;  // the first is the row's head
    std::string also;             // a row of its own under it, or none
};
struct Page {
    std::vector<std::string> lines;
    std::string caption;
    std::vector<std::string> head;
    std::vector<PageRow> rows;
    std::vector<std::string> warnings;
    std::string summary;  // the whole answer in a sentence, for the status line
};
Page PageOf(const Renderer& renderer, const PartAnswer& answer);
Page PageOf(const Renderer& renderer, const PairsAnswer& answer);
// The dead time's sentences, its dividers as the table, its warnings.
Page PageOf(const Renderer& renderer, const DeadTimeAsked& asked);
// {"lines", "caption", "head", "rows": [{"cells": [{"text", "note"?}], "also"?}],
//  "warnings", "summary"}
Json ToJson(const Page& page);

}  // namespace design
