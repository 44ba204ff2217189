/*
 * Divides a text at the boundaries Qt reports as the start or end of an item, and returns the item
 * at, before or after a place. Both helpers set the shared finder's position before they search,
 * so one finder serves successive calls. In "one two" with word boundaries, place 4 gives 4 to 7
 * at it, the blank 3 to 4 before it, and nothing after it.
 */
#include "ui/editor/AccessibleTextItems.h"

namespace lexiquant {

namespace {

constexpr QTextBoundaryFinder::BoundaryReasons kItemEdge =
    QTextBoundaryFinder::StartOfItem | QTextBoundaryFinder::EndOfItem;

/// The last start or end of an item at or before `place` (0 when there is none).
qsizetype ItemEdgeAtOrBefore(QTextBoundaryFinder& finder, qsizetype place) {
    finder.setPosition(place);
    for (qsizetype at = place; at > 0;) {
        if (finder.isAtBoundary() && (finder.boundaryReasons() & kItemEdge))
            return at;
        // Gives -1 when no boundary is left, which ends the loop with 0.
        at = finder.toPreviousBoundary();
    }
    return 0;
}

/// The first start or end of an item after `place` (the text's end when there is none).
qsizetype ItemEdgeAfter(QTextBoundaryFinder& finder, qsizetype place, qsizetype size) {
    finder.setPosition(place);
    for (;;) {
        const qsizetype at = finder.toNextBoundary();
        if (at < 0 || at >= size)
            return size;
        // A boundary that neither starts nor ends an item is passed over.
        if (finder.boundaryReasons() & kItemEdge)
            return at;
    }
}

} // namespace

std::optional<TextItem> FindTextItem(const QString& text, qsizetype place,
                                     QTextBoundaryFinder::BoundaryType type, ItemSide side) {
    const qsizetype size = text.size();
    if (place < 0 || place > size)
        return std::nullopt;
    QTextBoundaryFinder finder(type, text);
    switch (side) {
    case ItemSide::At:
        if (place == size)
            return std::nullopt;
        return TextItem{ItemEdgeAtOrBefore(finder, place), ItemEdgeAfter(finder, place, size)};
    case ItemSide::Before: {
        const qsizetype end = place == 0 ? 0 : ItemEdgeAtOrBefore(finder, place);
        if (end == 0)
            return std::nullopt;
        // The search starts one unit before the end, or it would find that same edge and return an
        // empty item.
        return TextItem{ItemEdgeAtOrBefore(finder, end - 1), end};
    }
    case ItemSide::After: {
        if (place == size)
            return std::nullopt;
        const qsizetype start = ItemEdgeAfter(finder, place, size);
        if (start == size)
            return std::nullopt;
        return TextItem{start, ItemEdgeAfter(finder, start, size)};
    }
    }
    return std::nullopt;
}

} // namespace lexiquant
