/*
 * Presents the editor to Qt's accessibility layer as one multi-line editable text, through an
 * adapter that a factory makes and that keeps no state of its own. Each request turns Qt's int
 * offsets into the editor's row positions or 64-bit offsets, asks the editor, and narrows the
 * answer on the way back. The three requests for text around an offset meet in textNear, which
 * sends graphemes, words and sentences to itemNear and rows and lines to rowsNear. Caret moves,
 * selections and edits are handed to the editor's setSelection and replaceRange.
 */
#include "ui/editor/AdvMemoAccessible.h"

#include <QAccessible>
#include <QCoreApplication>
#include <algorithm>
#include <climits>

#include "ui/editor/AdvMemo.h"

using lexiquant::ItemSide;
using lexiquant::RowPosition;

namespace {

/// UTF-16 units read on each side of an offset to find the grapheme, word or sentence there;
/// an item longer than that (a "word" of megabytes without a blank) is cut where the reading
/// ends.
std::int64_t ItemReach(QTextBoundaryFinder::BoundaryType type) {
    switch (type) {
    case QTextBoundaryFinder::Grapheme:
        return 256;
    case QTextBoundaryFinder::Word:
        return 1024;
    default:
        return 4096;
    }
}

// Narrows an offset to Qt's int without wrapping round: 3,000,000,000 becomes INT_MAX, where a
// bare cast would give a negative number. The lower limit is -1, which Qt's interface uses for "no
// offset".
int QtOffset(std::int64_t offset) {
    return static_cast<int>(std::clamp<std::int64_t>(offset, -1, INT_MAX));
}

// Qt calls this with the name of the object's class and then of its base classes, so the name has
// to match the class exactly as declared. Returning null leaves the object to Qt's other
// factories.
QAccessibleInterface* MakeAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String("TAdvMemo"))
        if (auto* memo = qobject_cast<TAdvMemo*>(object))
            return new AdvMemoAccessible(memo);
    return nullptr;
}

} // namespace

void AdvMemoAccessible::Install() {
    QAccessible::installFactory(&MakeAccessible); // once: Qt keeps a factory only once
}

AdvMemoAccessible::AdvMemoAccessible(TAdvMemo* memo)
    : QAccessibleWidget(memo, QAccessible::EditableText) {}

TAdvMemo* AdvMemoAccessible::memo() const {
    // The constructor takes nothing but a TAdvMemo, so this cast down from QWidget holds.
    return static_cast<TAdvMemo*>(widget());
}

// The caller casts the void pointer straight back to the interface it asked for. With several base
// classes each one has its own address inside the object, so `this` must be cast to that very base
// first; returning it uncast would make Qt call through the wrong table.
void* AdvMemoAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString AdvMemoAccessible::text(QAccessible::Text type) const {
    switch (type) {
    case QAccessible::Name: {
        const QString name = widget()->accessibleName();
        //: What a screen reader calls the editor that has no name of its own.
        return name.isEmpty() ? QCoreApplication::translate("TAdvMemo", "Text") : name;
    }
    case QAccessible::Value:
        return {}; // read through the text interface, a range at a time
    default:
        return QAccessibleWidget::text(type);
    }
}

QAccessible::State AdvMemoAccessible::state() const {
    // The widget's own state comes first, since it carries such things as disabled and focused;
    // the flags below are only added to it.
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = true;
    state.multiLine = true;
    state.selectableText = true;
    state.focusable = true;
    return state;
}

// ---- the text ------------------------------------------------------------------------------

int AdvMemoAccessible::characterCount() const {
    return QtOffset(memo()->accessibleLength());
}

QString AdvMemoAccessible::text(int startOffset, int endOffset) const {
    // An end of -1 stands for the end of the text, and a negative start is taken as 0, so (-1, -1)
    // reads the whole text up to the int limit.
    if (endOffset == -1)
        endOffset = characterCount();
    return memo()->accessibleText(std::max(0, startOffset), endOffset);
}

QString AdvMemoAccessible::range(std::int64_t start, std::int64_t end, int* startOffset,
                                 int* endOffset) const {
    *startOffset = QtOffset(start);
    *endOffset = QtOffset(end);
    // The text is read with the 64-bit offsets; only the reported ones are narrowed.
    return memo()->accessibleText(start, end);
}

QString AdvMemoAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundary,
                                        int* startOffset, int* endOffset) const {
    return textNear(ItemSide::At, offset, boundary, startOffset, endOffset);
}

