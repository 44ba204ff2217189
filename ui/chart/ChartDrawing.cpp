/*
 * Works out where the parts of a bar chart and of a table of statistics stand, and paints them.
 * Each half has a layout class that measures the data once, when it is built, and a drawing
 * function that asks it for rectangles; hit tests ask the same class, so pointing agrees with the
 * picture. The drawing functions are given the data again: it must be what the layout was built
 * from, in the same font. Long labels are elided, while long values first wrap into a second row.
 */
#include "ui/chart/ChartDrawing.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPalette>
#include <QTextBoundaryFinder>

#include "ui/common/ReadableColours.h"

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

ChartColours ChartColours::OfPalette(const QPalette& palette) {
    ChartColours colours;
    colours.background = palette.color(QPalette::Base);
    colours.text = palette.color(QPalette::Text);
    // A theme's placeholder colour may not read on its lists: then the text's colour.
    colours.faintText =
        lexiquant::ReadableColour(palette.color(QPalette::PlaceholderText), colours.background,
                                  colours.text, lexiquant::kFaintContrast);
    // The bar under the mouse takes two parts of this colour and one of the text's: a red of 0.3
    // beside a text red of 0.9 gives (0.6 + 0.9) / 3 = 0.5.
    colours.bar = palette.color(QPalette::Highlight);
    // Towards the text's colour: lighter on a dark background, darker on a light one.
    colours.hotBar = QColor::fromRgbF((colours.bar.redF() * 2 + colours.text.redF()) / 3,
                                      (colours.bar.greenF() * 2 + colours.text.greenF()) / 3,
                                      (colours.bar.blueF() * 2 + colours.text.blueF()) / 3);
    colours.rule = palette.color(QPalette::Mid);
    return colours;
}

ChartColours ChartColours::Light() {
    return ChartColours{QColor(255, 255, 255),    QColor(0x20, 0x20, 0x20),
                        QColor(0x60, 0x60, 0x60), QColor(0x2b, 0x57, 0x97),
                        QColor(0x1c, 0x3a, 0x66), QColor(0xa0, 0xa0, 0xa0)};
}

// ---- Bars --------------------------------------------------------------------------------------

double BarLayout::MinimumSlot(const QFont& font) {
    // A font 15.3 high gives 17.3, rounded up to 18; one 12 high gives 14, raised to 16.
    return std::max(16.0, std::ceil(QFontMetricsF(font).height() + 2));
}

double BarLayout::MaximumSlot(const QFont& font) {
    return std::ceil(QFontMetricsF(font).height() * 2);
}

double BarLayout::NeededHeight(std::size_t shown, const QFont& font) {
    return static_cast<double>(shown) * MinimumSlot(font);
}

BarLayout::BarLayout(const std::vector<lexiquant::ChartBar>& bars, std::size_t shown,
                     const QFont& font, const QRectF& area)
    : bars_(bars), shown_(std::min(shown, bars.size())), font_(font), area_(area) {
    if (shown_ == 0)
        return;
    // The slots share the height within limits. With limits of 18 and 32 and a height of 300, 10
    // bars get 30 each; 20 bars get 18 instead of 15 and run past the area, so the caller must
    // provide NeededHeight; 2 bars get 32 and stay at the top.
    slot_ = std::clamp(area.height() / static_cast<double>(shown_), MinimumSlot(font),
                       MaximumSlot(font));
    const QFontMetricsF metrics(font);
    for (std::size_t i = 0; i < shown_; ++i) {
        labelWidth_ = std::max(labelWidth_, metrics.horizontalAdvance(Text(bars[i].label)));
        countWidth_ = std::max(countWidth_, metrics.horizontalAdvance(Text(bars[i].countText)));
        greatest_ = std::max(greatest_, bars[i].count);
    }
    // In an area 400 wide the labels get at most 160; DrawBars elides the longer ones and labelCut
    // tells which they are.
    labelWidth_ = std::ceil(std::min(labelWidth_, area.width() * kLabelShare));
}

QRectF BarLayout::slot(std::size_t i) const {
    return QRectF(area_.left(), area_.top() + slot_ * static_cast<double>(i), area_.width(), slot_);
}

QRectF BarLayout::labelRect(std::size_t i) const {
    const QRectF band = slot(i);
    return QRectF(band.left(), band.top(), labelWidth_, band.height());
}

QRectF BarLayout::barRect(std::size_t i) const {
    const QRectF band = slot(i);
    const double left = band.left() + labelWidth_ + kGap;
    // The widest count is kept free at the right, so even the longest bar has its count inside the
    // area when there is room.
    const double longest = std::max(1.0, band.right() - countWidth_ - kCountGap - left);
    // Lengths are in proportion to the greatest count: with 200 pixels for a count of 50, a count
    // of 10 gets 40. The least length of 2 keeps a tiny count visible.
    const double length = std::max(2.0, std::round(longest * static_cast<double>(bars_[i].count) /
                                                   static_cast<double>(greatest_)));
    const double thickness = std::round(band.height() * kBarShare);
    return QRectF(left, band.top() + std::round((band.height() - thickness) / 2), length,
                  thickness);
}

