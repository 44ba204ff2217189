/*
 * Measures and paints two things: rows of label, bar and count, and lines of label and value.
 * BarLayout and FigureLayout measure the texts once in their constructors and then answer every
 * question about position from the stored numbers. DrawBars and DrawFigures take such a layout
 * together with the vector it was made from, and paint on whatever QPainter they are given. The
 * font used for painting must be the one used for measuring, or texts and rectangles no longer
 * match.
 */
#include "ui/chart/ChartDrawing.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPalette>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double kLabelShare = 0.4; ///< of the width, at most, for the labels
constexpr double kGap = 8;          ///< between a label and its bar
constexpr double kCountGap = 5;     ///< between a bar and its count
constexpr double kBarShare = 0.7;   ///< of a slot's height, for its bar
constexpr double kFigureGap = 16;   ///< between the labels and the values of the statistics

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

// The hot bar is two parts bar colour to one part text colour in each channel: a red of 0.3 with a
// text red of 0.9 gives 0.5.
ChartColours ChartColours::OfPalette(const QPalette& palette) {
    ChartColours colours;
    colours.background = palette.color(QPalette::Base);
    colours.text = palette.color(QPalette::Text);
    colours.faintText = palette.color(QPalette::PlaceholderText);
    colours.bar = palette.color(QPalette::Highlight);
    // Towards the text's colour: lighter on a dark background, darker on a light one.
    colours.hotBar = QColor::fromRgbF((colours.bar.redF() * 2 + colours.text.redF()) / 3,
                                      (colours.bar.greenF() * 2 + colours.text.greenF()) / 3,
                                      (colours.bar.blueF() * 2 + colours.text.blueF()) / 3);
    colours.rule = palette.color(QPalette::Mid);
    return colours;
}

// The values are matched to the fields of ChartColours by position, so reordering the struct would
// swap colours without an error.
ChartColours ChartColours::Light() {
    return ChartColours{QColor(255, 255, 255),    QColor(0x20, 0x20, 0x20),
                        QColor(0x60, 0x60, 0x60), QColor(0x2b, 0x57, 0x97),
                        QColor(0x1c, 0x3a, 0x66), QColor(0xa0, 0xa0, 0xa0)};
}

// ---- Bars --------------------------------------------------------------------------------------

double BarLayout::MinimumSlot(const QFont& font) {
    // A font 12 pixels high gets the floor of 16; one 17.2 high gets 19.2 rounded up to 20.
    return std::max(16.0, std::ceil(QFontMetricsF(font).height() + 2));
}

double BarLayout::MaximumSlot(const QFont& font) {
    return std::ceil(QFontMetricsF(font).height() * 2);
}

double BarLayout::NeededHeight(std::size_t shown, const QFont& font) {
    return static_cast<double>(shown) * MinimumSlot(font);
}

// Keeps a reference to bars, so the vector must outlive the layout; the font and area are copied.
BarLayout::BarLayout(const std::vector<lexiquant::ChartBar>& bars, std::size_t shown,
                     const QFont& font, const QRectF& area)
    : bars_(bars), shown_(std::min(shown, bars.size())), font_(font), area_(area) {
    // Leaves before the division by the number of bars. The slot height then stays 0, which barAt
    // avoids dividing by through its own test.
    if (shown_ == 0)
        return;
    // With a font 15 pixels high the limits are 17 and 30. Ten bars in 400 pixels would get 40
    // each and are held to 30, leaving the bottom free; in 100 pixels they are raised to 17 and
    // run past the area, which the caller prevents by allowing NeededHeight.
    slot_ = std::clamp(area.height() / static_cast<double>(shown_), MinimumSlot(font),
                       MaximumSlot(font));
    const QFontMetricsF metrics(font);
    for (std::size_t i = 0; i < shown_; ++i) {
        labelWidth_ = std::max(labelWidth_, metrics.horizontalAdvance(Text(bars[i].label)));
        countWidth_ = std::max(countWidth_, metrics.horizontalAdvance(Text(bars[i].countText)));
        // The greatest count starts at 1, so barRect never divides by zero, even when all the
        // counts are 0.
        greatest_ = std::max(greatest_, bars[i].count);
    }
    // The cap applies to labels only: in an area 300 wide they get at most 120 pixels and longer
    // ones are cut when drawn. Rounding up keeps the widest label whole when it is under the cap.
    labelWidth_ = std::ceil(std::min(labelWidth_, area.width() * kLabelShare));
}

