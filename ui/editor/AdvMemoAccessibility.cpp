// The editor's text as assistive technology reads it (the lines joined by "\n", offsets in
// UTF-16 units) and what the editor tells it: text inserted, removed or replaced, the caret
// moved, the selection changed. Nothing is counted until something asks, nothing is made for
// telling while nobody listens (QAccessible::isActive()), and a change of more than 1 MiB is
// told without its text.
#include <QAccessible>
#include <algorithm>
#include <climits>

#include "ui/editor/AdvMemo.h"
#include "ui/editor/RowColumns.h"

using lexiquant::LinePlace;
using lexiquant::RowPosition;

namespace {

/// A change whose removed or inserted text is longer than this (in UTF-8) is told without
/// its text: a screen reader reads no megabytes aloud, and making them would slow the edit.
constexpr std::int64_t kToldTextLimit = std::int64_t{1} << 20;

/// The text as it is told with a change, unless it is too long to tell.
std::optional<QString> Told(std::string_view text) {
    if (static_cast<std::int64_t>(text.size()) > kToldTextLimit)
        return std::nullopt;
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

/// Qt's offsets are ints: a text past that is offered up to the limit.
int QtOffset(std::int64_t offset) {
    return static_cast<int>(std::clamp<std::int64_t>(offset, -1, INT_MAX));
}

} // namespace

// ---- the text ------------------------------------------------------------------------------

std::int64_t TAdvMemo::accessibleLength() const {
    return offsets_.length();
}

bool TAdvMemo::accessibleContains(std::int64_t offset) const {
    if (offset < 0)
        return false;
    if (store_.empty())
        return offset == 0;
    const std::int64_t row = offsets_.rowAt(offset);
    return offset - offsets_.rowStart(row) <= lexiquant::Utf16Length(store_.rowText(row));
}

std::int64_t TAdvMemo::accessibleOffset(RowPosition position) const {
    if (store_.empty())
        return 0;
    position = clamped(position);
    return offsets_.rowStart(position.row) + position.column;
}

RowPosition TAdvMemo::accessiblePosition(std::int64_t offset) const {
    if (store_.empty() || offset <= 0)
        return {};
    const std::int64_t row = offsets_.rowAt(offset);
    const std::int64_t column = offset - offsets_.rowStart(row);
    const std::int64_t length = lexiquant::Utf16Length(store_.rowText(row));
    return clamped({static_cast<int>(row), static_cast<int>(std::min(column, length))});
}

QString TAdvMemo::accessibleText(std::int64_t from, std::int64_t to) const {
    if (store_.empty() || to <= from)
        return {};
    const std::string text = store_.textBetween(linePlaceOf(accessiblePosition(from)),
                                                linePlaceOf(accessiblePosition(to)));
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

TAdvMemo::OffsetRange TAdvMemo::accessibleRowRange(int row) const {
    if (store_.empty())
        return {0, 0};
    row = std::clamp(row, 0, rowCount() - 1);
    return {offsets_.rowStart(row), offsets_.rowStart(row + 1)};
}

TAdvMemo::OffsetRange TAdvMemo::accessibleLineRange(int row) const {
    if (store_.empty())
        return {0, 0};
    row = std::clamp(row, 0, rowCount() - 1);
    const std::int64_t line = store_.lineOfRow(row);
    const std::int64_t first = store_.firstRowOfLine(line);
    return {offsets_.rowStart(first), offsets_.rowStart(first + store_.rowsOfLine(line))};
}

void TAdvMemo::replaceRange(RowPosition from, RowPosition to, const QString& text) {
    replaceText(from, to, lexiquant::NormalizeInsertedText(text));
}

std::int64_t TAdvMemo::offsetOfPlace(LinePlace place) const {
    const lexiquant::RowPlace at = store_.rowPlace(place);
    return offsets_.rowStart(at.row) +
           lexiquant::ColumnOfUtf8Offset(store_.rowText(at.row), at.offset);
}

// ---- what changed --------------------------------------------------------------------------

LinePlace TAdvMemo::replaceInStore(LinePlace from, LinePlace to, std::string_view insert) {
    return replaceInStore(from, to, insert, nullptr);
}

LinePlace TAdvMemo::replaceInStore(LinePlace from, LinePlace to,
                                   const lexiquant::TextPiece& piece) {
    return replaceInStore(from, to, {}, &piece);
}

LinePlace TAdvMemo::replaceInStore(LinePlace from, LinePlace to, std::string_view insert,
                                   const lexiquant::TextPiece* piece) {
    if (to < from)
        std::swap(from, to);
    const bool told = QAccessible::isActive();
    auto replace = [&] {
        return piece ? store_.replace(from, to, *piece) : store_.replace(from, to, insert);
    };
    // A piece's text is made for telling only when its chunks hold no more than can be told.
    auto inserted = [&]() -> std::optional<QString> {
        if (!piece)
            return Told(insert);
        if (static_cast<std::int64_t>(piece->chunkBytes()) > kToldTextLimit)
            return std::nullopt;
        return Told(piece->text("\n"));
    };
    if (store_.empty()) {
        const LinePlace end = replace();
        offsets_.reset();
        if (told)
            tellTextChange(0, QString(), inserted());
        return end;
    }
    // The lines as the store takes them.
    to.line = std::min(to.line, store_.lineCount() - 1);
    from.line = std::min(from.line, to.line);
    std::int64_t position = 0;
    std::optional<std::int64_t> removedUnits;
    std::optional<QString> removed;
    if (told) {
        position = offsetOfPlace(from);
        removedUnits = offsetOfPlace(to) - position;
        // Its length first: the text of a long removal is not made at all.
        if (*removedUnits <= kToldTextLimit)
            removed = Told(store_.textBetween(from, to));
    }
    // The store wraps every line from `from`'s to `to`'s again: those rows are replaced.
    const std::int64_t rowsBefore = store_.rowCount();
    std::int64_t firstRow = 0, oldEnd = 0;
    if (offsets_.counting()) {
        firstRow = store_.firstRowOfLine(from.line);
        oldEnd = to.line + 1 < store_.lineCount() ? store_.firstRowOfLine(to.line + 1) : rowsBefore;
        // What a key removes is read from its line, so that its block stays counted.
        if (!removedUnits && from.line == to.line && to.offset - from.offset <= 4096)
            removedUnits = lexiquant::Utf16Length(store_.textBetween(from, to));
    }
    const LinePlace end = replace();
    offsets_.rowsReplaced(firstRow, oldEnd, oldEnd + store_.rowCount() - rowsBefore,
                          removedUnits && !piece
                              ? std::optional(lexiquant::Utf16Length(insert) - *removedUnits)
                              : std::nullopt);
    if (told)
        tellTextChange(position, removed, inserted());
    return end;
}

std::optional<QString> TAdvMemo::textToTell() const {
    if (store_.empty())
        return QString();
    // The store's bytes hold CR LF after each row; the text holds "\n" between lines.
    const auto bytes = static_cast<std::int64_t>(store_.byteCount()) - 2 * store_.rowCount() +
                       store_.lineCount() - 1;
    if (bytes > kToldTextLimit)
        return std::nullopt;
    return accessibleText(0, accessibleLength());
}

TAdvMemo::WholeTextChange TAdvMemo::beginWholeTextChange() const {
    WholeTextChange change;
    change.told = QAccessible::isActive();
    if (change.told)
        change.before = textToTell();
    return change;
}

void TAdvMemo::endWholeTextChange(const WholeTextChange& change) {
    if (!change.told || !QAccessible::isActive())
        return;
    tellTextChange(0, change.before, textToTell());
    caretToTell_ = true; // the caret is back at the start, maybe where it was
    tellCaret();
}

void TAdvMemo::tellTextChange(std::int64_t position, const std::optional<QString>& removed,
                              const std::optional<QString>& inserted) {
    if (position > INT_MAX)
        return; // past what Qt's offsets reach
    const int at = QtOffset(position);
    if (!removed || !inserted) {
        // Told without its text, which Qt passes on as no text change at all: the caret is told
        // next whether or not it moved, and screen readers read again from there.
        QAccessibleTextUpdateEvent event(this, at, QString(), QString());
        QAccessible::updateAccessibility(&event);
        caretToTell_ = true;
        return;
    }
    if (removed->isEmpty() && inserted->isEmpty())
        return;
    if (removed->isEmpty()) {
        QAccessibleTextInsertEvent event(this, at, *inserted);
        QAccessible::updateAccessibility(&event);
    } else if (inserted->isEmpty()) {
        QAccessibleTextRemoveEvent event(this, at, *removed);
        QAccessible::updateAccessibility(&event);
    } else {
        QAccessibleTextUpdateEvent event(this, at, *removed, *inserted);
        QAccessible::updateAccessibility(&event);
    }
}

void TAdvMemo::tellCaret() {
    if (!QAccessible::isActive())
        return;
    const std::int64_t caret = accessibleOffset(caret_);
    OffsetRange selection;
    if (hasSelection())
        selection = {accessibleOffset(selectionStart()), accessibleOffset(selectionEnd())};
    const bool selectionChanged = selection != toldSelection_;
    // From the end of a row to the start of the next, which the row carries on, the offset
    // stays: the move is told all the same, as the row the caret is on changed.
    const bool caretMoved = caret != toldCaret_ || caret_ != toldCaretPosition_ || caretToTell_;
    toldCaret_ = caret;
    toldCaretPosition_ = caret_;
    toldSelection_ = selection;
    caretToTell_ = false;
    if (selectionChanged) {
        QAccessibleTextSelectionEvent event(this, QtOffset(selection.start),
                                            QtOffset(selection.end));
        event.setCursorPosition(QtOffset(caret));
        QAccessible::updateAccessibility(&event);
    }
    if (caretMoved) {
        QAccessibleTextCursorEvent event(this, QtOffset(caret));
        QAccessible::updateAccessibility(&event);
    }
}
