// The editor's keys: its own shortcuts, the keys that move the caret and extend the selection,
// and typed text.
#include <QKeyEvent>
#include <QScrollBar>
#include <QTextBoundaryFinder>
#include <algorithm>

#include "ui/editor/AdvMemo.h"

using lexiquant::RowPosition;

namespace {

// `None` and `Nothing` differ: `None` is a key that is not in this table and goes on to the later
// handling, while `Nothing` is a key that the editor takes and deliberately does nothing with.
enum class OwnKey {
    None,
    Undo,
    Redo,
    DeleteRow,
    Nothing,
    Cut,
    Copy,
    Paste,
    SelectAll,
    DeleteForward
};

// Both event() and keyPressEvent() ask this function, so a key claimed from the window's shortcuts
// is the same one that is acted on later. The fixed combinations are tested before the desktop's,
// so they win: Ctrl+Y deletes a row even where the desktop uses it for Redo.
OwnKey OwnKeyOf(const QKeyEvent* event) {
    // Only these four modifiers count. The keypad's flag is masked out, so that its Delete and
    // Insert keys compare equal to the others.
    const auto mods = event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier |
                                            Qt::AltModifier | Qt::MetaModifier);
    const int key = event->key();
    if (key == Qt::Key_Backspace && mods == Qt::AltModifier)
        return OwnKey::Undo;
    if (key == Qt::Key_Backspace && mods == (Qt::AltModifier | Qt::ShiftModifier))
        return OwnKey::Redo;
    if (mods == Qt::ControlModifier) {
        switch (key) {
        case Qt::Key_Y:
            return OwnKey::DeleteRow;
        case Qt::Key_Z:
            // Ctrl+Z is taken without effect; undo is on Alt+Backspace.
            return OwnKey::Nothing;
        case Qt::Key_X:
            return OwnKey::Cut;
        case Qt::Key_C:
        case Qt::Key_Insert:
            return OwnKey::Copy;
        case Qt::Key_V:
            return OwnKey::Paste;
        case Qt::Key_A:
            return OwnKey::SelectAll;
        // Ctrl+Delete does the same as Delete alone: one character, not a word.
        case Qt::Key_Delete:
            return OwnKey::DeleteForward;
        default:
            break;
        }
    }
    if (mods == Qt::ShiftModifier && key == Qt::Key_Delete)
        return OwnKey::Cut;
    if (mods == Qt::ShiftModifier && key == Qt::Key_Insert)
        return OwnKey::Paste;
    if (mods == Qt::NoModifier && key == Qt::Key_Delete)
        return OwnKey::DeleteForward;
    // The desktop's other keys for the clipboard commands (cut, copy and paste keys of some
    // keyboards) do the same; its other undo, redo and line-editing shortcuts do nothing.
    if (event->matches(QKeySequence::Cut))
        return OwnKey::Cut;
    if (event->matches(QKeySequence::Copy))
        return OwnKey::Copy;
    if (event->matches(QKeySequence::Paste))
        return OwnKey::Paste;
    if (event->matches(QKeySequence::SelectAll))
        return OwnKey::SelectAll;
    // Back Tab is swallowed here too, but the combinations with Ctrl have been handled in event()
    // before they get this far.
    if (event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo) ||
        event->matches(QKeySequence::DeleteCompleteLine) || key == Qt::Key_Backtab)
        return OwnKey::Nothing;
    return OwnKey::None;
}

/// The most rows of a selection that an input method is told of.
constexpr int kInputMethodSelectionRows = 100;

// The switch in moveKey handles these same keys. One added here alone would be claimed from the
// window's shortcuts and then turned down by moveKey.
bool IsMoveKey(int key) {
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return true;
    default:
        return false;
    }
}

/// Ctrl+Page Up and Ctrl+Page Down: the window's keys that switch its tabs.
bool IsTabSwitchKey(const QKeyEvent* event) {
    const auto mods = event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier |
                                            Qt::AltModifier | Qt::MetaModifier);
    return mods == Qt::ControlModifier &&
           (event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown);
}

} // namespace

