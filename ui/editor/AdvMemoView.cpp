// The editor's view: the rows in view laid out and painted one by one, the gutter, the margin
// line, the caret and scrolling.
#include <QApplication>
#include <QPainter>
#include <QScrollBar>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

#include "analysis/text/editor_text.h"
#include "ui/editor/AdvMemo.h"
#include "ui/editor/EditorGutter.h"

using lexiquant::RowPosition;

namespace {

// Converts between row and column positions and viewport pixels, and paints with the same
// arithmetic. The scroll bars hold the scroll state: the vertical one counts rows, the horizontal
// one pixels, and the geometry methods read them afresh. Measuring and painting both go through
// layOutRow, which keeps hit tests in line with the drawn glyphs. Painting and scrolling to a
// position raise widest_, which sets the horizontal range. The two blink and auto-scroll timers
// end up in timerEvent.
constexpr int kMargin = TAdvMemo::kTextMargin;
const QColor kRightMarginColor(0xDF, 0xE7, 0xEF); // BGR 15722463
const QColor kGutterBackground(0xF0, 0xF0, 0xF0);
// Dim grey that still reads at 4.8:1 on the gutter's grey.
const QColor kGutterText(0x69, 0x69, 0x69);

QTextCharFormat AddressFormat() {
    QTextCharFormat format;
    format.setForeground(Qt::blue);
    format.setBackground(Qt::white);
    format.setFontUnderline(true);
    return format;
}

} // namespace

// ---- geometry ------------------------------------------------------------------------------

int TAdvMemo::rowHeight() const {
    return std::max(1, fontMetrics().height());
}

// Counts whole rows only: with 98 pixels below the margin and rows of 16, the answer is 6 and the
// cut seventh row is left out. The minimum of 1 keeps paging and scrollToPosition working in a
// tiny viewport.
int TAdvMemo::rowsInView() const {
    return std::max(1, (viewport()->height() - kMargin) / rowHeight());
}

int TAdvMemo::firstRowInView() const {
    return verticalScrollBar()->value();
}

// The viewport x of column 0. It turns negative once the view is scrolled right by more than the
// margin.
int TAdvMemo::textLeft() const {
    return kMargin - horizontalScrollBar()->value();
}

// Lays the row out as one unwrapped line, so callers can go straight to lineAt(0). The preedit
// text takes up room in the layout without being part of the row's text. Formats must be set on
// the layout before this call, as paintEvent does.
void TAdvMemo::layOutRow(QTextLayout& layout, const QString& text, const QString& preedit,
                         int preeditColumn) const {
    layout.setText(text);
    if (!preedit.isEmpty())
        layout.setPreeditArea(preeditColumn, preedit);
    layout.setFont(font());
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid())
        line.setPosition(QPointF(0, 0));
    layout.endLayout();
}

// Measured from the start of the row, without margin or scrolling; callers add textLeft() to get a
// viewport x.
qreal TAdvMemo::xOfColumn(int row, int column) const {
    if (store_.empty())
        return 0;
    QTextLayout layout;
    layOutRow(layout, rowString(row));
    return layout.lineAt(0).cursorToX(column);
}

// Rounds to the nearest gap between characters, so the right half of a glyph gives the column
// after it. Takes an x relative to the row's start, the inverse of xOfColumn.
int TAdvMemo::columnAt(int row, qreal x) const {
    if (store_.empty())
        return 0;
    QTextLayout layout;
    const QString text = rowString(row);
    layOutRow(layout, text);
    const int column = layout.lineAt(0).xToCursor(x, QTextLine::CursorBetweenCharacters);
    return clamped({row, std::clamp(column, 0, static_cast<int>(text.size()))}).column;
}

// Finds a position for a point anywhere, even outside the text: rows are clamped to the first and
// last, columns to the row's ends. characterAt is the strict counterpart.
RowPosition TAdvMemo::positionAt(const QPoint& point) const {
    if (store_.empty())
        return {};
    const int offset = point.y() - kMargin;
    // Integer division rounds towards zero, so a point just above the text would land on the first
    // row; the explicit -1 gives the row before it. With row 10 on top and rows of 16 pixels,
    // offset 35 gives row 12 and offset -5 gives row 9.
    const int row = firstRowInView() + (offset < 0 ? -1 : offset / rowHeight());
    const int clampedRow = std::clamp(row, 0, rowCount() - 1);
    return {clampedRow, columnAt(clampedRow, point.x() - textLeft())};
}

