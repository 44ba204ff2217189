#include "ui/editor/AdvMemo.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTimer>
#include <QUrl>
#include <algorithm>

#include "analysis/editor_text.h"
#include "platform/file_reader.h"
#include "platform/text_decoding.h"
#include "ui/common/WaitCursor.h"
#include "ui/common/WebLink.h"
#include "ui/editor/EditorGutter.h"

using lexiquant::EditorRow;
using lexiquant::RowPosition;

namespace {

// A block's user state: bit 0 marks a continuation row, bit 1 a row whose addresses have been
// given their look (done when the row is first painted, so loading stays fast). -1 is a new
// block: a line start not yet painted.
constexpr int kContinuationState = 1;
constexpr int kLineStartState = 0;
constexpr int kAddressesShownBit = 2;
const QColor kRightMarginColor(0xDF, 0xE7, 0xEF); // BGR 15722463
const QColor kGutterBackground(0xF0, 0xF0, 0xF0);
const QColor kGutterText(0x80, 0x80, 0x80);

bool IsContinuation(const QTextBlock& block) {
    const int state = block.userState();
    return state > 0 && (state & kContinuationState);
}

QTextBlock LineStart(QTextBlock block) {
    while (IsContinuation(block) && block.previous().isValid())
        block = block.previous();
    return block;
}

QTextBlock LineEnd(QTextBlock block) {
    while (block.next().isValid() && IsContinuation(block.next()))
        block = block.next();
    return block;
}

/// Length of the character that ends before `column` (a surrogate pair is one character).
int PreviousCharLength(const QString& text, int column) {
    if (column >= 2 && text[column - 1].isLowSurrogate() && text[column - 2].isHighSurrogate())
        return 2;
    return 1;
}

int NextCharLength(const QString& text, int column) {
    if (column + 1 < text.size() && text[column].isHighSurrogate() &&
        text[column + 1].isLowSurrogate())
        return 2;
    return 1;
}

QString RunOpenDialog(QWidget* parent) {
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile); // a typed name need not exist
    dialog.setNameFilters(
        {QStringLiteral("Text Files (*.txt)"), QStringLiteral("Text file logs (*.log)")});
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace

TAdvMemo::TAdvMemo(QWidget* parent)
    : QPlainTextEdit(parent), gutter_(new EditorGutter(this)),
      urlOpener_([](const QString& url) { lexiquant::OpenWebAddress(url); }),
      fileChooser_(&RunOpenDialog) {
    QFont font(QStringLiteral("Courier New"), 10, QFont::Bold);
    font.setStyleHint(QFont::Monospace);
    setFont(font);
    QPalette colours = palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        colours.setColor(group, QPalette::Base, Qt::white);
        colours.setColor(group, QPalette::Text, Qt::black);
        colours.setColor(group, QPalette::Highlight, QColor(0, 0, 0x80));
        colours.setColor(group, QPalette::HighlightedText, Qt::white);
    }
    setPalette(colours);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    // Rows hold up to 80 characters, but wide characters (Chinese, Japanese) take up to twice
    // the room of the margin: a row wider than the view can be scrolled into it.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setTabChangesFocus(false);
    setAcceptDrops(true);
    document()->setUndoRedoEnabled(false);
    setViewportMargins(EditorGutter::kWidth, 0, 0, 0);

    addressFormat_.setForeground(Qt::blue);
    addressFormat_.setBackground(Qt::white);
    addressFormat_.setFontUnderline(true);

    connect(document(), &QTextDocument::contentsChange, this, &TAdvMemo::onContentsChange);
    connect(document(), &QTextDocument::contentsChange, this, [this] {
        countingTextValid_ = false;
        countingText_ = std::string();
    });
    connect(this, &QPlainTextEdit::updateRequest, this, &TAdvMemo::updateGutter);
}

TAdvMemo::~TAdvMemo() = default;

// ---- reading the rows --------------------------------------------------------------------

int TAdvMemo::rowCount() const {
    return noRows_ ? 0 : document()->blockCount();
}

EditorRow TAdvMemo::row(int row) const {
    QTextBlock block = document()->findBlockByNumber(row);
    return {block.text(), IsContinuation(block)};
}

RowPosition TAdvMemo::caretPosition() const {
    QTextCursor cursor = textCursor();
    return {cursor.blockNumber(), cursor.positionInBlock()};
}

std::vector<EditorRow> TAdvMemo::rowsAt(int first, int count) const {
    std::vector<EditorRow> rows;
    rows.reserve(count);
    QTextBlock block = document()->findBlockByNumber(first);
    for (int i = 0; i < count && block.isValid(); ++i, block = block.next())
        rows.push_back({block.text(), IsContinuation(block)});
    return rows;
}

