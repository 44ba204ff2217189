// Report text drawn in the character cells of the report's fixed-pitch font, one character per
// cell whichever font draws it, so that the printed columns match the report's lines.
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QString>
#include <QStringView>
#include <array>
#include <string_view>

class QPainter;
class QPaintDevice;

namespace lexiquant {

class CellText {
public:
    /// The cells of `font` as drawn on `device`.
    CellText(const QFont& font, QPaintDevice* device);

    /// The width of one cell, in the device's units.
    qreal cellWidth() const { return cell_; }
    /// The width of a UTF-8 text: one cell per character (code point), rounded.
    int width(std::string_view utf8) const;

    /// Draws `text` with the left end of its baseline at `origin`, one character per cell: a
    /// glyph wider than a cell (one that a fallback font draws, for a character the report font
    /// lacks) is narrowed to the cell, a narrower one starts at the cell's left.
    void draw(QPainter& painter, QPointF origin, const QString& text);

private:
    /// The advance of one character (code point `code`, its UTF-16 `units`), from whichever
    /// font draws it.
    qreal advanceOf(char32_t code, QStringView units);

    QFontMetricsF metrics_;
    qreal cell_;
    std::array<qreal, 128> asciiAdvances_; ///< negative until measured
    QHash<char32_t, qreal> advances_;
};

} // namespace lexiquant