bool TAdvMemo::event(QEvent* event) {
    // Tab is the editor's own key (four blanks), not a move to the next control; Ctrl+Tab and
    // Shift+Ctrl+Tab move the keyboard focus out of the editor instead.
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const auto mods = key->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier |
                                              Qt::AltModifier | Qt::MetaModifier);
        if (key->key() == Qt::Key_Tab && mods == Qt::NoModifier) {
            // The key is handed over directly, because Qt's own event handling would use Tab to
            // change the focus before keyPressEvent saw it.
            keyPressEvent(key);
            return true;
        }
        if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) &&
            (mods == Qt::ControlModifier || mods == (Qt::ControlModifier | Qt::ShiftModifier))) {
            // Shift+Tab may arrive as Back Tab or as Tab with Shift, and either one goes
            // backwards; only Tab without Shift goes forwards.
            focusNextPrevChild(!(mods & Qt::ShiftModifier) && key->key() == Qt::Key_Tab);
            return true;
        }
    }
    // Qt sends this event before it looks for a shortcut. Accepting it makes the key arrive as an
    // ordinary key press, so a menu or window shortcut on the same key does not fire while the
    // editor has the focus.
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Shift only extends the selection and the keypad flag only tells where the key is, so
        // neither keeps a movement key from being claimed. Alt and Meta do, in line with moveKey.
        const auto mods = key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
        if (OwnKeyOf(key) != OwnKey::None || key->matches(QKeySequence::DeleteEndOfLine) ||
            key->matches(QKeySequence::DeleteStartOfWord) ||
            (IsMoveKey(key->key()) && (mods == Qt::NoModifier || mods == Qt::ControlModifier) &&
             !IsTabSwitchKey(key)) ||
            (!key->text().isEmpty() && key->text().at(0).isPrint() &&
             !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))) {
            event->accept();
            return true;
        }
    }
    return QAbstractScrollArea::event(event);
}

// ---- caret movement ------------------------------------------------------------------------

void TAdvMemo::moveCaret(RowPosition to, bool select, bool keepColumnX) {
    // Any move that does not ask to keep the horizontal place forgets it, so after Left or Home
    // the next Up or Down starts from the new column.
    const qreal x = keepColumnX ? caretX_ : -1;
    caret_ = clamped(to);
    // Without `select` the anchor follows the caret, which drops the selection; with it the anchor
    // stays and the selection stretches.
    if (!select)
        anchor_ = caret_;
    caretX_ = x;
    ensureCaretVisible();
    restartBlink();
    viewport()->update();
    tellCaret();
}

RowPosition TAdvMemo::nextCharacter(RowPosition from) const {
    const QString text = rowString(from.row);
    // From the row's end the step goes to the start of the next row, and on the last row it
    // returns `from` unchanged.
    if (from.column >= text.size())
        return from.row + 1 < rowCount() ? RowPosition{from.row + 1, 0} : from;
    // Going by graphemes keeps the caret from stopping inside a surrogate pair or between a letter
    // and its combining marks.
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    graphemes.setPosition(from.column);
    const qsizetype next = graphemes.toNextBoundary();
    return {from.row, next < 0 ? static_cast<int>(text.size()) : static_cast<int>(next)};
}

RowPosition TAdvMemo::previousCharacter(RowPosition from) const {
    // Column 0 leads to the end of the row above. The row's end and the next row's start are
    // separate stops for the caret, even where a line wraps and both are the same place in the
    // text.
    if (from.column == 0)
        return from.row > 0
                   ? RowPosition{from.row - 1, static_cast<int>(rowString(from.row - 1).size())}
                   : from;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, rowString(from.row));
    graphemes.setPosition(from.column);
    const qsizetype previous = graphemes.toPreviousBoundary();
    return {from.row, previous < 0 ? 0 : static_cast<int>(previous)};
}

RowPosition TAdvMemo::nextWord(RowPosition from) const {
    const QString text = rowString(from.row);
    if (from.column >= text.size())
        return from.row + 1 < rowCount() ? RowPosition{from.row + 1, 0} : from;
    // To the start of the next word, or the row's end.
    QTextBoundaryFinder words(QTextBoundaryFinder::Word, text);
    words.setPosition(from.column);
    qsizetype at = from.column;
    // Boundaries where a word merely ends are passed over. In "one two" from column 0 the finder
    // stops at 3, the end of "one", and then at 4, where "two" starts, which is the answer. From 4
    // the next boundary is 7, the row's end, and the loop stops there.
    while ((at = words.toNextBoundary()) >= 0 && at < text.size())
        if (words.boundaryReasons() & QTextBoundaryFinder::StartOfItem)
            break;
    return {from.row, at < 0 ? static_cast<int>(text.size()) : static_cast<int>(at)};
}

RowPosition TAdvMemo::previousWord(RowPosition from) const {
    // The start of a row leads only to the end of the row above, not into its last word.
    if (from.column == 0)
        return previousCharacter(from);
    QTextBoundaryFinder words(QTextBoundaryFinder::Word, rowString(from.row));
    words.setPosition(from.column);
    qsizetype at = from.column;
    // In "one two" from column 7 the first boundary back is 4, a word's start. From 4 the loop
    // passes 3, where "one" ends, and finishes at 0, which needs no test because there is nothing
    // before it.
    while ((at = words.toPreviousBoundary()) > 0)
        if (words.boundaryReasons() & QTextBoundaryFinder::StartOfItem)
            break;
    return {from.row, at < 0 ? 0 : static_cast<int>(at)};
}