namespace {

/// UTF-8 of UTF-16 rows separated by `rowSeparator`, every row followed by CR LF.
std::string CountingTextOf(QStringView rows, char16_t rowSeparator) {
    const char16_t* p = rows.utf16();
    const char16_t* const end = p + rows.size();
    std::string text;
    text.resize(static_cast<std::size_t>(rows.size()) * 3 + 2);
    char* out = text.data();
    while (p < end) {
        const char16_t c = *p++;
        if (c == rowSeparator) {
            *out++ = '\r';
            *out++ = '\n';
        } else if (c < 0x80) {
            *out++ = static_cast<char>(c);
        } else if (c < 0x800) {
            *out++ = static_cast<char>(0xC0 | (c >> 6));
            *out++ = static_cast<char>(0x80 | (c & 0x3F));
        } else if (c >= 0xD800 && c <= 0xDBFF && p < end && *p >= 0xDC00 && *p <= 0xDFFF) {
            const char32_t code = 0x10000 + ((char32_t(c) - 0xD800) << 10) + (*p++ - 0xDC00);
            *out++ = static_cast<char>(0xF0 | (code >> 18));
            *out++ = static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            *out++ = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            *out++ = static_cast<char>(0x80 | (code & 0x3F));
        } else {
            // A lone surrogate cannot be written as UTF-8.
            const char16_t unit = (c >= 0xD800 && c <= 0xDFFF) ? char16_t(0xFFFD) : c;
            *out++ = static_cast<char>(0xE0 | (unit >> 12));
            *out++ = static_cast<char>(0x80 | ((unit >> 6) & 0x3F));
            *out++ = static_cast<char>(0x80 | (unit & 0x3F));
        }
    }
    *out++ = '\r';
    *out++ = '\n';
    text.resize(static_cast<std::size_t>(out - text.data()));
    return text;
}

} // namespace

const std::string& TAdvMemo::textForCounting() const {
    if (noRows_) {
        static const std::string kNoText;
        return kNoText;
    }
    if (!countingTextValid_) {
        // The raw text holds U+2029 between rows; rows never hold one of their own.
        countingText_ = CountingTextOf(document()->toRawText(), u'\u2029');
        countingTextValid_ = true;
    }
    return countingText_;
}

std::vector<bool> TAdvMemo::rowContinuations() const {
    std::vector<bool> continuations;
    if (noRows_)
        return continuations;
    continuations.reserve(static_cast<std::size_t>(document()->blockCount()));
    for (QTextBlock block = document()->firstBlock(); block.isValid(); block = block.next())
        continuations.push_back(IsContinuation(block));
    return continuations;
}

int TAdvMemo::positionOf(RowPosition position) const {
    QTextBlock block = document()->findBlockByNumber(position.row);
    int column = std::clamp(position.column, 0, block.length() - 1);
    // A column kept from another row may fall between the two halves of a character outside
    // the BMP; the caret goes before the character, so that no key splits it.
    const QString text = block.text();
    if (column > 0 && column < text.size() && text[column].isLowSurrogate() &&
        text[column - 1].isHighSurrogate())
        --column;
    return block.position() + column;
}

// ---- changing the document ---------------------------------------------------------------

void TAdvMemo::putRows(int first, int oldCount, const std::vector<EditorRow>& rows) {
    QTextDocument* doc = document();
    ++ownEdits_;
    const QTextBlock after = doc->findBlockByNumber(first + oldCount);
    const int afterState = after.isValid() ? after.userState() : -1;
    QString joined;
    for (const EditorRow& row : rows) {
        if (!joined.isEmpty() || &row != &rows.front())
            joined += u'\n';
        joined += row.text;
    }
    QTextCursor cursor(doc);
    cursor.beginEditBlock();
    const QTextCharFormat plain;
    if (oldCount > 0) {
        QTextBlock a = doc->findBlockByNumber(first);
        QTextBlock b = doc->findBlockByNumber(first + oldCount - 1);
        if (!rows.empty()) {
            cursor.setPosition(a.position());
            cursor.setPosition(b.position() + b.length() - 1, QTextCursor::KeepAnchor);
            cursor.insertText(joined, plain);
        } else if (b.next().isValid()) {
            cursor.setPosition(a.position());
            cursor.setPosition(b.next().position(), QTextCursor::KeepAnchor);
            cursor.removeSelectedText();
        } else {
            // Removing the last rows joins the row above them with the removed ones, and the
            // row that is left takes the state of the last removed row: put its own back.
            QTextBlock before = a.previous();
            const int beforeState = before.userState();
            cursor.setPosition(before.position() + before.length() - 1);
            cursor.setPosition(b.position() + b.length() - 1, QTextCursor::KeepAnchor);
            cursor.removeSelectedText();
            doc->findBlockByNumber(first - 1).setUserState(beforeState);
        }
    } else if (!rows.empty()) {
        if (first < doc->blockCount()) {
            cursor.setPosition(doc->findBlockByNumber(first).position());
            cursor.insertText(joined + u'\n', plain);
        } else {
            cursor.movePosition(QTextCursor::End);
            cursor.insertText(u'\n' + joined, plain);
        }
    }
    QTextBlock block = doc->findBlockByNumber(first);
    for (const EditorRow& row : rows) {
        block.setUserState(row.continuation ? kContinuationState : kLineStartState);
        block = block.next();
    }
    if (block.isValid())
        block.setUserState(afterState);
    QTextBlock firstBlock = doc->firstBlock();
    if (IsContinuation(firstBlock))
        firstBlock.setUserState(kLineStartState);
    cursor.endEditBlock();
    --ownEdits_;
    gutter_->update();
}

