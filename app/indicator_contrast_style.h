#pragma once

#include <QProxyStyle>

namespace app {

// The application's style on top of `base`: on a dark colour scheme, the
// circle of a radio button is drawn in one colour, the shade of the style's
// dark edge colour that stands out from the window's background at
// kIndicatorContrast (3 : 1) at least. The classic style draws the circle's
// two halves in the scheme's light and dark edge colours, both of which lie
// close to a dark background, so the circle of an unchecked button all but
// vanishes. On a light scheme it draws as `base` does.
class IndicatorContrastStyle : public QProxyStyle {
public:
    explicit IndicatorContrastStyle(QStyle* base);

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
};

}  // namespace app
