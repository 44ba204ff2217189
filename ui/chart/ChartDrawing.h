// Drawing the chart's bars and the statistics' lines with QPainter, the same way on the screen
// and in a saved picture: where each piece goes, and the colours it takes.
#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QStringList>

#include <vector>

#include "analysis/figures/chart_bars.h"
#include "analysis/figures/count_figures.h"

class QFontMetricsF;
class QPainter;
class QPalette;

struct ChartColours {
    QColor background;
    QColor text;
    QColor faintText; ///< the statistics' labels, a message in place of bars
    QColor bar;
    QColor hotBar; ///< the bar under the mouse
    QColor rule;   ///< the line from which the bars start

    /// The colours of a palette: the background and text of a list, the bars in its highlight.
    static ChartColours OfPalette(const QPalette& palette);
    /// Dark on white, whatever the screen's theme.
    static ChartColours Light();
};

/// Where the bars of a chart go in a rectangle: one slot a bar from the top, the labels in a
/// column on the left (cut with "…" when too wide), each bar as long as its count allows and its
/// count just after it.
class BarLayout {
public:
    /// The smallest slot at which a bar stays readable: 16 pixels, more for a large font.
    static double MinimumSlot(const QFont& font);
    /// The largest slot a bar takes when there is room to spare.
    static double MaximumSlot(const QFont& font);

    /// The first `shown` bars in `area`, in `font`.
    BarLayout(const std::vector<lexiquant::ChartBar>& bars, std::size_t shown, const QFont& font,
              const QRectF& area);

    std::size_t size() const noexcept { return shown_; }
    /// The height the bars need at the smallest slot.
    static double NeededHeight(std::size_t shown, const QFont& font);

    /// The whole band of bar i: its label, bar and count.
    QRectF slot(std::size_t i) const;
    QRectF labelRect(std::size_t i) const;
    QRectF barRect(std::size_t i) const;
    QRectF countRect(std::size_t i) const;
    /// The bar whose slot holds `y`, or -1.
    std::ptrdiff_t barAt(double y) const;
    /// Whether bar i's label had to be cut.
    bool labelCut(std::size_t i) const;

private:
    const std::vector<lexiquant::ChartBar>& bars_;
    std::size_t shown_;
    QFont font_;
    QRectF area_;
    double slot_ = 0;
    double labelWidth_ = 0;
    double countWidth_ = 0;
    std::int64_t greatest_ = 1;
};

/// Draws the laid-out bars; `hot` is the bar under the mouse (-1 for none).
void DrawBars(QPainter& painter, const BarLayout& layout,
              const std::vector<lexiquant::ChartBar>& bars, const ChartColours& colours,
              std::ptrdiff_t hot = -1);

/// A statistics value as its column shows it: one row, or two when it does not fit in one.
struct ValueRows {
    QStringList rows;
    bool cut = false; ///< part of the value gave way to "…"
};

/// `value` in rows at most `width` pixels wide: one when it fits; else two, broken at a blank
/// outside brackets, so that "Mahershalalhashbaz" and "(18 characters)" take a row each. A first
/// part too long for a row of its own runs on into the second row and is cut there with "…"
/// before the value's last part, which stays whole ("… (27 characters)").
ValueRows WrapValue(const QString& value, const QFontMetricsF& metrics, double width);

/// Where the statistics' lines go: a label column, then the values, one line each, a line two
/// rows high when its value wraps.
class FigureLayout {
public:
    FigureLayout(const std::vector<lexiquant::FigureLine>& lines, const QFont& font,
                 const QPointF& topLeft, double maximumWidth);
    /// The size the lines take.
    QSizeF size() const;
    /// The natural size of the lines, however wide they get: one row each.
    static QSizeF NaturalSize(const std::vector<lexiquant::FigureLine>& lines, const QFont& font);
    /// Line i's label, beside the first row of its value.
    QRectF labelRect(std::size_t i) const;
    /// Line i's value, all its rows.
    QRectF valueRect(std::size_t i) const;
    /// Row `row` of line i's value.
    QRectF valueRowRect(std::size_t i, std::size_t row) const;
    /// Line i's value as drawn.
    const ValueRows& valueRows(std::size_t i) const { return values_[i]; }
    /// The line at `point`, or -1.
    std::ptrdiff_t lineAt(const QPointF& point) const;

private:
    QPointF topLeft_;
    std::vector<ValueRows> values_;
    std::vector<double> tops_; ///< each line's top
    double height_ = 0;
    double rowHeight_ = 0; ///< a value's row, and a label's
    double rowStep_ = 0;   ///< from one row of a value to the next
    double labelWidth_ = 0;
    double valueWidth_ = 0;
};

/// Draws the lines, each value in its rows.
void DrawFigures(QPainter& painter, const FigureLayout& layout,
                 const std::vector<lexiquant::FigureLine>& lines, const QFont& font,
                 const ChartColours& colours);

/// The font of a value: the text's font made bold.
QFont ValueFont(const QFont& font);