void TAdvMemo::formatAddresses(const QTextBlock& block, const QString& text) {
    QTextCursor cursor(block);
    for (const lexiquant::AddressRun& run : lexiquant::FindAddresses(text)) {
        cursor.setPosition(block.position() + run.start);
        cursor.setPosition(block.position() + run.start + run.length, QTextCursor::KeepAnchor);
        cursor.setCharFormat(addressFormat_);
    }
}

bool TAdvMemo::selectTextAt(int row, std::int64_t column, const QString& text) {
    if (noRows_ || row < 0 || row >= document()->blockCount() || column < 0)
        return false;
    QTextBlock block = document()->findBlockByNumber(row);
    // The column counts characters; the block's text counts UTF-16 units.
    const QString first = block.text();
    qsizetype offset = 0;
    for (std::int64_t c = 0; c < column; ++c) {
        if (offset >= first.size())
            return false;
        offset += first[offset].isHighSurrogate() && offset + 1 < first.size() ? 2 : 1;
    }
    const int start = block.position() + static_cast<int>(offset);
    qsizetype matched = 0;
    int end = start;
    for (;;) {
        const QString rowText = block.text();
        const qsizetype available = rowText.size() - offset;
        const qsizetype wanted = std::min(available, text.size() - matched);
        if (QStringView(rowText).sliced(offset, wanted) !=
            QStringView(text).sliced(matched, wanted))
            return false;
        matched += wanted;
        end = block.position() + static_cast<int>(offset + wanted);
        if (matched == text.size())
            break;
        block = block.next();
        if (!block.isValid() || !IsContinuation(block))
            return false;
        offset = 0;
    }
    setCaret(start, end);
    return true;
}

void TAdvMemo::setCaret(int anchor, int position) {
    QTextCursor cursor(document());
    cursor.setPosition(anchor);
    cursor.setPosition(position, QTextCursor::KeepAnchor);
    setTextCursor(cursor);
    ensureCursorVisible();
}

void TAdvMemo::replaceText(int from, int to, const QString& insert, Merge merge) {
    if (from > to)
        std::swap(from, to);
    if (from == to && insert.isEmpty())
        return;
    QTextDocument* doc = document();
    if (noRows_) {
        // Typing into an editor without rows makes its first row.
        lexiquant::RowEdit edit = lexiquant::ReplaceInRows({EditorRow{}}, {}, {}, insert);
        applyRows(0, {EditorRow{}}, std::move(edit.rows), edit.caret, merge);
        return;
    }
    const QTextBlock fromBlock = doc->findBlock(from);
    const QTextBlock toBlock = doc->findBlock(to);
    // Wrapping starts at a row that the edit cannot move: a line start, or a row that follows
    // one beginning too far before the edit for the edit to change its break.
    QTextBlock start = fromBlock;
    int reach = from - fromBlock.position();
    while (IsContinuation(start)) {
        const QTextBlock previous = start.previous();
        if (reach + previous.length() - 1 >= lexiquant::kRewrapReach)
            break;
        start = previous;
        reach += previous.length() - 1;
    }
    const int first = start.blockNumber();
    // Rows behind the edit are taken until the new breaks meet the old ones.
    std::vector<EditorRow> rows;
    lexiquant::RowSpanEdit span;
    for (int extra = 8;; extra *= 4) {
        QTextBlock last = toBlock;
        bool endsLine = false;
        for (int taken = 0;; ++taken) {
            const QTextBlock next = last.next();
            if (!next.isValid() || !IsContinuation(next)) {
                endsLine = true;
                break;
            }
            if (taken == extra)
                break;
            last = next;
        }
        rows = rowsAt(first, last.blockNumber() - first + 1);
        span = lexiquant::ReplaceInRowSpan(
            rows, endsLine, {fromBlock.blockNumber() - first, from - fromBlock.position()},
            {toBlock.blockNumber() - first, to - toBlock.position()}, insert);
        if (span.complete)
            break;
    }
    rows.resize(span.oldCount);
    span.caret.row += first;
    applyRows(first, std::move(rows), std::move(span.rows), span.caret, merge);
}

