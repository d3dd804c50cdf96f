#pragma once

#include <QColor>

namespace app {

// The WCAG contrast ratio of two colours, from 1 (the same) to 21 (black on
// white).
double ContrastRatio(const QColor& a, const QColor& b);

// The least contrasts WCAG 2 asks for: of normal text with its background,
// and of the parts of a control that show what it is and its state (the
// circle of a radio button, its mark) with what is next to them.
inline constexpr double kTextContrast = 4.5;
inline constexpr double kIndicatorContrast = 3.0;

// Whether `background` is dark, darker than about mid-grey: lighter shades
// stand out on it, darker ones on a light background.
bool IsDark(const QColor& background);

// A fixed colour of the layout as it is shown on `background`: the colour
// itself where it has at least the contrast `minimum` there (as the layout's
// text colours do on the usual light window background); otherwise the
// nearest shade of the same hue that has, lighter on a dark background and
// darker on a light one.
QColor ReadableOn(const QColor& color, const QColor& background, double minimum = kTextContrast);

}  // namespace app
