// The editor's edits: replacing text between two places as one undo step, typing, erasing,
// Delete Line, and the undo history of 100 steps.
#include <algorithm>
#include <optional>

#include "analysis/text/editor_text.h"
#include "ui/common/WaitCursor.h"
#include "ui/editor/AdvMemo.h"

using lexiquant::LinePlace;
using lexiquant::PlaceAfter;
using lexiquant::RowPosition;

namespace {

/// An edit of this many bytes or lines and more may take a while: the busy cursor shows.
constexpr std::size_t kLargeEditBytes = std::size_t{1} << 20;
constexpr std::int64_t kLargeEditLines = 10000;

/// Length of the character that ends before `column` (a surrogate pair is one character).
int PreviousCharLength(const QString& text, int column) {
    // Backspace takes one code point, while the arrow keys pass a whole grapheme: after an "e"
    // with a combining accent it removes just the accent. Half of a pair standing alone counts as
    // one unit. The caller makes sure that `column` is at least 1.
    if (column >= 2 && text[column - 1].isLowSurrogate() && text[column - 2].isHighSurrogate())
        return 2;
    return 1;
}

int NextCharLength(const QString& text, int column) {
    // The bound is tested first, so the unit after `column` is read only where there is one.
    // Callers have already seen that a character stands at `column`.
    if (column + 1 < text.size() && text[column].isHighSurrogate() &&
        text[column + 1].isLowSurrogate())
        return 2;
    return 1;
}

} // namespace

// The way in for edits given in rows and columns. The ends may come in either order, and an empty
// range with nothing to insert leaves the text, the caret and the undo history alone. Rows depend
// on wrapping, so the places are turned into lines and byte offsets before the text changes.
void TAdvMemo::replaceText(RowPosition from, RowPosition to, const QString& insert, Merge merge) {
    if (Less(to, from))
        std::swap(from, to);
    if (from == to && insert.isEmpty())
        return;
    replacePlaces(linePlaceOf(from), linePlaceOf(to), insert.toStdString(), merge);
}

// `caret` is a position in the text as it will be after the edit, and is clamped to it; null puts
// the caret at the end of the inserted text.
void TAdvMemo::replacePlaces(LinePlace from, LinePlace to, std::string insert, Merge merge,
                             const RowPosition* caret) {
    replaceWith(from, to, std::move(insert), nullptr, merge, caret);
}

void TAdvMemo::replacePlaces(LinePlace from, LinePlace to, const lexiquant::TextPiece& insert) {
    // A larger piece goes in as chunks, and one of two chunks or fewer is copied into a string
    // like typed text.
    if (insert.chunkCount() > 2)
        replaceWith(from, to, {}, &insert, Merge::None, nullptr);
    else
        replaceWith(from, to, insert.text("\n"), nullptr, Merge::None, nullptr);
}