void TAdvMemo::applyRows(int first, std::vector<EditorRow> oldRows, std::vector<EditorRow> newRows,
                         RowPosition caret, Merge merge) {
    const QTextCursor before = textCursor();
    // Only the rows that differ are replaced and remembered.
    std::size_t same = 0;
    while (same < oldRows.size() && same < newRows.size() && oldRows[same] == newRows[same])
        ++same;
    std::size_t sameEnd = 0;
    while (sameEnd < oldRows.size() - same && sameEnd < newRows.size() - same &&
           oldRows[oldRows.size() - 1 - sameEnd] == newRows[newRows.size() - 1 - sameEnd])
        ++sameEnd;
    UndoStep step;
    step.first = first + static_cast<int>(same);
    step.oldRows.assign(std::make_move_iterator(oldRows.begin() + same),
                        std::make_move_iterator(oldRows.end() - sameEnd));
    step.newRows.assign(std::make_move_iterator(newRows.begin() + same),
                        std::make_move_iterator(newRows.end() - sameEnd));
    step.anchorBefore = before.anchor();
    step.caretBefore = before.position();
    step.noRowsBefore = noRows_;
    step.merge = merge;
    const bool changed = noRows_ || !step.oldRows.empty() || !step.newRows.empty();
    if (changed)
        putRows(step.first, static_cast<int>(step.oldRows.size()), step.newRows);
    noRows_ = false;
    const int position = positionOf(caret);
    setCaret(position, position);
    if (!changed)
        return;
    step.caretAfter = position;
    pushUndo(std::move(step));
}

void TAdvMemo::pushUndo(UndoStep step) {
    redo_.clear();
    if (step.merge != Merge::None && !undo_.empty()) {
        UndoStep& last = undo_.back();
        const int lastEnd = last.first + static_cast<int>(last.newRows.size());
        if (last.merge == step.merge && last.caretAfter == step.caretBefore &&
            step.anchorBefore == step.caretBefore && step.first >= last.first &&
            step.first + static_cast<int>(step.oldRows.size()) <= lastEnd) {
            const int grown =
                static_cast<int>(step.newRows.size()) - static_cast<int>(step.oldRows.size());
            last.newRows = rowsAt(last.first, static_cast<int>(last.newRows.size()) + grown);
            last.caretAfter = step.caretAfter;
            last.noRowsAfter = false;
            return;
        }
    }
    undo_.push_back(std::move(step));
    if (undo_.size() > static_cast<std::size_t>(kUndoLimit))
        undo_.pop_front();
}

void TAdvMemo::undoStep() {
    if (undo_.empty())
        return;
    UndoStep step = std::move(undo_.back());
    undo_.pop_back();
    putRows(step.first, static_cast<int>(step.newRows.size()), step.oldRows);
    noRows_ = step.noRowsBefore;
    setCaret(step.anchorBefore, step.caretBefore);
    redo_.push_back(std::move(step));
}

void TAdvMemo::redoStep() {
    if (redo_.empty())
        return;
    UndoStep step = std::move(redo_.back());
    redo_.pop_back();
    putRows(step.first, static_cast<int>(step.oldRows.size()), step.newRows);
    noRows_ = step.noRowsAfter;
    setCaret(step.caretAfter, step.caretAfter);
    undo_.push_back(std::move(step));
}

// A change that did not come through this class (none is expected): its lines are wrapped
// again and the undo history, which no longer fits the text, is dropped.
void TAdvMemo::onContentsChange(int position, int, int added) {
    if (ownEdits_ > 0)
        return;
    undo_.clear();
    redo_.clear();
    noRows_ = false;
    QTimer::singleShot(
        0, this, [this, position, added] { rewrapAfterOutsideChange(position, position + added); });
}

void TAdvMemo::rewrapAfterOutsideChange(int from, int to) {
    QTextDocument* doc = document();
    from = std::clamp(from, 0, doc->characterCount() - 1);
    to = std::clamp(to, from, doc->characterCount() - 1);
    const int first = LineStart(doc->findBlock(from)).blockNumber();
    const int last = LineEnd(doc->findBlock(to)).blockNumber();
    std::vector<EditorRow> rows = rowsAt(first, last - first + 1);
    // Rows that the change made may carry any state; a row without a state starts a line.
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i].continuation =
            i > 0 && IsContinuation(doc->findBlockByNumber(first + static_cast<int>(i)));
    rows.front().continuation = false;
    std::vector<EditorRow> wrapped = lexiquant::ReplaceInRows(rows, {}, {}, {}).rows;
    const QTextCursor cursor = textCursor();
    putRows(first, last - first + 1, wrapped);
    setTextCursor(cursor);
}

// ---- loading -------------------------------------------------------------------------------

void TAdvMemo::loadFromFile(const QString& path) {
    WaitCursor busy;
    // Reading stops where the text ends, so an endless device cannot fill memory.
    const std::string decoded = lexiquant::ReadTextFile(QFile::encodeName(path).toStdString());
    // The engine's rows, joined with "\n" for the document, as the counter makes them.
    std::string joined;
    joined.reserve(decoded.size() + decoded.size() / 64);
    std::vector<int> continuations;
    int rows = 0;
    lexiquant::RowSplitter splitter;
    const lexiquant::RowSplitter::Sink sink = [&](std::string_view text, bool continuation) {
        if (rows > 0)
            joined += '\n';
        joined.append(text);
        if (continuation)
            continuations.push_back(rows);
        ++rows;
    };
    splitter.feed(decoded, sink);
    splitter.finish(sink);
    QString text = QString::fromUtf8(joined);
    joined = std::string();
    lexiquant::ReplaceRowBreakingCharacters(text);
    setRowsFromText(text, rows, continuations);
    if (rows > 0) {
        countingText_ = CountingTextOf(text, u'\n');
        countingTextValid_ = true;
    }
}

