#include "app/readable_color.h"

#include <algorithm>
#include <cmath>

namespace app {
namespace {

double Linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double RelativeLuminance(const QColor& color) {
    const QColor rgb = color.toRgb();
    return 0.2126 * Linear(rgb.redF()) + 0.7152 * Linear(rgb.greenF()) +
           0.0722 * Linear(rgb.blueF());
}

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool IsDark(const QColor& background) {
    // The luminance that contrasts equally with black and white, and the
    // channel value whose linear value it is: 1.055 × 0.18^(1 / 2.4) − 0.055.
    constexpr double kDarkLuminance = 0.18;
    constexpr double kDarkChannel = 0.46135612950044164;
    // The luminance is a weighted mean of the channels' linear values, each
    // rising with its channel, so a colour whose channels all lie on one side
    // of kDarkChannel is on that side of kDarkLuminance. Only the colours
    // between need std::pow: its first call maps libm's power code and
    // tables, which at the calculator's first paint on a light scheme (its
    // radio buttons asking whether the window is dark) were some 240 KiB of
    // its resident memory, for nothing.
    const QColor rgb = background.toRgb();
    const auto [lowest, highest] = std::minmax({rgb.redF(), rgb.greenF(), rgb.blueF()});
    if (lowest >= kDarkChannel) {
        return false;
    }
    if (highest < kDarkChannel) {
        return true;
    }
    return RelativeLuminance(rgb) < kDarkLuminance;
}

QColor ReadableOn(const QColor& color, const QColor& background, double minimum) {
    if (ContrastRatio(color, background) >= minimum) {
        return color;
    }
    // Step the lightness (HSL, hue and saturation kept) away from the
    // background, a little at a time, so the shade is the nearest that reads.
    const bool lighter = IsDark(background);
    const QColor hsl = color.toHsl();
    QColor shade = color;
    for (int lightness = hsl.lightness(); lightness >= 0 && lightness <= 255;
         lightness += lighter ? 1 : -1) {
        shade = QColor::fromHsl(hsl.hslHue(), hsl.hslSaturation(), lightness, hsl.alpha());
        if (ContrastRatio(shade, background) >= minimum) {
            return shade;
        }
    }
    return lighter ? QColor(Qt::white) : QColor(Qt::black);
}

}  // namespace app