qreal TAdvMemo::lineEndMarkWidth() const {
    return std::max(3.0, QFontMetricsF(font()).averageCharWidth() / 2);
}

// May lie outside the viewport when the caret is scrolled away. In overwrite mode it is as wide as
// an M, otherwise 1 pixel.
QRect TAdvMemo::cursorRect() const {
    const int row = store_.empty() ? 0 : caret_.row;
    const int x = textLeft() + static_cast<int>(xOfColumn(row, caret_.column));
    const int width =
        overwrite_ ? std::max(1, fontMetrics().horizontalAdvance(QLatin1Char('M'))) : 1;
    return {x, kMargin + (row - firstRowInView()) * rowHeight(), width, rowHeight()};
}

// The middle of the character at the position. Where the next column is not farther right, as at
// the row's end, a width of 1 pixel is assumed: left 30 and right 38 give 34, while 30 and 30 give
// 30.
QPoint TAdvMemo::pointOf(RowPosition position) const {
    position = clamped(position);
    const qreal left = xOfColumn(position.row, position.column);
    const qreal right = xOfColumn(position.row, position.column + 1);
    return {textLeft() + static_cast<int>((left + std::max(left + 1, right)) / 2),
            kMargin + (position.row - firstRowInView()) * rowHeight() + rowHeight() / 2};
}

void TAdvMemo::updateScrollBars() {
    QScrollBar* vertical = verticalScrollBar();
    const int page = rowsInView();
    // The largest value puts the last row at the bottom of the view: 100 rows with 30 in view give
    // a range of 0 to 70.
    vertical->setRange(0, std::max(0, rowCount() - page));
    vertical->setPageStep(page);
    vertical->setSingleStep(1);
    QScrollBar* horizontal = horizontalScrollBar();
    horizontal->setRange(0, std::max(0, widest_ + 2 * kMargin - viewport()->width()));
    horizontal->setPageStep(viewport()->width());
    horizontal->setSingleStep(std::max(1, fontMetrics().averageCharWidth()));
}

// Scrolls vertically by as little as brings the row wholly into view: with row 10 on top and 30
// rows in view, going to row 45 puts row 16 on top. The ranges are refreshed first because a
// scroll bar cuts a new value to its range.
void TAdvMemo::scrollToPosition(RowPosition position) {
    if (store_.empty())
        return;
    position = clamped(position);
    QScrollBar* vertical = verticalScrollBar();
    updateScrollBars();
    if (position.row < vertical->value())
        vertical->setValue(position.row);
    else if (position.row >= vertical->value() + rowsInView())
        vertical->setValue(position.row - rowsInView() + 1);
    const int x = static_cast<int>(xOfColumn(position.row, position.column));
    // The row may never have been painted, so its width may not be counted yet. Without raising
    // widest_ here, the range would stop the horizontal scrolling short.
    if (x + kMargin > widest_) {
        widest_ = x + kMargin;
        updateScrollBars();
    }
    QScrollBar* horizontal = horizontalScrollBar();
    const int width = viewport()->width();
    // Leaves about a quarter of the width beyond the caret, so that typing on does not scroll at
    // each character. With a width of 400, a caret at 500 and the bar at 600, the bar goes to 400
    // and the caret shows at 100. The range may cut this at the right end.
    if (x + kMargin < horizontal->value())
        horizontal->setValue(std::max(0, x + kMargin - width / 4));
    else if (x + kMargin + 2 > horizontal->value() + width)
        horizontal->setValue(x + kMargin + 2 - width + width / 4);
}

QRect TAdvMemo::characterRect(RowPosition position) const {
    if (store_.empty())
        return {textLeft(), kMargin, static_cast<int>(lineEndMarkWidth()), rowHeight()};
    position = clamped(position);
    const QString text = rowString(position.row);
    QTextLayout layout;
    layOutRow(layout, text);
    const QTextLine line = layout.lineAt(0);
    const qreal left = line.cursorToX(position.column);
    qreal right = left + lineEndMarkWidth();
    if (position.column < text.size()) {
        // A character outside the basic plane takes two columns; its right edge is therefore that
        // of the second one.
        const bool pair = text[position.column].isHighSurrogate() &&
                          position.column + 1 < text.size() &&
                          text[position.column + 1].isLowSurrogate();
        right = line.cursorToX(position.column + (pair ? 2 : 1));
    }
    const int top = kMargin + (position.row - firstRowInView()) * rowHeight();
    // In right-to-left text the next column lies to the left, hence the minimum and the absolute
    // width. Edges 40.3 and 32.6 give x 32 and width 8 before textLeft() is added.
    const int x = textLeft() + static_cast<int>(std::floor(std::min(left, right)));
    const int width = std::max(1, static_cast<int>(std::ceil(std::abs(right - left))));
    return {x, top, width, rowHeight()};
}