void TAdvMemo::setRowsFromText(const QString& text, int rowCount,
                               const std::vector<int>& continuations) {
    ++ownEdits_;
    setPlainText(text);
    QTextDocument* doc = document();
    for (int row : continuations)
        doc->findBlockByNumber(row).setUserState(kContinuationState);
    --ownEdits_;
    noRows_ = rowCount == 0;
    undo_.clear();
    redo_.clear();
    setCaret(0, 0);
    verticalScrollBar()->setValue(0);
    gutter_->update();
}

void TAdvMemo::loadFiles(const QStringList& paths) {
    for (const QString& path : paths)
        loadFromFile(path);
}

QString TAdvMemo::chooseFileToOpen(QWidget* parent) const {
    return fileChooser_(parent);
}

// ---- commands ------------------------------------------------------------------------------

QString TAdvMemo::textBetween(int from, int to, QStringView lineBreak) const {
    if (noRows_ || from >= to)
        return {};
    const QTextBlock a = document()->findBlock(from);
    const QTextBlock b = document()->findBlock(to);
    const int first = a.blockNumber();
    return lexiquant::JoinedText(rowsAt(first, b.blockNumber() - first + 1),
                                 {0, from - a.position()},
                                 {b.blockNumber() - first, to - b.position()}, lineBreak);
}

void TAdvMemo::copyToClipboard() {
    const QTextCursor cursor = textCursor();
    QGuiApplication::clipboard()->setText(
        textBetween(cursor.selectionStart(), cursor.selectionEnd(), u"\r\n"));
}

void TAdvMemo::cutToClipboard() {
    copyToClipboard();
    removeSelection();
}

void TAdvMemo::removeSelection() {
    QTextCursor cursor = textCursor();
    if (cursor.hasSelection())
        replaceText(cursor.selectionStart(), cursor.selectionEnd(), {});
}

void TAdvMemo::pasteFromClipboard() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data || !data->hasText())
        return;
    pasteText(data->text());
}

void TAdvMemo::pasteText(const QString& text) {
    QTextCursor cursor = textCursor();
    replaceText(cursor.selectionStart(), cursor.selectionEnd(),
                lexiquant::NormalizeInsertedText(text));
}

void TAdvMemo::clearAll() {
    ++ownEdits_;
    setPlainText(QString());
    --ownEdits_;
    noRows_ = true;
    undo_.clear();
    redo_.clear();
    setCaret(0, 0);
    verticalScrollBar()->setValue(0);
    gutter_->update();
}

void TAdvMemo::selectAllText() {
    if (noRows_)
        return;
    // The view stays where it is.
    const int scrolled = verticalScrollBar()->value();
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    setTextCursor(cursor);
    verticalScrollBar()->setValue(scrolled);
}

void TAdvMemo::deleteRowAtSelectionStart() {
    if (noRows_)
        return;
    deleteRow(document()->findBlock(textCursor().selectionStart()).blockNumber());
}

void TAdvMemo::deleteCaretRow() {
    if (noRows_)
        return;
    deleteRow(textCursor().blockNumber());
}

void TAdvMemo::deleteRow(int row) {
    const int count = document()->blockCount();
    const RowPosition caret = caretPosition();
    if (count == 1) {
        applyRows(0, rowsAt(0, 1), {EditorRow{}}, {0, 0}, Merge::None);
        return;
    }
    const QTextBlock block = document()->findBlockByNumber(row);
    const int first = LineStart(block).blockNumber();
    const int last = LineEnd(block).blockNumber();
    std::vector<EditorRow> rows = rowsAt(first, last - first + 1);
    std::vector<EditorRow> rest = lexiquant::RemoveRowFromLines(rows, row - first);
    const int newCount = count - static_cast<int>(rows.size()) + static_cast<int>(rest.size());
    int caretRow = caret.row;
    if (row == count - 1)
        caretRow = newCount - 1;
    else if (row < caret.row)
        caretRow = caret.row - 1;
    caretRow = std::clamp(caretRow, 0, newCount - 1);
    applyRows(first, std::move(rows), std::move(rest), {caretRow, caret.column}, Merge::None);
}

// ---- keys ----------------------------------------------------------------------------------

namespace {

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

OwnKey OwnKeyOf(const QKeyEvent* event) {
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
    if (event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo) ||
        event->matches(QKeySequence::DeleteCompleteLine) || key == Qt::Key_Backtab)
        return OwnKey::Nothing;
    return OwnKey::None;
}

} // namespace

