/*
 * Leaves the page as it is, for a module without pictures.
 */
#include "web/binding/chart.h"

namespace web {

void AddChart(design::Json&, const design::Renderer&, const design::SolveAnswer&) {}

}  // namespace web