// Every new edit ends up here. The order matters: the caret, the anchor and the removed text are
// recorded while the old text still stands, then the store changes, and only then is the new caret
// worked out. `piece`, when given, is used in place of `insert`.
void TAdvMemo::replaceWith(LinePlace from, LinePlace to, std::string insert,
                           const lexiquant::TextPiece* piece, Merge merge,
                           const RowPosition* caret) {
    std::optional<WaitCursor> busy;
    // The cursor object is made only for a large edit and goes when the function returns,
    // whichever way the edit ends.
    if (insert.size() >= kLargeEditBytes || to.line - from.line >= kLargeEditLines)
        busy.emplace();
    UndoStep step;
    // A store without rows differs from one with a single empty row, and undoStep needs to know
    // which of them to restore.
    step.noRowsBefore = store_.empty();
    step.anchorBefore = anchor_;
    step.caretBefore = caret_;
    step.from = from;
    // A removal of more than a couple of chunks is kept as those chunks: cutting or typing
    // over a large selection copies nothing.
    lexiquant::TextPiece removed = store_.piece(from, to);
    if (removed.chunkCount() > 2)
        step.removedPiece = std::move(removed);
    else
        step.removed = removed.text("\n");
    // `insert` has been moved from after this line, so the store is given `step.inserted` below.
    step.inserted = std::move(insert);
    // `end` is the place just behind the inserted text; it bounds the piece read back below and is
    // where the caret goes by default.
    const LinePlace end =
        piece ? replaceInStore(from, to, *piece) : replaceInStore(from, to, step.inserted);
    // So is an insertion that became more than a couple of chunks: the step shares them with
    // the text instead of keeping a second copy of the bytes.
    if (piece || step.inserted.size() > 2 * lexiquant::TextStore::kChunkSize) {
        lexiquant::TextPiece inserted = store_.piece(from, end);
        if (inserted.chunkCount() > 2) {
            step.insertedPiece = std::move(inserted);
            // Swapping with an empty temporary frees the buffer at once; clear() would keep its
            // capacity for as long as the step lives in the history.
            std::string().swap(step.inserted);
        } else if (piece) {
            // The piece proved small, so its text is kept as a string, and a step holds its
            // insertion in one form or the other.
            step.inserted = inserted.text("\n");
        }
    }
    const bool pieces = !step.removedPiece.empty() || !step.insertedPiece.empty();
    // Merging joins strings, so a step that holds chunks must stay on its own.
    step.merge = pieces ? Merge::None : merge;
    caret_ = anchor_ = caret ? clamped(*caret) : positionOf(end);
    // -1 means that no horizontal place is remembered, so the next Up or Down measures it from the
    // new caret.
    caretX_ = -1;
    step.caretAfter = caret_;
    // Text replaced by the same text, such as "a" typed over "a" in overwrite mode, makes no step
    // and leaves the redo history standing. Chunks are not compared, and the first edit of a store
    // without rows is recorded even when both strings are empty.
    if (step.noRowsBefore || pieces || step.removed != step.inserted)
        pushUndo(std::move(step));
    textReplaced();
    ensureCaretVisible();
    restartBlink();
    tellCaret();
}

void TAdvMemo::pushUndo(UndoStep step) {
    // Steps undone earlier were recorded against a text that this edit has changed, so they can no
    // longer be redone.
    redo_.clear();
    if (step.merge != Merge::None && !undo_.empty() && !step.noRowsBefore &&
        undo_.back().removedPiece.empty() && undo_.back().insertedPiece.empty()) {
        UndoStep& last = undo_.back();
        // A run goes on only if this step is of the same kind, starts where the last one left the
        // caret, and had nothing selected.
        const bool follows = last.merge == step.merge && last.caretAfter == step.caretBefore &&
                             step.anchorBefore == step.caretBefore;
        // Typing "c" right after a step that inserted "ab" makes it "abc". The removed text grows
        // alongside, which is what overwrite mode needs: "a" and "b" typed over "xyz" become one
        // step that removed "xy" and inserted "ab".
        if (follows && step.merge == Merge::Typing &&
            step.from == PlaceAfter(last.from, last.inserted)) {
            last.inserted += step.inserted;
            last.removed += step.removed;
            last.caretAfter = step.caretAfter;
            return;
        }
        if (follows && step.merge == Merge::Erasing && step.inserted.empty() &&
            last.inserted.empty()) {
            // Backspace moves to the left, so the new text goes in front. In "abc" the first press
            // removes "c" at offset 2 and the next "b" at offset 1, which ends where the last step
            // began: the step becomes "bc" from offset 1.
            if (PlaceAfter(step.from, step.removed) == last.from) { // Backspace
                last.from = step.from;
                last.removed = step.removed + last.removed;
                last.caretAfter = step.caretAfter;
                return;
            }
            // Delete stays in place while the text moves up to it, so the new text goes behind:
            // "a" and then "b" become "ab".
            if (step.from == last.from) { // Delete
                last.removed += step.removed;
                last.caretAfter = step.caretAfter;
                return;
            }
        }
    }
    // The oldest step goes when the limit is passed. A merged step returned earlier and adds
    // nothing to the count.
    undo_.push_back(std::move(step));
    if (undo_.size() > static_cast<std::size_t>(kUndoLimit))
        undo_.pop_front();
}

// Puts back text kept as a string, for undo and redo alike. `presentEnd` is the end of what stands
// there now and is about to be replaced.
void TAdvMemo::putBack(LinePlace from, LinePlace presentEnd, const std::string& wanted) {
    std::optional<WaitCursor> busy;
    if (presentEnd.line - from.line >= kLargeEditLines || wanted.size() >= kLargeEditBytes)
        busy.emplace();
    replaceInStore(from, presentEnd, wanted);
}

