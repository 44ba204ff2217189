/*
 * Measures how well a colour stands out from its background and picks a text colour that meets a
 * required contrast. A candidate is first blended over the background, then both luminances are
 * compared as a ratio; the picker tries its candidates in order by that ratio, and the widget
 * function writes the winner into the palette.
 */
#include "ui/common/ReadableColours.h"

#include <QPalette>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace lexiquant {

namespace {

/// A colour's relative luminance: its sRGB channels made linear and weighted as the eye sees.
double Luminance(const QColor& colour) {
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) +
           0.0722 * linear(rgb.blueF());
}

} // namespace

double ContrastRatio(const QColor& colour, const QColor& background) {
    const QColor under = background.toRgb();
    const QColor over = colour.toRgb();
    const double alpha = over.alphaF();
    // Weighs each channel by the opacity: black at alpha 0.5 over white gives 0 * 0.5 + 1 * 0.5 =
    // 0.5, a mid grey.
    const auto blend = [alpha](double top, double bottom) {
        return top * alpha + bottom * (1 - alpha);
    };
    const QColor drawn =
        QColor::fromRgbF(blend(over.redF(), under.redF()), blend(over.greenF(), under.greenF()),
                         blend(over.blueF(), under.blueF()));
    const double la = Luminance(drawn);
    const double lb = Luminance(under);
    // The lighter luminance goes on top, so the ratio is at least 1 whichever colour is darker;
    // the 0.05 also keeps the divisor above zero. Black on white gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableColour(const QColor& own, const QColor& background, const QColor& fallback,
                      double least) {
    if (ContrastRatio(own, background) >= least)
        return own;
    if (ContrastRatio(fallback, background) >= least)
        return fallback;
    // This last choice is not tested against the least contrast; a tie goes to black.
    const QColor black(Qt::black), white(Qt::white);
    return ContrastRatio(black, background) >= ContrastRatio(white, background) ? black : white;
}

void SetReadableTextColour(QWidget* widget, const QColor& own, const QColor& background) {
    QPalette palette = widget->palette();
    // The fallback is read from the palette before both roles are overwritten below.
    const QColor colour = ReadableColour(own, background, palette.color(widget->foregroundRole()));
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::ButtonText, colour);
    widget->setPalette(palette);
}

} // namespace lexiquant