// Returns whether the key was used. Keys with Alt or Meta and the tab-switching keys are left to
// the caller.
bool TAdvMemo::moveKey(QKeyEvent* event) {
    const int key = event->key();
    if (!IsMoveKey(key) || IsTabSwitchKey(event))
        return false;
    const auto mods = event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier |
                                            Qt::AltModifier | Qt::MetaModifier);
    if (mods & (Qt::AltModifier | Qt::MetaModifier))
        return false;
    const bool select = mods & Qt::ShiftModifier;
    const bool control = mods & Qt::ControlModifier;
    // A store without rows has nothing to measure or step through, so the caret goes to the origin
    // and the key still counts as used.
    if (store_.empty()) {
        moveCaret({}, select);
        return true;
    }
    const int last = rowCount() - 1;
    // Up and Down keep the caret's distance from the left, as far as the rows allow.
    auto vertically = [&](int rows) {
        // The distance is measured only on the first of a run of vertical moves, and moveCaret is
        // told to keep it. Passing through a short row therefore does not lose it, and the caret
        // returns to its old distance on the next long one.
        if (caretX_ < 0)
            caretX_ = xOfColumn(caret_.row, caret_.column);
        const int row = std::clamp(caret_.row + rows, 0, last);
        RowPosition to{row, columnAt(row, caretX_)};
        // Up on the first row goes to its start and Down on the last row to its end.
        if (row == caret_.row) // no row further: to the end of this one
            to.column = rows < 0 ? 0 : static_cast<int>(rowString(row).size());
        moveCaret(to, select, true);
    };
    switch (key) {
    case Qt::Key_Left:
        // With a selection, plain Left goes to its start and plain Right to its end instead of
        // stepping from the caret. With Shift or Ctrl the move starts at the caret as usual.
        if (hasSelection() && !select && !control)
            moveCaret(selectionStart(), false);
        else
            moveCaret(control ? previousWord(caret_) : previousCharacter(caret_), select);
        return true;
    case Qt::Key_Right:
        if (hasSelection() && !select && !control)
            moveCaret(selectionEnd(), false);
        else
            moveCaret(control ? nextWord(caret_) : nextCharacter(caret_), select);
        return true;
    case Qt::Key_Up:
        vertically(-1);
        return true;
    case Qt::Key_Down:
        vertically(1);
        return true;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
        // One row less than the view holds, so a row of the old page stays visible: 20 rows in
        // view give a step of 19. The lower limit of 1 keeps the keys working in a very low
        // window.
        const int page = std::max(1, rowsInView() - 1) * (key == Qt::Key_PageUp ? -1 : 1);
        // The view is scrolled by the same number of rows as the caret then moves, so the caret
        // keeps its height in the window except near the ends of the text.
        verticalScrollBar()->setValue(verticalScrollBar()->value() + page);
        vertically(page);
        return true;
    }
    case Qt::Key_Home:
        // Home and End work on the row as shown, not on the whole wrapped line; with Ctrl they go
        // to the ends of the text.
        moveCaret(control ? RowPosition{0, 0} : RowPosition{caret_.row, 0}, select);
        return true;
    case Qt::Key_End:
        moveCaret(control ? RowPosition{last, static_cast<int>(rowString(last).size())}
                          : RowPosition{caret_.row, static_cast<int>(rowString(caret_.row).size())},
                  select);
        return true;
    default:
        return false;
    }
}

// ---- keys ----------------------------------------------------------------------------------

