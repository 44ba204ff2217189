/*
 * Places text on a grid of cells as wide as the font's blank, so columns stay aligned even where
 * another font supplies a glyph. Measuring a text only counts its code points, while drawing looks
 * up each character's real advance, cached after its first measurement, to decide whether it can
 * share a run or must be placed by itself. Both give every code point one cell, so measured widths
 * match drawn positions up to rounding.
 */
#include "output/cell_text.h"

#include <QPainter>
#include <cmath>

namespace lexiquant {

namespace {

/// How far an advance may be from the cell's width and still count as a cell's.
constexpr qreal kSameWidth = 0.01;

} // namespace

CellText::CellText(const QFont& font, QPaintDevice* device)
    : metrics_(font, device), cell_(metrics_.horizontalAdvance(QLatin1Char(' '))) {
    asciiAdvances_.fill(-1);
}

int CellText::width(std::string_view utf8) const {
    std::size_t characters = 0;
    for (char c : utf8)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++characters;
    // Rounds the total once, not each character: ten cells of 4.8 make 48, where rounded cells
    // would add up to 50.
    return static_cast<int>(std::lround(static_cast<qreal>(characters) * cell_));
}

qreal CellText::advanceOf(char32_t code, QStringView units) {
    if (code < asciiAdvances_.size()) {
        qreal& advance = asciiAdvances_[code];
        if (advance < 0)
            advance = metrics_.horizontalAdvance(units.toString());
        return advance;
    }
    auto found = advances_.constFind(code);
    if (found != advances_.constEnd())
        return *found;
    const qreal advance = metrics_.horizontalAdvance(units.toString());
    advances_.insert(code, advance);
    return advance;
}

void CellText::draw(QPainter& painter, QPointF origin, const QString& text) {
    // Runs of characters a cell wide are drawn whole, as one text; each other character is
    // drawn by itself in its cell.
    qsizetype runStart = 0;
    // Counted in cells, while runStart counts UTF-16 units: after a wide surrogate pair at the
    // start of the text they are 1 and 2.
    qsizetype cellOfRun = 0;
    qsizetype cell = 0;
    auto drawRun = [&](qsizetype end) {
        if (end > runStart)
            painter.drawText(origin + QPointF(cellOfRun * cell_, 0),
                             text.mid(runStart, end - runStart));
    };
    for (qsizetype i = 0; i < text.size(); ++cell) {
        const bool pair =
            text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        const qsizetype length = pair ? 2 : 1;
        const char32_t code =
            pair ? QChar::surrogateToUcs4(text[i], text[i + 1]) : char32_t(text[i].unicode());
        const QStringView character = QStringView(text).mid(i, length);
        const qreal advance = advanceOf(code, character);
        if (std::abs(advance - cell_) > kSameWidth) {
            drawRun(i);
            const QPointF at = origin + QPointF(cell * cell_, 0);
            if (advance > cell_) {
                painter.save();
                // Moving before scaling keeps the position itself unscaled; an advance of 10 in a
                // cell of 5 is then drawn at half width.
                painter.translate(at);
                painter.scale(cell_ / advance, 1);
                painter.drawText(QPointF(0, 0), character.toString());
                painter.restore();
            } else {
                painter.drawText(at, character.toString());
            }
            runStart = i + length;
            cellOfRun = cell + 1;
        }
        i += length;
    }
    drawRun(text.size());
}

} // namespace lexiquant
