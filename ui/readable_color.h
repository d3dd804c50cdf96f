#pragma once

#include <QColor>

// The WCAG contrast ratio of two colours, from 1 (the same) to 21 (black on
// white).
double ContrastRatio(const QColor& a, const QColor& b);

// A fixed text colour of the layout as it is shown on `background`: the colour
// itself where it is readable there (a contrast of at least 4.5 : 1, as on
// the usual light window background); otherwise the nearest shade of the same
// hue, lighter on a dark background and darker on a light one, that is.
QColor ReadableOn(const QColor& color, const QColor& background);
