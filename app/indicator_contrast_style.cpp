#include "app/indicator_contrast_style.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyleOption>

#include "app/readable_color.h"

namespace app {
namespace {

// The classic circle's proportions: the outer radius from the indicator's
// size, the inside at 0.85² of it (the classic style's two edge rings being
// 0.15 of a radius each), the mark half the inside.
constexpr qreal kInsideRadius = 0.85 * 0.85;
constexpr qreal kMarkRadius = kInsideRadius * 0.5;

// The circle as one ring, with no seam between its halves. Its colour has the
// contrast of text with the background, so that its anti-aliased edges, a
// ring not two pixels deep, still stand out at kIndicatorContrast.
void DrawRing(const QStyleOption& option, const QColor& ring, QPainter* painter) {
    const QRect r = option.rect;
    const QPointF centre = QPointF(r.center()) + QPointF(1, 1);
    const qreal radius = (r.width() + (r.width() + 1) % 2) / 2.0 - 1;
    const bool pressedOrDisabled = option.state.testFlag(QStyle::State_Sunken) ||
                                   !option.state.testFlag(QStyle::State_Enabled);
    const QColor inside =
        option.palette.color(pressedOrDisabled ? QPalette::Button : QPalette::Base);

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(Qt::NoPen);
    painter->setBrush(ring);
    painter->drawEllipse(centre, radius, radius);
    painter->setBrush(inside);
    painter->drawEllipse(centre, radius * kInsideRadius, radius * kInsideRadius);
    if (option.state.testFlag(QStyle::State_On)) {
        painter->setBrush(option.palette.text());
        painter->drawEllipse(centre, radius * kMarkRadius, radius * kMarkRadius);
    }
    painter->restore();
}

}  // namespace

IndicatorContrastStyle::IndicatorContrastStyle(QStyle* base) : QProxyStyle(base) {}

void IndicatorContrastStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                           QPainter* painter, const QWidget* widget) const {
    const QColor background = option->palette.color(QPalette::Window);
    if (element != PE_IndicatorRadioButton || !IsDark(background)) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    DrawRing(*option, ReadableOn(option->palette.color(QPalette::Dark), background, kTextContrast),
             painter);
}

}  // namespace app