void TAdvMemo::keyPressEvent(QKeyEvent* event) {
    // The order decides which meaning a key gets: the editor's own shortcuts first, then movement,
    // then erasing and the other editing keys, and typed text last.
    switch (OwnKeyOf(event)) {
    case OwnKey::Undo:
        undoStep();
        return;
    case OwnKey::Redo:
        redoStep();
        return;
    case OwnKey::DeleteRow:
        deleteCaretRow();
        return;
    case OwnKey::Nothing:
        return;
    case OwnKey::Cut:
        cutToClipboard();
        return;
    case OwnKey::Copy:
        copyToClipboard();
        return;
    case OwnKey::Paste:
        pasteFromClipboard();
        return;
    case OwnKey::SelectAll:
        selectAllText();
        return;
    case OwnKey::DeleteForward:
        deleteForward();
        return;
    case OwnKey::None:
        break;
    }
    if (moveKey(event)) {
        if (event->modifiers() & Qt::ShiftModifier)
            offerSelection();
        return;
    }
    const auto mods = event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier |
                                            Qt::AltModifier | Qt::MetaModifier);
    const int key = event->key();
    // Only Backspace alone or with Shift erases one character. Alt+Backspace has been taken as
    // undo above, and other combinations go on to the tests below.
    if (key == Qt::Key_Backspace && (mods == Qt::NoModifier || mods == Qt::ShiftModifier)) {
        deleteBackward();
        return;
    }
    // From column 0 previousWord gives the end of the row above, so the key then removes the line
    // break between two lines. At the very start of the text both ends are equal and replaceText
    // does nothing.
    if (event->matches(QKeySequence::DeleteStartOfWord)) {
        if (hasSelection())
            replaceText(selectionStart(), selectionEnd(), {});
        else if (!store_.empty())
            replaceText(previousWord(caret_), caret_, {});
        return;
    }
    if (event->matches(QKeySequence::DeleteEndOfLine)) {
        if (hasSelection()) {
            replaceText(selectionStart(), selectionEnd(), {});
        } else if (!store_.empty()) {
            const RowPosition end{caret_.row, static_cast<int>(rowString(caret_.row).size())};
            // At the row's end there is nothing left to cut, so the key deletes forward instead,
            // and pressing it again joins the next line.
            if (end != caret_)
                replaceText(caret_, end, {});
            else
                deleteForward();
        }
        return;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // A line break is inserted in overwrite mode as well, without taking the place of a
        // character; only a selection is replaced.
        replaceText(selectionStart(), selectionEnd(), QStringLiteral("\n"));
        return;
    }
    if (key == Qt::Key_Tab && mods == Qt::NoModifier) {
        tabKey();
        return;
    }
    // Insert with Shift or with Ctrl has already been taken as paste or copy, so only the bare key
    // switches between inserting and overwriting.
    if (key == Qt::Key_Insert && mods == Qt::NoModifier) {
        overwrite_ = !overwrite_;
        viewport()->update();
        return;
    }
    const QString text = event->text();
    if (!text.isEmpty()) {
        // The test looks at one UTF-16 unit at a time. A character outside the basic plane comes
        // as two surrogates, neither of which is printable alone, so they are let through; control
        // characters, such as the one Escape sends, are not.
        const bool printable = std::all_of(text.begin(), text.end(),
                                           [](QChar c) { return c.isPrint() || c.isSurrogate(); });
        if (printable && !(mods & (Qt::ControlModifier | Qt::MetaModifier)) &&
            !(mods & Qt::AltModifier)) {
            typeText(text);
            return;
        }
    }
    // An ignored key event goes on to the parent widget, so keys the editor has no use for can
    // still work in the window.
    event->ignore();
}

void TAdvMemo::inputMethodEvent(QInputMethodEvent* event) {
    // The finished text goes in before the new composition is stored, so that what is still being
    // composed appears behind it.
    if (!event->commitString().isEmpty())
        typeText(event->commitString());
    // The text being composed is shown at the caret, underlined, until it is typed.
    preedit_ = event->preeditString();
    // The caret stands at the end of the composed text unless the input method sends a place for
    // it, which is clamped to that text. None of this touches the store or the undo history.
    preeditCaret_ = static_cast<int>(preedit_.size());
    for (const QInputMethodEvent::Attribute& attribute : event->attributes())
        if (attribute.type == QInputMethodEvent::Cursor)
            preeditCaret_ = std::clamp(attribute.start, 0, static_cast<int>(preedit_.size()));
    viewport()->update();
    event->accept();
}

QVariant TAdvMemo::inputMethodQuery(Qt::InputMethodQuery query) const {
    switch (query) {
    case Qt::ImCursorRectangle:
        return cursorRect();
    case Qt::ImFont:
        return font();
    case Qt::ImCursorPosition:
        // The surrounding text given below is the caret's row alone, so positions are counted from
        // the start of that row.
        return caret_.column;
    case Qt::ImAnchorPosition:
        // An anchor in another row has no place in that text, so the caret's column is given for
        // it, as if nothing were selected.
        return anchor_.row == caret_.row ? anchor_.column : caret_.column;
    case Qt::ImSurroundingText:
        // With no rows in the store there is no caret row to read, and an empty string is given.
        return store_.empty() ? QString() : rowString(caret_.row);
    case Qt::ImCurrentSelection:
        // Input methods look at a selection to convert it again, which needs no more than a
        // few rows; a selection of a whole large text is not made into a string for them.
        return selectionEnd().row - selectionStart().row < kInputMethodSelectionRows
                   ? selectedText()
                   : QString();
    default:
        return QAbstractScrollArea::inputMethodQuery(query);
    }
}
