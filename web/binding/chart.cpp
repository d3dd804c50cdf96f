/*
 * Draws the frequency chart of whichever solution the answer holds, and puts it into the page's
 * JSON as "picture".
 */
#include <variant>

#include "design/pictures/picture.h"
#include "web/binding/chart.h"

namespace web {

void AddChart(design::Json& page, const design::Renderer& renderer,
              const design::SolveAnswer& answer) {
    std::visit(
        [&](const auto& solved) {
            page.Set("picture", design::ToJson(design::FrequencyChart(renderer, solved)));
        },
        answer);
}

}  // namespace web
