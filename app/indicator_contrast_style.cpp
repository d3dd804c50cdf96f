#include "app/indicator_contrast_style.h"

#include <QStyleOption>

#include "app/readable_color.h"

namespace app {

IndicatorContrastStyle::IndicatorContrastStyle(QStyle* base) : QProxyStyle(base) {}

void IndicatorContrastStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                           QPainter* painter, const QWidget* widget) const {
    const QColor background = option->palette.color(QPalette::Window);
    if (element != PE_IndicatorRadioButton || !IsDark(background)) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // The classic circle reads only its rectangle, state and palette.
    QStyleOption outlined(*option);
    const QColor ring =
        ReadableOn(option->palette.color(QPalette::Dark), background, kIndicatorContrast);
    for (const QPalette::ColorRole edge :
         {QPalette::Light, QPalette::Midlight, QPalette::Dark, QPalette::Shadow}) {
        outlined.palette.setColor(edge, ring);
    }
    QProxyStyle::drawPrimitive(element, &outlined, painter, widget);
}

}  // namespace app