bool TAdvMemo::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (OwnKeyOf(key) != OwnKey::None || key->matches(QKeySequence::DeleteEndOfLine) ||
            key->matches(QKeySequence::DeleteStartOfWord)) {
            event->accept();
            return true;
        }
    }
    return QPlainTextEdit::event(event);
}

void TAdvMemo::keyPressEvent(QKeyEvent* event) {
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
    const auto mods = event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier |
                                            Qt::AltModifier | Qt::MetaModifier);
    const int key = event->key();
    if (key == Qt::Key_Backspace && (mods == Qt::NoModifier || mods == Qt::ShiftModifier)) {
        deleteBackward();
        return;
    }
    if (event->matches(QKeySequence::DeleteStartOfWord)) {
        QTextCursor cursor = textCursor();
        if (!cursor.hasSelection())
            cursor.movePosition(QTextCursor::PreviousWord, QTextCursor::KeepAnchor);
        replaceText(cursor.selectionStart(), cursor.selectionEnd(), {});
        return;
    }
    if (event->matches(QKeySequence::DeleteEndOfLine)) {
        QTextCursor cursor = textCursor();
        if (!cursor.hasSelection())
            cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        if (cursor.hasSelection())
            replaceText(cursor.selectionStart(), cursor.selectionEnd(), {});
        else
            deleteForward();
        return;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        QTextCursor cursor = textCursor();
        replaceText(cursor.selectionStart(), cursor.selectionEnd(), QStringLiteral("\n"));
        return;
    }
    if (key == Qt::Key_Tab && mods == Qt::NoModifier) {
        tabKey();
        return;
    }
    if (key == Qt::Key_Insert && mods == Qt::NoModifier) {
        setOverwriteMode(!overwriteMode());
        return;
    }
    const QString text = event->text();
    if (!text.isEmpty()) {
        const bool printable = std::all_of(text.begin(), text.end(),
                                           [](QChar c) { return c.isPrint() || c.isSurrogate(); });
        if (printable && !(mods & (Qt::ControlModifier | Qt::MetaModifier)) &&
            !(mods & Qt::AltModifier)) {
            typeText(text);
            return;
        }
        event->ignore();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void TAdvMemo::inputMethodEvent(QInputMethodEvent* event) {
    if (!event->commitString().isEmpty()) {
        typeText(event->commitString());
        QInputMethodEvent rest(event->preeditString(), event->attributes());
        QPlainTextEdit::inputMethodEvent(&rest);
        return;
    }
    QPlainTextEdit::inputMethodEvent(event);
}

void TAdvMemo::typeText(const QString& text) {
    const QString insert = lexiquant::NormalizeInsertedText(text);
    QTextCursor cursor = textCursor();
    if (overwriteMode() && !cursor.hasSelection() && !noRows_) {
        const QTextBlock block = cursor.block();
        const int end = block.position() + block.length() - 1;
        replaceText(cursor.position(),
                    std::min<int>(cursor.position() + static_cast<int>(insert.size()), end), insert,
                    Merge::Typing);
        return;
    }
    replaceText(cursor.selectionStart(), cursor.selectionEnd(), insert, Merge::Typing);
}

void TAdvMemo::deleteBackward() {
    QTextCursor cursor = textCursor();
    if (cursor.hasSelection()) {
        replaceText(cursor.selectionStart(), cursor.selectionEnd(), {});
        return;
    }
    if (noRows_)
        return;
    const QTextBlock block = cursor.block();
    const int column = cursor.positionInBlock();
    const int position = cursor.position();
    if (column > 0) {
        replaceText(position - PreviousCharLength(block.text(), column), position, {},
                    Merge::Erasing);
        return;
    }
    const QTextBlock previous = block.previous();
    if (!previous.isValid())
        return;
    const int previousEnd = previous.position() + previous.length() - 1;
    if (IsContinuation(block) && previous.length() > 1) {
        // The character before the caret is the last one of the row above.
        const QString text = previous.text();
        replaceText(previousEnd - PreviousCharLength(text, static_cast<int>(text.size())), position,
                    {}, Merge::Erasing);
    } else {
        replaceText(previousEnd, position, {}, Merge::Erasing);
    }
}

void TAdvMemo::deleteForward() {
    QTextCursor cursor = textCursor();
    if (cursor.hasSelection()) {
        replaceText(cursor.selectionStart(), cursor.selectionEnd(), {});
        return;
    }
    if (noRows_)
        return;
    const QTextBlock block = cursor.block();
    const QString text = block.text();
    const int column = cursor.positionInBlock();
    const int position = cursor.position();
    if (column < text.size()) {
        replaceText(position, position + NextCharLength(text, column), {}, Merge::Erasing);
        return;
    }
    const QTextBlock next = block.next();
    if (!next.isValid())
        return;
    if (IsContinuation(next) && next.length() > 1)
        replaceText(position, next.position() + NextCharLength(next.text(), 0), {}, Merge::Erasing);
    else
        replaceText(position, next.position(), {}, Merge::Erasing);
}

void TAdvMemo::tabKey() {
    const QString spaces(static_cast<qsizetype>(lexiquant::kTabSize), u' ');
    QTextCursor cursor = textCursor();
    if (!overwriteMode() || cursor.hasSelection() || noRows_) {
        replaceText(cursor.selectionStart(), cursor.selectionEnd(), spaces, Merge::Typing);
        return;
    }
    // Overwrite mode: the caret moves four columns, padding the row with spaces at its end.
    const QTextBlock block = cursor.block();
    const int length = block.length() - 1;
    const int target = cursor.positionInBlock() + static_cast<int>(lexiquant::kTabSize);
    if (target <= length) {
        setCaret(block.position() + target, block.position() + target);
        return;
    }
    const int end = block.position() + length;
    replaceText(end, end, QString(target - length, u' '), Merge::Typing);
}

// ---- mouse, menu, drawing ------------------------------------------------------------------

void TAdvMemo::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || (event->modifiers() & Qt::ShiftModifier)) {
        QPlainTextEdit::mousePressEvent(event);
        return;
    }
    const QPoint point = event->position().toPoint();
    const QTextCursor cursor = textCursor();
    const int hit = cursorForPosition(point).position();
    const bool inSelection =
        cursor.hasSelection() && hit >= cursor.selectionStart() && hit <= cursor.selectionEnd();
    QPlainTextEdit::mousePressEvent(event);
    if (!inSelection && !textCursor().hasSelection())
        openAddressAt(point);
}

