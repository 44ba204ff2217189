/*
 * Works out where the legend, words, bars and values stand, and paints them. The layout's
 * constructor measures once: the legend's height gives the top of the bars, the widest texts give
 * the columns, and the range of Log Ratios gives the scale and the zero line. The rectangle
 * methods derive from those figures without checking their index. DrawKeywordBars needs the same
 * bars the layout was built from, and a painter with the same font, or texts and places would not
 * match.
 */
#include "ui/compare/KeywordChartDrawing.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPalette>

#include <algorithm>
#include <cmath>

#include "output/by_text_output.h"

namespace {

constexpr double kLabelShare = 0.35; ///< of the width, at most, for the words
constexpr double kGap = 8;           ///< between a word and the plot, a bar and its value
constexpr double kBarShare = 0.7;    ///< of a slot's height, for its bar
constexpr double kSwatch = 10;       ///< the side of a legend's colour square

/// The legend's captions of the positive keywords' colour and the negative ones'.
QString PositiveLegend() {
    return QCoreApplication::translate("KeywordChart", "more frequent in the target");
}

QString NegativeLegend() {
    return QCoreApplication::translate("KeywordChart", "less frequent in the target");
}

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

/// The width of the legend on one line: each item's square and caption, and the gap between.
double LegendWidth(const QFontMetricsF& metrics) {
    // With captions of 160 and 150 pixels this is 2 * 14 + 310 + 24 = 362. legendItem uses the
    // same distances, so a change to one must be made in both.
    return 2 * (kSwatch + kGap / 2) + metrics.horizontalAdvance(PositiveLegend()) +
           metrics.horizontalAdvance(NegativeLegend()) + 3 * kGap;
}

/// The legend's lines, and the room under them before the bars.
double LegendHeight(const QFontMetricsF& metrics, double width) {
    const int lines = LegendWidth(metrics) > width ? 2 : 1;
    // The added line is the room before the bars: at a text height of 16, a legend on two lines
    // takes 48 pixels.
    return std::ceil(metrics.height() * (lines + 1));
}

QColor Between(const QColor& a, const QColor& b) {
    // Two parts of `a` to one of `b`: channels of 0.9 and 0.3 give 0.7.
    return QColor::fromRgbF((a.redF() * 2 + b.redF()) / 3, (a.greenF() * 2 + b.greenF()) / 3,
                            (a.blueF() * 2 + b.blueF()) / 3);
}

} // namespace

KeywordColours KeywordColours::OfPalette(const QPalette& palette) {
    KeywordColours colours{ChartColours::OfPalette(palette), {}, {}};
    // A warm red beside the highlight's colour, lighter on a dark background.
    const bool dark = colours.chart.background.lightnessF() < 0.5;
    colours.negativeBar = dark ? QColor(0xe0, 0x70, 0x60) : QColor(0xb8, 0x3a, 0x2e);
    // The mark moves the colour towards the text's, away from the background on dark and light
    // themes alike.
    colours.hotNegativeBar = Between(colours.negativeBar, colours.chart.text);
    return colours;
}

KeywordColours KeywordColours::Light() {
    return KeywordColours{ChartColours::Light(), QColor(0xb8, 0x3a, 0x2e),
                          QColor(0x7a, 0x24, 0x1c)};
}

double KeywordBarLayout::MinimumSlot(const QFont& font) {
    return BarLayout::MinimumSlot(font);
}

double KeywordBarLayout::NeededHeight(std::size_t bars, const QFont& font, double width) {
    // The width matters only through the legend, which may need a second line.
    return LegendHeight(QFontMetricsF(font), width) + static_cast<double>(bars) * MinimumSlot(font);
}