void TAdvMemo::undoStep() {
    if (undo_.empty())
        return;
    UndoStep step = std::move(undo_.back());
    undo_.pop_back();
    const LinePlace presentEnd = step.insertedPiece.empty() ? PlaceAfter(step.from, step.inserted)
                                                            : step.insertedPiece.endFrom(step.from);
    if (step.removedPiece.empty())
        putBack(step.from, presentEnd, step.removed);
    else // the removed chunks go back as they are, their rows with them
        replaceInStore(step.from, presentEnd, step.removedPiece);
    if (step.noRowsBefore) {
        store_.clear(); // its one empty row goes, and the text stays empty
        offsets_.reset();
    }
    // Both ends come back, so a selection that was typed over is selected again. They are clamped
    // against the restored text, and so must be set after it.
    anchor_ = clamped(step.anchorBefore);
    caret_ = clamped(step.caretBefore);
    caretX_ = -1;
    redo_.push_back(std::move(step));
    textReplaced();
    ensureCaretVisible();
    tellCaret();
}

void TAdvMemo::redoStep() {
    if (redo_.empty())
        return;
    UndoStep step = std::move(redo_.back());
    redo_.pop_back();
    // The mirror of undoStep: what stands in the text now is what the step once removed, and the
    // inserted text replaces it.
    const LinePlace presentEnd = step.removedPiece.empty() ? PlaceAfter(step.from, step.removed)
                                                           : step.removedPiece.endFrom(step.from);
    if (step.insertedPiece.empty())
        putBack(step.from, presentEnd, step.inserted);
    else
        replaceInStore(step.from, presentEnd, step.insertedPiece);
    anchor_ = caret_ = clamped(step.caretAfter);
    caretX_ = -1;
    // The step goes straight back to the history; pushUndo would clear the steps still waiting to
    // be redone and might merge this one with its neighbour.
    undo_.push_back(std::move(step));
    textReplaced();
    ensureCaretVisible();
    tellCaret();
}

void TAdvMemo::deleteRow(int row) {
    const int count = rowCount();
    const RowPosition caret = caret_;
    // The only row is emptied rather than removed, since there is no neighbouring row or line
    // break to take with it.
    if (count == 1) {
        const RowPosition start{0, 0};
        replacePlaces({0, 0}, {0, store_.lineLength(0)}, {}, Merge::None, &start);
        return;
    }
    // The row's text leaves its line; a line of one row leaves with its line break.
    const std::int64_t line = store_.lineOfRow(row);
    LinePlace from, to;
    if (store_.rowsOfLine(line) > 1) {
        // One row of a wrapped line: just its bytes are cut, and the line keeps its break. What
        // remains is wrapped anew.
        from = store_.linePlace({row, 0});
        to = {line, from.offset + store_.rowText(row).size()};
    } else if (line + 1 < store_.lineCount()) {
        from = {line, 0};
        to = {line + 1, 0};
    } else {
        // The last line has no break after it, so the one before it goes instead. There is a line
        // before it, because the text has more than one row and this line has only one.
        from = {line - 1, store_.lineLength(line - 1)};
        to = {line, store_.lineLength(line)};
    }
    const std::int64_t lineRows = store_.rowsOfLine(line);
    // The caret must be chosen before the edit, so the new number of rows is worked out ahead.
    // With 10 rows and a line of 3 whose remaining text wraps into 2, it is 10 - 3 + 2 = 9.
    std::int64_t newCount = count - lineRows;
    {
        // The rows that the rest of the line wraps into.
        std::string rest = store_.lineText(line);
        if (lineRows > 1)
            rest.erase(from.offset, to.offset - from.offset);
        if (lineRows > 1)
            newCount += static_cast<std::int64_t>(lexiquant::WrapLine(rest).size());
    }
    // A caret below the deleted row moves up with its text: from row 7 to row 6 when row 4 goes.
    // On or above that row it keeps its number, and deleting the last row puts it on the new last
    // one.
    int caretRow = caret.row;
    if (row == count - 1)
        caretRow = static_cast<int>(newCount) - 1;
    else if (row < caret.row)
        caretRow = caret.row - 1;
    caretRow = std::clamp(caretRow, 0, static_cast<int>(newCount) - 1);
    // The column may lie past the end of the new row; replaceWith clamps it.
    const RowPosition after{caretRow, caret.column};
    replacePlaces(from, to, {}, Merge::None, &after);
}