QString AdvMemoAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary,
                                            int* startOffset, int* endOffset) const {
    return textNear(ItemSide::Before, offset, boundary, startOffset, endOffset);
}

QString AdvMemoAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundary,
                                           int* startOffset, int* endOffset) const {
    return textNear(ItemSide::After, offset, boundary, startOffset, endOffset);
}

// Common path of the At, Before and After requests. The reported offsets tell two empty answers
// apart: -1 and -1 when the offset is not in the text, the offset itself twice when the offset is
// good but there is no such item beside it.
QString AdvMemoAccessible::textNear(ItemSide side, int offset,
                                    QAccessible::TextBoundaryType boundary, int* startOffset,
                                    int* endOffset) const {
    *startOffset = *endOffset = -1;
    // As Qt's interface has it: -1 is the end of the text, -2 the caret.
    std::int64_t at = offset;
    if (offset == -2)
        at = cursorPosition();
    else if (offset == -1)
        at = characterCount();
    // The check comes after -1 and -2 are resolved, as both would otherwise be turned down as
    // lying outside the text.
    if (!memo()->accessibleContains(at))
        return {};
    switch (boundary) {
    case QAccessible::CharBoundary:
        return itemNear(side, at, QTextBoundaryFinder::Grapheme, startOffset, endOffset);
    case QAccessible::WordBoundary:
        return itemNear(side, at, QTextBoundaryFinder::Word, startOffset, endOffset);
    case QAccessible::SentenceBoundary:
        return itemNear(side, at, QTextBoundaryFinder::Sentence, startOffset, endOffset);
    case QAccessible::LineBoundary:
        return rowsNear(side, at, false, startOffset, endOffset);
    case QAccessible::ParagraphBoundary:
        return rowsNear(side, at, true, startOffset, endOffset);
    // Without a boundary the whole text is the one item, so nothing stands before or after it and
    // those two requests fall through to the empty answer below.
    case QAccessible::NoBoundary:
        if (side == ItemSide::At)
            return range(0, characterCount(), startOffset, endOffset);
        break;
    }
    *startOffset = *endOffset = QtOffset(at);
    return {};
}

QString AdvMemoAccessible::itemNear(ItemSide side, std::int64_t offset,
                                    QTextBoundaryFinder::BoundaryType type, int* startOffset,
                                    int* endOffset) const {
    // The stretch starts at a whole character.
    const std::int64_t reach = ItemReach(type);
    // Turning the offset into a position and back may shift the start of the stretch, so later
    // sums use `from` and not `offset - reach`. For a word at offset 5000 the reach is 1024, and
    // the stretch starts at about 3976.
    const std::int64_t from = memo()->accessibleOffset(
        memo()->accessiblePosition(std::max<std::int64_t>(0, offset - reach)));
    const QString around = memo()->accessibleText(from, offset + reach);
    // The finder works with indexes into `around`, and adding `from` makes them offsets in the
    // text again: with `from` 3976, an item at 1020 to 1030 is reported as 4996 to 5006.
    const auto item =
        lexiquant::FindTextItem(around, static_cast<qsizetype>(offset - from), type, side);
    if (!item) {
        *startOffset = *endOffset = QtOffset(offset);
        return {};
    }
    *startOffset = QtOffset(from + item->start);
    *endOffset = QtOffset(from + item->end);
    return around.mid(item->start, item->end - item->start);
}

// Where a line wraps, one offset has two places. With the rows "abcd" and "ef" of one line, offset
// 4 is both the end of the first and the start of the second, and only the caret's own position
// tells which of them the user sees.
int AdvMemoAccessible::rowAt(std::int64_t offset) const {
    const RowPosition caret = memo()->caretPosition();
    if (offset == memo()->accessibleOffset(caret))
        return caret.row;
    return memo()->accessiblePosition(offset).row;
}

QString AdvMemoAccessible::rowsNear(ItemSide side, std::int64_t offset, bool lines,
                                    int* startOffset, int* endOffset) const {
    TAdvMemo* editor = memo();
    auto rangeOf = [editor, lines](int row) {
        return lines ? editor->accessibleLineRange(row) : editor->accessibleRowRange(row);
    };
    // `found` begins as the row or line that holds the offset, which is the answer for At; Before
    // and After step on from its edges.
    TAdvMemo::OffsetRange found = rangeOf(rowAt(offset));
    if (side == ItemSide::Before) {
        if (found.start == 0) {
            *startOffset = *endOffset = QtOffset(offset);
            return {};
        }
        // One unit before the start lies in the row or line above. In "ab\ncd" the second line
        // starts at 3, and offset 2 is the line break that ends the first.
        found = rangeOf(editor->accessiblePosition(found.start - 1).row);
    } else if (side == ItemSide::After) {
        // The row at the end is the next one, unless this one is the last.
        const int next = editor->accessiblePosition(found.end).row;
        // On the last row the position at the end is still in that row, whose start lies before
        // the end, so there is no next one. An empty last row has its start equal to its end and
        // would pass that test, hence the first condition.
        if (found.end <= found.start || editor->accessibleRowRange(next).start < found.end) {
            *startOffset = *endOffset = QtOffset(offset);
            return {};
        }
        found = rangeOf(next);
    }
    return range(found.start, found.end, startOffset, endOffset);
}