QRectF BarLayout::countRect(std::size_t i) const {
    const QRectF bar = barRect(i);
    const QRectF band = slot(i);
    return QRectF(bar.right() + kCountGap, band.top(), countWidth_ + 1, band.height());
}

std::ptrdiff_t BarLayout::barAt(double y) const {
    // A point above the area must be caught before the conversion to an unsigned index. With slots
    // of 20 from 10 down, y = 55 gives 45 / 20, bar 2.
    if (shown_ == 0 || y < area_.top())
        return -1;
    const auto i = static_cast<std::size_t>((y - area_.top()) / slot_);
    return i < shown_ ? static_cast<std::ptrdiff_t>(i) : -1;
}

bool BarLayout::labelCut(std::size_t i) const {
    return QFontMetricsF(font_).horizontalAdvance(Text(bars_[i].label)) > labelWidth_;
}

void DrawBars(QPainter& painter, const BarLayout& layout,
              const std::vector<lexiquant::ChartBar>& bars, const ChartColours& colours,
              std::ptrdiff_t hot) {
    // The rule below the loop needs a first and a last bar.
    if (layout.size() == 0)
        return;
    painter.save();
    // The painter must carry the font the layout was measured with, or the texts do not fit their
    // rectangles.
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
    // Half a pixel to the left, the line fills the pixel column beside the bars instead of
    // covering their start.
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

namespace {

/// The blanks at which a value may break into rows: those outside brackets.
std::vector<qsizetype> BreakPoints(const QString& value) {
    // In "12 (3 %) of" the blanks at 2 and 8 are kept, and the one at 5 is not. A closing bracket
    // without an opening one is ignored; an opening one never closed rules out the blanks after
    // it.
    std::vector<qsizetype> points;
    int depth = 0;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        if (c == QLatin1Char('('))
            ++depth;
        else if (c == QLatin1Char(')') && depth > 0)
            --depth;
        else if (c == QLatin1Char(' ') && depth == 0)
            points.push_back(i);
    }
    return points;
}

/// The length of the longest start of `text`, in whole characters (one at least), that is no
/// wider than `width`.
qsizetype FittingStart(const QString& text, const QFontMetricsF& metrics, double width) {
    std::vector<qsizetype> ends;
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype end = characters.toNextBoundary(); end > 0; end = characters.toNextBoundary())
        ends.push_back(end);
    if (ends.empty())
        return 0;
    std::size_t fitting = 1; // characters that fit, found between fitting and last
    std::size_t last = ends.size();
    // Binary search over the character ends, with the answer between fitting and last. Rounding
    // middle up makes each round narrow the range. If three of four characters fit, middle is 3,
    // which fits, then 4, which does not, and 3 remains. The first character is never measured, so
    // the result may be wider than the width.
    while (fitting < last) {
        const std::size_t middle = (fitting + last + 1) / 2;
        if (metrics.horizontalAdvance(text.left(ends[middle - 1])) <= width)
            fitting = middle;
        else
            last = middle - 1;
    }
    return ends[fitting - 1];
}

} // namespace

// Tries one row, then two rows broken at a blank, and last a break inside the text with the second
// row elided if it must be. There is always at least one row, and cut is set only when text was
// left out.
ValueRows WrapValue(const QString& value, const QFontMetricsF& metrics, double width) {
    const auto fits = [&](const QString& text) { return metrics.horizontalAdvance(text) <= width; };
    if (fits(value))
        return ValueRows{{value}, false};
    const std::vector<qsizetype> breaks = BreakPoints(value);
    // Two rows broken at a blank, the first as full as it gets.
    for (auto point = breaks.rbegin(); point != breaks.rend(); ++point) {
        const QString first = value.left(*point);
        if (!fits(first))
            continue;
        const QString second = value.mid(*point + 1);
        if (fits(second))
            return ValueRows{{first, second}, false};
        // The blanks are tried from the last to the first, so an earlier one only makes the second
        // row longer: when this one does not fit, none of the others will.
        break;
    }
    // The first part runs on into the second row, which ends with the value's last part.
    const qsizetype lastBreak = breaks.empty() ? -1 : breaks.back();
    // The last part is set aside so that it survives the cut: "alpha beta (5 %)" keeps "(5 %)" and
    // shortens "alpha beta". A value without a break is all head.
    const QString last = lastBreak < 0 ? QString() : value.mid(lastBreak + 1);
    const QString head = lastBreak < 0 ? value : value.left(lastBreak);
    const qsizetype firstLength = FittingStart(head, metrics, width);
    const QString rest = head.mid(firstLength);
    ValueRows wrapped{{head.left(firstLength)}, false};
    // The blank taken out at the break is put back only where text stands on both sides of it.
    const QString tail = last.isEmpty() || rest.isEmpty() ? last : QLatin1Char(' ') + last;
    const double tailWidth = metrics.horizontalAdvance(tail);
    if (tailWidth > width) { // not even the last part fits: it is cut itself
        wrapped.rows.append(metrics.elidedText(rest + tail, Qt::ElideRight, width));
        wrapped.cut = true;
        return wrapped;
    }
    const QString shownRest = metrics.elidedText(rest, Qt::ElideRight, width - tailWidth);
    wrapped.cut = shownRest != rest;
    // When nothing of the rest finds room, the last part stands alone, without the blank in front.
    wrapped.rows.append(shownRest.isEmpty() ? last : shownRest + tail);
    return wrapped;
}

