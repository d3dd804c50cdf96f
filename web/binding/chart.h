// The designer's chart beside its answer: drawn by the whole engine, left to
// it by the page's first module, which links no pictures (chart.cpp and
// chart_none.cpp, one in each).
#pragma once

#include "design/questions/ask.h"
#include "design/text/json.h"
#include "design/words/render.h"

namespace web {

// Adds "picture" ({"svg", "said"}) to the page of `answer`, where the
// module draws.
void AddChart(design::Json& page, const design::Renderer& renderer,
              const design::SolveAnswer& answer);

}  // namespace web