QRectF BarLayout::slot(std::size_t i) const {
    return QRectF(area_.left(), area_.top() + slot_ * static_cast<double>(i), area_.width(), slot_);
}

QRectF BarLayout::labelRect(std::size_t i) const {
    const QRectF band = slot(i);
    return QRectF(band.left(), band.top(), labelWidth_, band.height());
}

// The greatest count gets the width left after the labels, the gaps and the widest count; the
// others get their share of it. In an area from 0 to 300 with labels of 100 and counts of 30, the
// bar starts at 108 and the longest is 300 - 30 - 5 - 108 = 157, so 50 out of 100 gives 78.5,
// rounded to 79. The minimum of 2 keeps a tiny count visible.
QRectF BarLayout::barRect(std::size_t i) const {
    const QRectF band = slot(i);
    const double left = band.left() + labelWidth_ + kGap;
    const double longest = std::max(1.0, band.right() - countWidth_ - kCountGap - left);
    const double length = std::max(2.0, std::round(longest * static_cast<double>(bars_[i].count) /
                                                   static_cast<double>(greatest_)));
    // A slot of 20 gives a bar 14 thick, placed 3 below the slot's top; whole numbers keep its
    // thickness even from row to row.
    const double thickness = std::round(band.height() * kBarShare);
    return QRectF(left, band.top() + std::round((band.height() - thickness) / 2), length,
                  thickness);
}

// Follows the end of its own bar, in the room that barRect held back for the widest count.
QRectF BarLayout::countRect(std::size_t i) const {
    const QRectF bar = barRect(i);
    const QRectF band = slot(i);
    return QRectF(bar.right() + kCountGap, band.top(), countWidth_ + 1, band.height());
}

// With the top at 10 and slots of 20, y = 55 gives 45 / 20 = 2.25, so bar 2. Points above the area
// are turned away first, since a negative quotient must not be converted to an unsigned index.
std::ptrdiff_t BarLayout::barAt(double y) const {
    if (shown_ == 0 || y < area_.top())
        return -1;
    const auto i = static_cast<std::size_t>((y - area_.top()) / slot_);
    return i < shown_ ? static_cast<std::ptrdiff_t>(i) : -1;
}

bool BarLayout::labelCut(std::size_t i) const {
    return QFontMetricsF(font_).horizontalAdvance(Text(bars_[i].label)) > labelWidth_;
}

// Labels are shortened by the metrics of the painter's current font, so the caller must have set
// it to the layout's font. The painter's state is restored at the end.
void DrawBars(QPainter& painter, const BarLayout& layout,
              const std::vector<lexiquant::ChartBar>& bars, const ChartColours& colours,
              std::ptrdiff_t hot) {
    if (layout.size() == 0)
        return;
    painter.save();
    const QFontMetricsF metrics(painter.font());
    for (std::size_t i = 0; i < layout.size(); ++i) {
        const QRectF label = layout.labelRect(i);
        painter.setPen(colours.text);
        painter.drawText(label, Qt::AlignRight | Qt::AlignVCenter,
                         metrics.elidedText(Text(bars[i].label), Qt::ElideRight, label.width()));
        painter.fillRect(layout.barRect(i),
                         static_cast<std::ptrdiff_t>(i) == hot ? colours.hotBar : colours.bar);
        painter.drawText(layout.countRect(i), Qt::AlignLeft | Qt::AlignVCenter,
                         Text(bars[i].countText));
    }
    const QRectF first = layout.barRect(0);
    const QRectF last = layout.slot(layout.size() - 1);
    painter.setPen(QPen(colours.rule, 1));
    // Half a pixel to the left centres the one-pixel line on the column just before the bars: bars
    // starting at 108 put it at 107.5, covering 107 to 108.
    const double x = first.left() - 0.5;
    painter.drawLine(QPointF(x, layout.slot(0).top()), QPointF(x, last.bottom()));
    painter.restore();
}