// The whole text is reported as one stretch with an empty attribute string, so a reader that walks
// from stretch to stretch is done after one step.
QString AdvMemoAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    if (!memo()->accessibleContains(offset)) {
        *startOffset = *endOffset = -1;
        return {};
    }
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

// ---- the caret and the selection -----------------------------------------------------------

int AdvMemoAccessible::cursorPosition() const {
    return QtOffset(memo()->accessibleOffset(memo()->caretPosition()));
}

void AdvMemoAccessible::setCursorPosition(int position) {
    // Giving the same place for both ends drops whatever was selected.
    const RowPosition at = memo()->accessiblePosition(position);
    memo()->setSelection(at, at);
}

int AdvMemoAccessible::selectionCount() const {
    return memo()->hasSelection() ? 1 : 0;
}

void AdvMemoAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0 || !memo()->hasSelection())
        return;
    // The anchor may lie after the caret when the selection was made backwards, so the two are put
    // in order before they are reported.
    const std::int64_t anchor = memo()->accessibleOffset(memo()->anchorPosition());
    const std::int64_t caret = memo()->accessibleOffset(memo()->caretPosition());
    *startOffset = QtOffset(std::min(anchor, caret));
    *endOffset = QtOffset(std::max(anchor, caret));
}

void AdvMemoAccessible::addSelection(int startOffset, int endOffset) {
    setSelection(0, startOffset, endOffset); // one selection: it takes the place of the last
}

void AdvMemoAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex != 0)
        return;
    // The selection collapses onto the caret, so the caret does not move when the selection goes.
    const RowPosition caret = memo()->caretPosition();
    memo()->setSelection(caret, caret);
}

void AdvMemoAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    // The editor has one selection, number 0; a request for another number changes nothing.
    if (selectionIndex != 0)
        return;
    memo()->setSelection(memo()->accessiblePosition(startOffset),
                         memo()->accessiblePosition(endOffset));
}

// ---- the screen ----------------------------------------------------------------------------

QRect AdvMemoAccessible::characterRect(int offset) const {
    if (!memo()->accessibleContains(offset))
        return {};
    // The editor gives the cell in the viewport's coordinates, while Qt's interface wants the
    // screen's. Only the corner is mapped; the size stays as it is.
    const QRect cell = memo()->characterRect(memo()->accessiblePosition(offset));
    return {memo()->viewport()->mapToGlobal(cell.topLeft()), cell.size()};
}

// The way back from characterRect: from the screen to the viewport, then to a character. -1 says
// that there is none at the point.
int AdvMemoAccessible::offsetAtPoint(const QPoint& point) const {
    const auto at = memo()->characterAt(memo()->viewport()->mapFromGlobal(point));
    return at ? QtOffset(memo()->accessibleOffset(*at)) : -1;
}

void AdvMemoAccessible::scrollToSubstring(int startIndex, int endIndex) {
    // The end first, so that the start shows where both do not fit.
    memo()->scrollToPosition(memo()->accessiblePosition(endIndex));
    memo()->scrollToPosition(memo()->accessiblePosition(startIndex));
}

// ---- edits ---------------------------------------------------------------------------------

void AdvMemoAccessible::deleteText(int startOffset, int endOffset) {
    replaceText(startOffset, endOffset, {});
}

void AdvMemoAccessible::insertText(int offset, const QString& text) {
    replaceText(offset, offset, text);
}

void AdvMemoAccessible::replaceText(int startOffset, int endOffset, const QString& text) {
    // The ends may come in either order: 9 and 4 replace the same text as 4 and 9. Deleting and
    // inserting both come here, one with an empty text and the other with an empty range.
    if (endOffset < startOffset)
        std::swap(startOffset, endOffset);
    memo()->replaceRange(memo()->accessiblePosition(startOffset),
                         memo()->accessiblePosition(endOffset), text);
}
