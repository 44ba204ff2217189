// Drawing the collocates' network with QPainter, the same way on the screen and in a saved
// picture: the lines from the node to its collocates, the dots, the words, and the marks of the
// collocate chosen, the one with the keyboard focus and the one under the mouse.
#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

#include <cstddef>

#include "ui/collocates/NetworkLayout.h"

class QFont;
class QPainter;
class QPalette;

struct NetworkColours {
    QColor background;
    QColor text;
    QColor faintText; ///< a message in place of the collocates
    QColor line;      ///< from the node to a collocate
    QColor dot;
    QColor hotDot; ///< the dot under the mouse
    QColor chosen; ///< the collocate whose lines the Context window lists
    QColor nodeFill;
    QColor nodeText;

    /// The colours of a palette: a list's background and text, the dots in its highlight.
    static NetworkColours OfPalette(const QPalette& palette);
    /// Dark on white, whatever the screen's theme.
    static NetworkColours Light();
};

/// What is drawn beside the layout: the node's word and the collocates' words, in rank order.
struct NetworkTexts {
    QString node;
    QStringList collocates;
};

/// Marks on single collocates; -1 for none.
struct NetworkMarks {
    std::ptrdiff_t chosen = -1;  ///< whose lines are listed
    std::ptrdiff_t current = -1; ///< with the keyboard focus (a focus frame)
    std::ptrdiff_t hot = -1;     ///< under the mouse
};

/// The node's word in `font`, bold.
QFont NodeFont(const QFont& font);

/// Draws the network placed by `layout` in `font` (the node's word in NodeFont).
void DrawNetwork(QPainter& painter, const NetworkLayout& layout, const NetworkTexts& texts,
                 const QFont& font, const NetworkColours& colours, const NetworkMarks& marks = {});