// ---- Statistics --------------------------------------------------------------------------------

QFont ValueFont(const QFont& font) {
    QFont bold = font;
    bold.setBold(true);
    return bold;
}

QSizeF FigureLayout::NaturalSize(const std::vector<lexiquant::FigureLine>& lines,
                                 const QFont& font) {
    // With no real limit on the width, the value column becomes as wide as the widest value.
    return FigureLayout(lines, font, QPointF(), std::numeric_limits<double>::max()).size();
}

FigureLayout::FigureLayout(const std::vector<lexiquant::FigureLine>& lines, const QFont& font,
                           const QPointF& topLeft, double maximumWidth)
    : count_(lines.size()), topLeft_(topLeft) {
    // Values are drawn bold, so they are measured bold; the plain font would give too narrow a
    // column.
    const QFontMetricsF labels(font), values(ValueFont(font));
    double widestValue = 0;
    for (const lexiquant::FigureLine& line : lines) {
        labelWidth_ = std::max(labelWidth_, labels.horizontalAdvance(Text(line.label)));
        widestValue = std::max(widestValue, values.horizontalAdvance(Text(line.value)));
    }
    // Whole pixels, so that a width taken from NaturalSize holds every value uncut.
    labelWidth_ = std::ceil(labelWidth_);
    // With labels of 80 and a maximum of 200, 200 - 80 - 16 = 104 pixels remain, and a value of
    // 150 is cut to that. A maximum of 120 would leave 24, which is raised to 40, so the whole can
    // be wider than asked.
    valueWidth_ = std::min(std::ceil(widestValue),
                           std::max(40.0, std::floor(maximumWidth - labelWidth_ - kFigureGap)));
    lineHeight_ = std::ceil(values.height() * 1.6);
}

QSizeF FigureLayout::size() const {
    return QSizeF(labelWidth_ + kFigureGap + valueWidth_,
                  lineHeight_ * static_cast<double>(count_));
}

QRectF FigureLayout::labelRect(std::size_t i) const {
    return QRectF(topLeft_.x(), topLeft_.y() + lineHeight_ * static_cast<double>(i), labelWidth_,
                  lineHeight_);
}

QRectF FigureLayout::valueRect(std::size_t i) const {
    return QRectF(topLeft_.x() + labelWidth_ + kFigureGap,
                  topLeft_.y() + lineHeight_ * static_cast<double>(i), valueWidth_, lineHeight_);
}

// Joining the two rectangles makes the gap between label and value part of the line as well.
std::ptrdiff_t FigureLayout::lineAt(const QPointF& point) const {
    for (std::size_t i = 0; i < count_; ++i)
        if (labelRect(i).united(valueRect(i)).contains(point))
            return static_cast<std::ptrdiff_t>(i);
    return -1;
}

// Sets both fonts itself, so the painter's own font does not matter, but font and lines must be
// those the layout was made from.
void DrawFigures(QPainter& painter, const FigureLayout& layout,
                 const std::vector<lexiquant::FigureLine>& lines, const QFont& font,
                 const ChartColours& colours) {
    painter.save();
    const QFont valueFont = ValueFont(font);
    const QFontMetricsF values(valueFont);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        painter.setFont(font);
        painter.setPen(colours.faintText);
        painter.drawText(layout.labelRect(i), Qt::AlignLeft | Qt::AlignVCenter,
                         Text(lines[i].label));
        painter.setFont(valueFont);
        painter.setPen(colours.text);
        // The elision uses the bold metrics, matching the font the value is drawn in.
        const QRectF value = layout.valueRect(i);
        painter.drawText(value, Qt::AlignLeft | Qt::AlignVCenter,
                         values.elidedText(Text(lines[i].value), Qt::ElideRight, value.width()));
    }
    painter.restore();
}