// Gives nothing above, below or outside the rows instead of the nearest one. CursorOnCharacter
// picks the glyph under the point, so the right half of column 4 gives 4 where columnAt gives 5.
std::optional<RowPosition> TAdvMemo::characterAt(const QPoint& point) const {
    if (store_.empty() || !viewport()->rect().contains(point) || point.y() < kMargin)
        return std::nullopt;
    const int row = firstRowInView() + (point.y() - kMargin) / rowHeight();
    if (row >= rowCount())
        return std::nullopt;
    QTextLayout layout;
    const QString text = rowString(row);
    layOutRow(layout, text);
    const int column =
        layout.lineAt(0).xToCursor(point.x() - textLeft(), QTextLine::CursorOnCharacter);
    return clamped({row, std::clamp(column, 0, static_cast<int>(text.size()))});
}

void TAdvMemo::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
    placeGutter();
}

void TAdvMemo::placeGutter() {
    const QRect area = contentsRect();
    // The height is the viewport's, so the gutter ends above a visible horizontal scroll bar.
    gutter_->setGeometry(area.left(), area.top(), EditorGutter::kWidth, viewport()->height());
}

// The distances are not needed, since painting reads the scroll bars again. The gutter is a widget
// of its own and needs its own update to stay level with the rows.
void TAdvMemo::scrollContentsBy(int, int) {
    viewport()->update();
    gutter_->update();
}

// ---- painting ------------------------------------------------------------------------------

void TAdvMemo::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    const int height = rowHeight();
    const int first = firstRowInView();
    // Goes past the whole rows to take in the one cut by the bottom edge.
    const int last = std::min(rowCount() - 1, first + rowsInView() + 1);
    const RowPosition start = selectionStart();
    const RowPosition end = selectionEnd();
    const QPalette& colours = palette();
    QTextCharFormat selected;
    selected.setBackground(colours.brush(QPalette::Highlight));
    selected.setForeground(colours.brush(QPalette::HighlightedText));
    static const QTextCharFormat address = AddressFormat();
    int widest = widest_;
    for (int row = first; row <= last; ++row) {
        const int top = kMargin + (row - first) * height;
        if (top > event->rect().bottom() || top + height < event->rect().top())
            continue;
        const QString text = rowString(row);
        const bool composing = row == caret_.row && !preedit_.isEmpty();
        QTextLayout layout;
        QList<QTextLayout::FormatRange> looks;
        // Format positions count the preedit text, so an address at or after the caret shifts by
        // its length: with the caret at 5 and 3 characters being composed, a run at 10 is marked
        // at 13.
        if (lexiquant::MayHoldAddress(text))
            for (const lexiquant::AddressRun& run : lexiquant::FindAddresses(text))
                looks.append({run.start + (composing && run.start >= caret_.column
                                               ? static_cast<int>(preedit_.size())
                                               : 0),
                              run.length, address});
        if (composing) {
            QTextCharFormat underlined;
            underlined.setFontUnderline(true);
            looks.append({caret_.column, static_cast<int>(preedit_.size()), underlined});
        }
        layout.setFormats(looks);
        layOutRow(layout, text, composing ? preedit_ : QString(), caret_.column);
        QList<QTextLayout::FormatRange> selection;
        // For a selection from row 2, column 5 to row 4, column 3, row 2 is marked from 5 to its
        // end, row 3 whole, and row 4 from 0 to 3.
        if (hasSelection() && row >= start.row && row <= end.row) {
            const int from = row == start.row ? start.column : 0;
            const int to = row == end.row ? end.column : static_cast<int>(text.size());
            if (to > from)
                selection.append({from, to - from, selected});
        }
        const QPointF at(textLeft(), top);
        layout.draw(&painter, at, selection);
        // A selected line end shows as a narrow highlight after the row, so that selected empty
        // rows show too.
        if (hasSelection() && row >= start.row && row < end.row &&
            (row + 1 >= rowCount() || !store_.isContinuation(row + 1)))
            painter.fillRect(QRectF(at.x() + layout.lineAt(0).naturalTextWidth(), top,
                                    lineEndMarkWidth(), height),
                             colours.brush(QPalette::Highlight));
        widest = std::max(widest, static_cast<int>(layout.lineAt(0).naturalTextWidth()) + 1);
        if (row == caret_.row && caretShown_ && hasFocus())
            layout.drawCursor(&painter, at, caret_.column + (composing ? preeditCaret_ : 0),
                              cursorRect().width());
        // Row -1 means no drop is under way and matches no painted row.
        if (row == dropCaret_.row)
            layout.drawCursor(&painter, at, dropCaret_.column, 2);
    }
    if (store_.empty() && caretShown_ && hasFocus())
        painter.fillRect(cursorRect(), colours.text());
    // The right margin: a line 2 pixels wide after column 80.
    const qreal x = textLeft() + QFontMetricsF(font()).horizontalAdvance(QString(
                                     static_cast<qsizetype>(lexiquant::kRightMargin), u'M'));
    painter.fillRect(QRectF(x + 1, 0, 2, viewport()->height()), kRightMarginColor);
    // Changing the ranges can scroll and ask for a repaint, so it is queued until this paint is
    // over. As widest_ already holds the new width, painting the same rows again queues nothing.
    if (widest > widest_) {
        widest_ = widest;
        QMetaObject::invokeMethod(
            this, [this] { updateScrollBars(); }, Qt::QueuedConnection);
    }
}

