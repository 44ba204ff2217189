/*
 * Paints an already placed network through a QPainter, taking positions from the layout and
 * colours from a palette or a fixed light set. DrawNetwork works in layers: the lines first, then
 * each collocate's dot, word and marks, and the node's box last, so that later pieces cover the
 * ends of the lines. The layout, the texts and the marks are tied together by index, which is the
 * collocate's place in rank order.
 */
#include "ui/collocates/NetworkDrawing.h"

#include <QFont>
#include <QPainter>
#include <QPalette>

namespace {

// Blends channel by channel: a share of 0 gives `a`, 1 gives `b`. The result is opaque, since
// alpha is not carried over.
QColor Mixed(const QColor& a, const QColor& b, double shareOfB) {
    return QColor::fromRgbF(static_cast<float>(a.redF() * (1 - shareOfB) + b.redF() * shareOfB),
                            static_cast<float>(a.greenF() * (1 - shareOfB) + b.greenF() * shareOfB),
                            static_cast<float>(a.blueF() * (1 - shareOfB) + b.blueF() * shareOfB));
}

QRectF DotRect(const PlacedCollocate& placed) {
    return QRectF(placed.centre.x() - placed.radius, placed.centre.y() - placed.radius,
                  2 * placed.radius, 2 * placed.radius);
}

} // namespace

NetworkColours NetworkColours::OfPalette(const QPalette& palette) {
    NetworkColours colours;
    colours.background = palette.color(QPalette::Base);
    colours.text = palette.color(QPalette::Text);
    colours.faintText = palette.color(QPalette::PlaceholderText);
    // Three tenths of the way to the text colour: black text on white gives a light grey, 0.7 in
    // each channel.
    colours.line = Mixed(colours.background, colours.text, 0.3);
    colours.dot = palette.color(QPalette::Highlight);
    colours.hotDot = Mixed(colours.dot, colours.text, 1.0 / 3);
    colours.chosen = palette.color(QPalette::Link);
    colours.nodeFill = palette.color(QPalette::Highlight);
    colours.nodeText = palette.color(QPalette::HighlightedText);
    return colours;
}

NetworkColours NetworkColours::Light() {
    NetworkColours colours;
    colours.background = QColor(255, 255, 255);
    colours.text = QColor(0x20, 0x20, 0x20);
    colours.faintText = QColor(0x60, 0x60, 0x60);
    colours.line = QColor(0xb8, 0xb8, 0xb8);
    colours.dot = QColor(0x2b, 0x57, 0x97);
    colours.hotDot = QColor(0x1c, 0x3a, 0x66);
    colours.chosen = QColor(0xc0, 0x39, 0x2b);
    colours.nodeFill = QColor(0x2b, 0x57, 0x97);
    colours.nodeText = QColor(255, 255, 255);
    return colours;
}

// Whoever measures the node's word for PlaceNetwork must use this font too, or the bold word may
// not fit its box.
QFont NodeFont(const QFont& font) {
    QFont bold = font;
    bold.setBold(true);
    return bold;
}

// The painter's state is saved and restored, so callers keep their own pen, brush and font. A mark
// of -1 equals no index and so draws nothing.
void DrawNetwork(QPainter& painter, const NetworkLayout& layout, const NetworkTexts& texts,
                 const QFont& font, const NetworkColours& colours, const NetworkMarks& marks) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    painter.setPen(QPen(colours.line, 1));
    for (const PlacedCollocate& placed : layout.collocates)
        painter.drawLine(layout.centre, placed.centre);

    painter.setFont(font);
    for (std::size_t i = 0; i < layout.collocates.size(); ++i) {
        const PlacedCollocate& placed = layout.collocates[i];
        const auto index = static_cast<std::ptrdiff_t>(i);
        const bool chosen = index == marks.chosen;
        // Chosen wins over hot: the chosen dot keeps its colour while the mouse is over it.
        const QColor fill = chosen               ? colours.chosen
                            : index == marks.hot ? colours.hotDot
                                                 : colours.dot;
        // An outline in the background colour sets the dot apart from the lines that run beneath
        // it.
        painter.setPen(QPen(colours.background, 1));
        painter.setBrush(fill);
        painter.drawEllipse(DotRect(placed));
        if (chosen) {
            // A ring around the dot, so that the choice shows without colour too.
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen(colours.chosen, 2));
            // Three pixels out on each side: a dot of radius 10 gets a ring of radius 13.
            painter.drawEllipse(DotRect(placed).adjusted(-3, -3, 3, 3));
        }
        // A fresh copy for each collocate, so that the underline of the chosen one does not pass
        // to the next.
        QFont labelFont = font;
        labelFont.setUnderline(chosen);
        painter.setFont(labelFont);
        painter.setPen(chosen ? colours.chosen : colours.text);
        // With fewer words than placed collocates the label stays blank instead of indexing past
        // the list.
        painter.drawText(placed.label, Qt::AlignCenter | Qt::TextSingleLine,
                         i < static_cast<std::size_t>(texts.collocates.size())
                             ? texts.collocates[static_cast<qsizetype>(i)]
                             : QString());
        if (index == marks.current) {
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen(colours.text, 1, Qt::DotLine));
            painter.drawRect(placed.target().adjusted(-2, -2, 2, 2));
        }
    }
    painter.setFont(font);

    painter.setPen(Qt::NoPen);
    painter.setBrush(colours.nodeFill);
    painter.drawRoundedRect(layout.node, 6, 6);
    painter.setFont(NodeFont(font));
    painter.setPen(colours.nodeText);
    painter.drawText(layout.node, Qt::AlignCenter | Qt::TextSingleLine, texts.node);
    painter.restore();
}