void TAdvMemo::openAddressAt(const QPoint& point) {
    if (noRows_)
        return;
    const QTextCursor at = cursorForPosition(point);
    const QTextBlock block = at.block();
    const QRectF area = blockBoundingGeometry(block).translated(contentOffset());
    if (point.y() < area.top() || point.y() >= area.bottom())
        return;
    // The character under the pointer: the caret stands at its left or right edge.
    int column = at.positionInBlock();
    if (point.x() < cursorRect(at).center().x())
        --column;
    const QString text = block.text();
    const lexiquant::AddressRun run = lexiquant::AddressAt(text, column);
    if (run.length > 0)
        urlOpener_(lexiquant::AddressToUrl(QStringView(text).sliced(run.start, run.length)));
}

void TAdvMemo::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createContextMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

QMenu* TAdvMemo::createContextMenu(QWidget* parent) {
    const bool selected = textCursor().hasSelection();
    const QMimeData* clip = QGuiApplication::clipboard()->mimeData();
    auto* menu = new QMenu(parent);
    menu->addAction(QStringLiteral("Undo"), this, &TAdvMemo::undoStep)->setEnabled(canUndo());
    menu->addAction(QStringLiteral("Redo"), this, &TAdvMemo::redoStep)->setEnabled(canRedo());
    menu->addSeparator();
    menu->addAction(QStringLiteral("Copy\tCtrl-C"), this, &TAdvMemo::copyToClipboard)
        ->setEnabled(selected);
    menu->addAction(QStringLiteral("Cut\tCtrl-X"), this, &TAdvMemo::cutToClipboard)
        ->setEnabled(selected);
    menu->addAction(QStringLiteral("Paste\tCtrl-V"), this, &TAdvMemo::pasteFromClipboard)
        ->setEnabled(clip && clip->hasText());
    menu->addAction(QStringLiteral("Delete"), this, &TAdvMemo::removeSelection)
        ->setEnabled(selected);
    menu->addSeparator();
    menu->addAction(QStringLiteral("Select All\tCtrl-A"), this, &TAdvMemo::selectAllText);
    return menu;
}

void TAdvMemo::resizeEvent(QResizeEvent* event) {
    QPlainTextEdit::resizeEvent(event);
    placeGutter();
}

bool TAdvMemo::viewportEvent(QEvent* event) {
    // The view also changes its height when the horizontal scroll bar comes or goes.
    if (event->type() == QEvent::Resize)
        placeGutter();
    return QPlainTextEdit::viewportEvent(event);
}

void TAdvMemo::placeGutter() {
    const QRect area = contentsRect();
    gutter_->setGeometry(area.left(), area.top(), EditorGutter::kWidth, viewport()->height());
}

void TAdvMemo::showVisibleAddresses() {
    const qreal bottom = viewport()->height();
    QTextBlock block = firstVisibleBlock();
    qreal top = blockBoundingGeometry(block).translated(contentOffset()).top();
    ++ownEdits_;
    for (; block.isValid() && top <= bottom; block = block.next()) {
        top += blockBoundingRect(block).height();
        const int state = std::max(block.userState(), 0);
        if (state & kAddressesShownBit)
            continue;
        block.setUserState(state | kAddressesShownBit);
        const QString text = block.text();
        if (lexiquant::MayHoldAddress(text))
            formatAddresses(block, text);
    }
    --ownEdits_;
}