QSizeF FigureLayout::NaturalSize(const std::vector<lexiquant::FigureLine>& lines,
                                 const QFont& font) {
    // Without a limit on the width every value stays on one row, so the size is that of the
    // unwrapped table.
    return FigureLayout(lines, font, QPointF(), std::numeric_limits<double>::max()).size();
}

FigureLayout::FigureLayout(const std::vector<lexiquant::FigureLine>& lines, const QFont& font,
                           const QPointF& topLeft, double maximumWidth)
    : topLeft_(topLeft) {
    const QFontMetricsF labels(font), values(ValueFont(font));
    double widestValue = 0;
    for (const lexiquant::FigureLine& line : lines) {
        labelWidth_ = std::max(labelWidth_, labels.horizontalAdvance(Text(line.label)));
        widestValue = std::max(widestValue, values.horizontalAdvance(Text(line.value)));
    }
    // Whole pixels, so that a width taken from NaturalSize holds every value uncut.
    labelWidth_ = std::ceil(labelWidth_);
    // Values get what the labels leave, but at least 40. With a maximum of 200, labels of 90 leave
    // 94, and a value 120 wide wraps; labels of 170 would leave 14, so 40 is used and the table
    // grows to 226, past the maximum.
    valueWidth_ = std::min(std::ceil(widestValue),
                           std::max(40.0, std::floor(maximumWidth - labelWidth_ - kFigureGap)));
    rowHeight_ = std::ceil(values.height() * 1.6);
    rowStep_ = std::ceil(values.lineSpacing());
    double top = topLeft.y();
    for (const lexiquant::FigureLine& line : lines) {
        values_.push_back(WrapValue(Text(line.value), values, valueWidth_));
        tops_.push_back(top);
        // Only the first row takes the full row height; further ones add a line spacing. With 26
        // and 17, a value on two rows takes 43.
        top += rowHeight_ + rowStep_ * static_cast<double>(values_.back().rows.size() - 1);
    }
    height_ = top - topLeft.y();
}

QSizeF FigureLayout::size() const {
    return QSizeF(labelWidth_ + kFigureGap + valueWidth_, height_);
}

QRectF FigureLayout::labelRect(std::size_t i) const {
    return QRectF(topLeft_.x(), tops_[i], labelWidth_, rowHeight_);
}

QRectF FigureLayout::valueRect(std::size_t i) const {
    const double rows = static_cast<double>(values_[i].rows.size());
    return QRectF(topLeft_.x() + labelWidth_ + kFigureGap, tops_[i], valueWidth_,
                  rowHeight_ + rowStep_ * (rows - 1));
}

QRectF FigureLayout::valueRowRect(std::size_t i, std::size_t row) const {
    // The rectangles are a full row high but only a line spacing apart, so they may overlap; their
    // centred texts still stand one line apart.
    return QRectF(topLeft_.x() + labelWidth_ + kFigureGap,
                  tops_[i] + rowStep_ * static_cast<double>(row), valueWidth_, rowHeight_);
}

// The united rectangle includes the gap between label and value, so a point there finds the line
// too.
std::ptrdiff_t FigureLayout::lineAt(const QPointF& point) const {
    for (std::size_t i = 0; i < values_.size(); ++i)
        if (labelRect(i).united(valueRect(i)).contains(point))
            return static_cast<std::ptrdiff_t>(i);
    return -1;
}

void DrawFigures(QPainter& painter, const FigureLayout& layout,
                 const std::vector<lexiquant::FigureLine>& lines, const QFont& font,
                 const ChartColours& colours) {
    painter.save();
    const QFont valueFont = ValueFont(font);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        painter.setFont(font);
        painter.setPen(colours.faintText);
        painter.drawText(layout.labelRect(i), Qt::AlignLeft | Qt::AlignVCenter,
                         Text(lines[i].label));
        painter.setFont(valueFont);
        painter.setPen(colours.text);
        const QStringList& rows = layout.valueRows(i).rows;
        for (qsizetype row = 0; row < rows.size(); ++row)
            painter.drawText(layout.valueRowRect(i, static_cast<std::size_t>(row)),
                             Qt::AlignLeft | Qt::AlignVCenter, rows[row]);
    }
    painter.restore();
}