// Must run inside the gutter's own paint event, since it paints on that widget. Row tops are
// computed as in paintEvent, which keeps the numbers level with the text.
void TAdvMemo::paintGutter(QPaintEvent* event) {
    QPainter painter(gutter_);
    painter.fillRect(event->rect(), kGutterBackground);
    if (store_.empty())
        return;
    QFont numbers(QStringLiteral("Courier New"), 10);
    numbers.setStyleHint(QFont::Monospace);
    painter.setPen(kGutterText);
    const int first = firstRowInView();
    const int last = std::min(rowCount() - 1, first + rowsInView() + 1);
    const int width = gutter_->width() - 4;
    // Numbers of six digits and more are drawn narrower so that they fit the gutter.
    const qreal widest = QFontMetricsF(numbers).horizontalAdvance(QString::number(last + 1));
    // The last number in view is the widest. If it needs 48 pixels and 41 are there, the stretch
    // becomes 85 percent; it never goes below 50.
    if (widest > width)
        numbers.setStretch(std::max(50, static_cast<int>(100 * width / widest)));
    painter.setFont(numbers);
    const int height = rowHeight();
    for (int row = first; row <= last; ++row)
        painter.drawText(QRectF(0, kMargin + (row - first) * height, width, height),
                         Qt::AlignRight | Qt::AlignVCenter, QString::number(row + 1));
}

// ---- caret blink and focus -----------------------------------------------------------------

void TAdvMemo::restartBlink() {
    caretShown_ = true;
    // The flash time covers one full cycle, shown and hidden, so the timer runs at half of it:
    // 1000 ms toggles every 500. At zero or less the caret stays on without blinking.
    const int flash = QApplication::cursorFlashTime();
    if (flash > 0 && hasFocus())
        blink_.start(flash / 2, this);
    else
        blink_.stop();
    viewport()->update();
}

void TAdvMemo::timerEvent(QTimerEvent* event) {
    if (event->timerId() == autoScroll_.timerId()) {
        autoScroll();
        return;
    }
    if (event->timerId() != blink_.timerId()) {
        QAbstractScrollArea::timerEvent(event);
        return;
    }
    caretShown_ = !caretShown_;
    // Only the strip around the caret is repainted, which lets paintEvent skip the rows away from
    // it.
    viewport()->update(cursorRect().adjusted(-2, 0, 2, 0));
}

void TAdvMemo::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    restartBlink();
}

// Text still being composed is dropped, not inserted. The caret disappears because paintEvent
// draws it only with focus.
void TAdvMemo::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    preedit_.clear();
    blink_.stop();
    viewport()->update();
}