// The vector is kept by reference: it must outlive the layout and stay unchanged meanwhile.
KeywordBarLayout::KeywordBarLayout(const std::vector<KeywordBar>& bars, const QFont& font,
                                   const QRectF& area, double slot)
    : bars_(bars), font_(font), area_(area) {
    const QFontMetricsF metrics(font);
    legendOnTwoLines_ = LegendWidth(metrics) > area.width();
    barsTop_ = area.top() + LegendHeight(metrics, area.width());
    // Slot height, column widths and scale stay 0 for an empty list, and the division by the
    // number of bars is never reached.
    if (bars.empty())
        return;
    const double room = std::max(0.0, area.bottom() - barsTop_);
    // If the limits were 18 and 40, 10 bars in 300 pixels would get 30 each. 40 bars would get 18
    // instead of 7.5 and run past the bottom of the area. A slot given by the caller is not
    // limited.
    slot_ = slot > 0 ? slot
                     : std::clamp(room / static_cast<double>(bars.size()), MinimumSlot(font),
                                  BarLayout::MaximumSlot(font));
    // Both ends start at 0, so the zero line is in the plot even when all bars lie on one side.
    double greatest = 0; // the longest bar to the right, in Log Ratio
    double least = 0;    // and to the left
    for (const KeywordBar& bar : bars) {
        labelWidth_ = std::max(labelWidth_, metrics.horizontalAdvance(Text(bar.word)));
        valueWidth_ = std::max(valueWidth_, metrics.horizontalAdvance(Text(bar.logRatioText)));
        greatest = std::max(greatest, bar.logRatio);
        least = std::min(least, bar.logRatio);
    }
    // In an area 400 pixels wide the words get at most 140; longer ones are shortened when drawn.
    labelWidth_ = std::ceil(std::min(labelWidth_, area.width() * kLabelShare));
    valueWidth_ = std::ceil(valueWidth_);
    // Each side of the zero line keeps room for the values written beyond its bars' ends.
    const double plotLeft = area.left() + labelWidth_ + kGap;
    const double leftRoom = least < 0 ? valueWidth_ + kGap : 0;
    const double rightRoom = greatest > 0 ? valueWidth_ + kGap : 0;
    const double span = greatest - least;
    // At least one pixel, so that the scale does not turn negative in a very narrow area.
    const double width = std::max(1.0, area.right() - plotLeft - leftRoom - rightRoom);
    // Log Ratios from -2 to 6 span 8, so 400 pixels give 50 per unit and the zero line stands 100
    // pixels into the plot. If all are 0, the scale is 0 and the line stands in the middle.
    scale_ = span > 0 ? width / span : 0;
    zeroX_ = std::round(plotLeft + leftRoom + (span > 0 ? -least * scale_ : width / 2));
}

QPointF KeywordBarLayout::legendItem(std::size_t item) const {
    const QFontMetricsF metrics(font_);
    const double middle = area_.top() + metrics.height() / 2;
    if (item == 0)
        return QPointF(area_.left(), middle);
    if (legendOnTwoLines_)
        return QPointF(area_.left(), middle + metrics.height());
    return QPointF(area_.left() + kSwatch + kGap / 2 + metrics.horizontalAdvance(PositiveLegend()) +
                       3 * kGap,
                   middle);
}

QRectF KeywordBarLayout::slot(std::size_t i) const {
    return QRectF(area_.left(), barsTop_ + slot_ * static_cast<double>(i), area_.width(), slot_);
}

double KeywordBarLayout::barsBottom() const {
    return barsTop_ + slot_ * static_cast<double>(bars_.size());
}

QRectF KeywordBarLayout::labelRect(std::size_t i) const {
    const QRectF band = slot(i);
    return QRectF(band.left(), band.top(), labelWidth_, band.height());
}

QRectF KeywordBarLayout::barRect(std::size_t i) const {
    const QRectF band = slot(i);
    // A Log Ratio at or near 0 still gets a bar of 2 pixels. At 50 pixels per unit, -2.5 gives 125
    // pixels to the left of the zero line.
    const double length = std::max(2.0, std::round(std::abs(bars_[i].logRatio) * scale_));
    // A slot of 30 pixels gives a bar of 21, set 5 below the slot's top.
    const double thickness = std::round(band.height() * kBarShare);
    const double top = band.top() + std::round((band.height() - thickness) / 2);
    return bars_[i].logRatio < 0 ? QRectF(zeroX_ - length, top, length, thickness)
                                 : QRectF(zeroX_, top, length, thickness);
}