void TAdvMemo::paintEvent(QPaintEvent* event) {
    showVisibleAddresses();
    QPlainTextEdit::paintEvent(event);
    // The right margin: a line 2 pixels wide after column 80.
    QPainter painter(viewport());
    const qreal x = contentOffset().x() + document()->documentMargin() +
                    QFontMetricsF(font()).horizontalAdvance(
                        QString(static_cast<qsizetype>(lexiquant::kRightMargin), u'M'));
    painter.fillRect(QRectF(x + 1, 0, 2, viewport()->height()), kRightMarginColor);
}

void TAdvMemo::paintGutter(QPaintEvent* event) {
    QPainter painter(gutter_);
    painter.fillRect(event->rect(), kGutterBackground);
    if (noRows_)
        return;
    QFont numbers(QStringLiteral("Courier New"), 10);
    numbers.setStyleHint(QFont::Monospace);
    painter.setPen(kGutterText);
    QTextBlock block = firstVisibleBlock();
    int number = block.blockNumber();
    qreal top = blockBoundingGeometry(block).translated(contentOffset()).top();
    const int width = gutter_->width() - 4;
    // Numbers of six digits and more are drawn narrower so that they fit the gutter.
    const qreal widest = QFontMetricsF(numbers).horizontalAdvance(
        QString::number(number + viewport()->height() / std::max(1, fontMetrics().height()) + 1));
    if (widest > width)
        numbers.setStretch(std::max(50, static_cast<int>(100 * width / widest)));
    painter.setFont(numbers);
    while (block.isValid() && top <= event->rect().bottom()) {
        const qreal height = blockBoundingRect(block).height();
        if (block.isVisible() && top + height >= event->rect().top())
            painter.drawText(QRectF(0, top, width, height), Qt::AlignRight | Qt::AlignVCenter,
                             QString::number(number + 1));
        block = block.next();
        top += height;
        ++number;
    }
}

void TAdvMemo::updateGutter(const QRect& rect, int dy) {
    if (dy != 0)
        gutter_->scroll(0, dy);
    else
        gutter_->update(0, rect.y(), gutter_->width(), rect.height());
}

// ---- clipboard formats and dropping --------------------------------------------------------

bool TAdvMemo::canInsertFromMimeData(const QMimeData* source) const {
    return source->hasText();
}

void TAdvMemo::insertFromMimeData(const QMimeData* source) {
    if (source->hasText())
        pasteText(source->text());
}

QMimeData* TAdvMemo::createMimeDataFromSelection() const {
    auto* data = new QMimeData;
    const QTextCursor cursor = textCursor();
    data->setText(textBetween(cursor.selectionStart(), cursor.selectionEnd(), u"\r\n"));
    return data;
}

namespace {

QStringList LocalFiles(const QMimeData* data) {
    QStringList files;
    if (data && data->hasUrls())
        for (const QUrl& url : data->urls())
            if (url.isLocalFile())
                files << url.toLocalFile();
    return files;
}

} // namespace

void TAdvMemo::dragEnterEvent(QDragEnterEvent* event) {
    if (!LocalFiles(event->mimeData()).isEmpty()) {
        event->acceptProposedAction();
        return;
    }
    QPlainTextEdit::dragEnterEvent(event);
}

void TAdvMemo::dragMoveEvent(QDragMoveEvent* event) {
    if (!LocalFiles(event->mimeData()).isEmpty()) {
        event->acceptProposedAction();
        return;
    }
    QPlainTextEdit::dragMoveEvent(event);
}

void TAdvMemo::dropEvent(QDropEvent* event) {
    const QStringList files = LocalFiles(event->mimeData());
    if (!files.isEmpty()) {
        event->acceptProposedAction();
        loadFiles(files);
        return;
    }
    // Text dropped: inserted where it falls, moved when it was dragged from this editor.
    QDragLeaveEvent leave;
    QPlainTextEdit::dragLeaveEvent(&leave); // takes the drop caret away
    if (!event->mimeData()->hasText())
        return;
    const QString text = lexiquant::NormalizeInsertedText(event->mimeData()->text());
    const int at = cursorForPosition(event->position().toPoint()).position();
    const QTextCursor selection = textCursor();
    const bool move = event->source() == this && event->dropAction() == Qt::MoveAction &&
                      selection.hasSelection();
    event->acceptProposedAction();
    if (move && at >= selection.selectionStart() && at <= selection.selectionEnd())
        return;
    const int start = selection.selectionStart();
    const int end = selection.selectionEnd();
    if (!move) {
        replaceText(at, at, text);
    } else if (at < start) {
        // One step: the stretch from the drop point to the selection's end, rearranged.
        replaceText(at, end, textBetween(start, end, u"\n") + textBetween(at, start, u"\n"));
    } else {
        replaceText(start, at, textBetween(end, at, u"\n") + textBetween(start, end, u"\n"));
    }
}