void TAdvMemo::typeText(const QString& text) {
    const QString insert = lexiquant::NormalizeInsertedText(text);
    if (overwrite_ && !hasSelection() && !store_.empty()) {
        const int length = static_cast<int>(rowString(caret_.row).size());
        // As many units are replaced as are typed, but not beyond the row's end: with the caret at
        // column 3 of a row of 4, "xy" replaces one unit and the row grows to 5. The line break is
        // thus never overwritten.
        replaceText(caret_,
                    {caret_.row, std::min(caret_.column + static_cast<int>(insert.size()), length)},
                    insert, Merge::Typing);
        return;
    }
    replaceText(selectionStart(), selectionEnd(), insert, Merge::Typing);
}

void TAdvMemo::deleteBackward() {
    if (hasSelection()) {
        replaceText(selectionStart(), selectionEnd(), {});
        return;
    }
    if (store_.empty())
        return;
    const QString text = rowString(caret_.row);
    if (caret_.column > 0) {
        replaceText({caret_.row, caret_.column - PreviousCharLength(text, caret_.column)}, caret_,
                    {}, Merge::Erasing);
        return;
    }
    if (caret_.row == 0)
        return;
    const QString previous = rowString(caret_.row - 1);
    const int previousEnd = static_cast<int>(previous.size());
    // A wrapped row has no line break in front of it, so a real character has to go; otherwise
    // nothing in the text would change.
    if (store_.isContinuation(caret_.row) && !previous.isEmpty()) {
        // The character before the caret is the last one of the row above.
        replaceText({caret_.row - 1, previousEnd - PreviousCharLength(previous, previousEnd)},
                    caret_, {}, Merge::Erasing);
    } else {
        // From the end of the row above to the caret there is only the line break, and removing it
        // joins the two lines.
        replaceText({caret_.row - 1, previousEnd}, caret_, {}, Merge::Erasing);
    }
}

void TAdvMemo::deleteForward() {
    if (hasSelection()) {
        replaceText(selectionStart(), selectionEnd(), {});
        return;
    }
    if (store_.empty())
        return;
    const QString text = rowString(caret_.row);
    if (caret_.column < text.size()) {
        replaceText(caret_, {caret_.row, caret_.column + NextCharLength(text, caret_.column)}, {},
                    Merge::Erasing);
        return;
    }
    if (caret_.row + 1 >= rowCount())
        return;
    const QString next = rowString(caret_.row + 1);
    // As in deleteBackward: where the next row carries on the same line its first character goes,
    // and otherwise the line break does.
    if (store_.isContinuation(caret_.row + 1) && !next.isEmpty())
        replaceText(caret_, {caret_.row + 1, NextCharLength(next, 0)}, {}, Merge::Erasing);
    else
        replaceText(caret_, {caret_.row + 1, 0}, {}, Merge::Erasing);
}

void TAdvMemo::tabKey() {
    const QString spaces(static_cast<qsizetype>(lexiquant::kTabSize), u' ');
    if (!overwrite_ || hasSelection() || store_.empty()) {
        replaceText(selectionStart(), selectionEnd(), spaces, Merge::Typing);
        return;
    }
    // Overwrite mode: the caret moves four columns, padding the row with spaces at its end.
    const int length = static_cast<int>(rowString(caret_.row).size());
    // With a row of 10 and the caret at column 8 the target is 12, so two spaces are added at the
    // row's end and the caret lands behind them. A target inside the row only moves the caret and
    // makes no undo step.
    const int target = caret_.column + static_cast<int>(lexiquant::kTabSize);
    if (target <= length) {
        setSelection({caret_.row, target}, {caret_.row, target});
        return;
    }
    replaceText({caret_.row, length}, {caret_.row, length}, QString(target - length, u' '),
                Merge::Typing);
}