QRectF KeywordBarLayout::valueRect(std::size_t i) const {
    const QRectF bar = barRect(i);
    const QRectF band = slot(i);
    // The value stands beyond the bar's outer end, in the room the constructor kept on that side.
    // It takes the slot's full height, so it lines up with the word.
    return bars_[i].logRatio < 0
               ? QRectF(bar.left() - kGap - valueWidth_, band.top(), valueWidth_, band.height())
               : QRectF(bar.right() + kGap, band.top(), valueWidth_ + 1, band.height());
}

std::ptrdiff_t KeywordBarLayout::barAt(double y) const {
    // Keeps out the slot height of 0 that an empty layout has, and a negative quotient, which must
    // not be cast to an unsigned type.
    if (bars_.empty() || y < barsTop_)
        return -1;
    // With the bars starting at 58 and slots of 30, y = 130 gives 72 / 30 = 2.4, which is bar 2.
    const auto i = static_cast<std::size_t>((y - barsTop_) / slot_);
    return i < bars_.size() ? static_cast<std::ptrdiff_t>(i) : -1;
}

bool KeywordBarLayout::labelCut(std::size_t i) const {
    // The column is rounded up, so the widest word counts as cut only when the limit on the column
    // shortened it.
    return QFontMetricsF(font_).horizontalAdvance(Text(bars_[i].word)) > labelWidth_;
}

void DrawKeywordBars(QPainter& painter, const KeywordBarLayout& layout,
                     const std::vector<KeywordBar>& bars, const KeywordColours& colours,
                     const std::string& decimalSeparator, std::ptrdiff_t hot) {
    // Keeps the pen changes below from reaching what the caller draws next.
    painter.save();
    const QFontMetricsF metrics(painter.font());
    // The legend: a square of each colour and what it stands for.
    std::size_t item = 0;
    // The order has to match legendItem, where 0 is the positive item and 1 the negative one.
    for (const auto& [colour, caption] : {std::pair{colours.chart.bar, PositiveLegend()},
                                          std::pair{colours.negativeBar, NegativeLegend()}}) {
        const QPointF start = layout.legendItem(item++);
        painter.fillRect(QRectF(start.x(), std::round(start.y() - kSwatch / 2), kSwatch, kSwatch),
                         colour);
        painter.setPen(colours.chart.faintText);
        painter.drawText(QRectF(start.x() + kSwatch + kGap / 2, start.y() - metrics.height() / 2,
                                metrics.horizontalAdvance(caption) + 1, metrics.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, caption);
    }
    for (std::size_t i = 0; i < layout.size(); ++i) {
        const KeywordBar& bar = bars[i];
        const QRectF label = layout.labelRect(i);
        painter.setPen(colours.chart.text);
        painter.drawText(label, Qt::AlignRight | Qt::AlignVCenter,
                         metrics.elidedText(Text(bar.word), Qt::ElideRight, label.width()));
        // A `hot` of -1 equals no index, so no bar is marked.
        const bool isHot = static_cast<std::ptrdiff_t>(i) == hot;
        // The colour follows the keyword's sign, while the side of the zero line follows its Log
        // Ratio.
        painter.fillRect(layout.barRect(i),
                         bar.negative ? (isHot ? colours.hotNegativeBar : colours.negativeBar)
                                      : (isHot ? colours.chart.hotBar : colours.chart.bar));
        painter.drawText(layout.valueRect(i),
                         (bar.logRatio < 0 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter,
                         Text(lexiquant::WithDecimalSeparator(bar.logRatioText, decimalSeparator)));
    }
    if (layout.size() > 0) {
        painter.setPen(QPen(colours.chart.rule, 1));
        // zeroX_ is a whole number, so a pen one pixel wide centred half a pixel before it fills
        // the column just left of where the bars to the right begin. Drawn last, the line lies
        // over the ends of the bars to the left.
        const double zero = layout.zeroX() - 0.5;
        painter.drawLine(QPointF(zero, layout.barsTop()), QPointF(zero, layout.barsBottom()));
    }
    painter.restore();
}
