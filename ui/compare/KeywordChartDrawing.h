// Drawing the keywords' bars with QPainter, the same way on the screen and in a saved picture:
// a zero line, positive keywords' bars to its right and negative ones' to its left, each as long
// as its Log Ratio, the words in a column on the left, and a legend of the two colours above.
#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>

#include <string>
#include <vector>

#include "ui/chart/ChartDrawing.h"
#include "ui/compare/KeywordBars.h"

class QPainter;
class QPalette;

struct KeywordColours {
    ChartColours chart; ///< background, texts, the positive keywords' bars, the rule
    QColor negativeBar; ///< the negative keywords' bars
    QColor hotNegativeBar;

    static KeywordColours OfPalette(const QPalette& palette);
    /// Dark on white, whatever the screen's theme.
    static KeywordColours Light();
};

class KeywordBarLayout {
public:
    /// The smallest slot at which a bar stays readable, as the Chart tab's.
    static double MinimumSlot(const QFont& font);
    /// The height the legend and `bars` bars need at the smallest slot in `width` pixels.
    static double NeededHeight(std::size_t bars, const QFont& font, double width);

    /// The legend on the first line of `area` (two when one is too narrow), then the bars, `slot`
    /// pixels each (0: as many as the height allows, between the smallest and twice a line).
    KeywordBarLayout(const std::vector<KeywordBar>& bars, const QFont& font, const QRectF& area,
                     double slot = 0);

    std::size_t size() const noexcept { return bars_.size(); }
    /// Where the legend's item `item` (0: positive, 1: negative) starts, on its line's middle.
    QPointF legendItem(std::size_t item) const;
    QRectF slot(std::size_t i) const;
    QRectF labelRect(std::size_t i) const;
    QRectF barRect(std::size_t i) const;
    QRectF valueRect(std::size_t i) const;
    /// Where the zero line stands, and how far down it runs.
    double zeroX() const noexcept { return zeroX_; }
    double barsTop() const noexcept { return barsTop_; }
    double barsBottom() const;
    /// The bar whose slot holds `y`, or -1.
    std::ptrdiff_t barAt(double y) const;
    /// Whether bar i's word had to be cut.
    bool labelCut(std::size_t i) const;

private:
    const std::vector<KeywordBar>& bars_;
    QFont font_;
    QRectF area_;
    double slot_ = 0;
    double barsTop_ = 0;
    bool legendOnTwoLines_ = false;
    double labelWidth_ = 0;
    double valueWidth_ = 0;
    double zeroX_ = 0;
    double scale_ = 0; ///< pixels per unit of Log Ratio
};

/// Draws the legend, the zero line and the bars; `hot` is the bar under the mouse (-1: none).
void DrawKeywordBars(QPainter& painter, const KeywordBarLayout& layout,
                     const std::vector<KeywordBar>& bars, const KeywordColours& colours,
                     const std::string& decimalSeparator, std::ptrdiff_t hot = -1);
