// The editor's mouse: placing the caret, selecting (scrolling on while the pointer is held
// outside the view), words, addresses, the context menu, dragging and dropping text and files.
#include <QApplication>
#include <QClipboard>
#include <QDrag>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextBoundaryFinder>
#include <QUrl>
#include <algorithm>

#include "analysis/text/editor_text.h"
#include "ui/editor/AdvMemo.h"

using lexiquant::RowPosition;

namespace {

constexpr int kMargin = TAdvMemo::kTextMargin;
constexpr int kAutoScrollInterval = 50; ///< ms between the steps of scrolling while selecting

QStringList LocalFiles(const QMimeData* data) {
    QStringList files;
    if (data && data->hasUrls())
        for (const QUrl& url : data->urls())
            if (url.isLocalFile())
                files << url.toLocalFile();
    return files;
}

} // namespace

// ---- mouse ---------------------------------------------------------------------------------

void TAdvMemo::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
        // X11's middle click: the text last selected anywhere goes where the pointer is.
        const QString selected = QGuiApplication::clipboard()->text(QClipboard::Selection);
        if (!selected.isEmpty()) {
            const RowPosition at = positionAt(event->position().toPoint());
            moveCaret(at, false);
            pasteText(selected);
        }
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint point = event->position().toPoint();
    const RowPosition hit = positionAt(point);
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    const bool inSelection =
        hasSelection() && !Less(hit, selectionStart()) && !Less(selectionEnd(), hit);
    if (inSelection && !shift) {
        // Pressed on the selection: dragging it moves it; a click without a drag puts the caret.
        dragStart_ = point;
        dragPending_ = true;
        return;
    }
    moveCaret(hit, shift);
    selecting_ = true;
    if (!inSelection && !hasSelection())
        openAddressAt(point);
}

void TAdvMemo::mouseMoveEvent(QMouseEvent* event) {
    const QPoint point = event->position().toPoint();
    if (dragPending_) {
        if ((point - dragStart_).manhattanLength() < QApplication::startDragDistance())
            return;
        dragPending_ = false;
        auto* drag = new QDrag(this);
        drag->setMimeData(selectedMimeData());
        const Qt::DropAction done = drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::MoveAction);
        // A move into this editor was made by its drop; a move elsewhere takes the text away.
        if (done == Qt::MoveAction && drag->target() != viewport() && drag->target() != this)
            removeSelection();
        return;
    }
    if (selecting_ && (event->buttons() & Qt::LeftButton)) {
        selectingAt_ = point;
        moveCaret(positionAt(pointInView(point)), true);
        // Held outside the view, the selection goes on growing as the view scrolls.
        if (autoScrollStep().isNull())
            autoScroll_.stop();
        else if (!autoScroll_.isActive())
            autoScroll_.start(kAutoScrollInterval, this);
    }
}

QPoint TAdvMemo::autoScrollStep() const {
    // A row (or a few characters) at each tick, and more the farther out the pointer is.
    const QRect view = viewport()->rect();
    const int height = rowHeight();
    const int width = std::max(1, fontMetrics().averageCharWidth());
    auto step = [](int outside, int unit) { return outside <= 0 ? 0 : 1 + outside / unit; };
    const int down = step(selectingAt_.y() - view.bottom(), height);
    const int up = step(view.top() - selectingAt_.y(), height);
    const int right = step(selectingAt_.x() - view.right(), width);
    const int left = step(view.left() - selectingAt_.x(), width);
    return {(right - left) * width, down - up};
}

void TAdvMemo::autoScroll() {
    if (!selecting_) {
        autoScroll_.stop();
        return;
    }
    const QPoint step = autoScrollStep();
    if (step.isNull()) {
        autoScroll_.stop();
        return;
    }
    verticalScrollBar()->setValue(verticalScrollBar()->value() + step.y());
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() + step.x());
    moveCaret(positionAt(pointInView(selectingAt_)), true);
}

QPoint TAdvMemo::pointInView(const QPoint& point) const {
    // The last row wholly in view, not the one cut by the view's bottom edge.
    const QRect view = viewport()->rect();
    const int bottom = std::max(view.top(), kMargin + rowsInView() * rowHeight() - 1);
    return {std::clamp(point.x(), view.left(), view.right()),
            std::clamp(point.y(), view.top(), bottom)};
}

void TAdvMemo::mouseReleaseEvent(QMouseEvent* event) {
    if (dragPending_)
        moveCaret(positionAt(event->position().toPoint()), false);
    // Text selected with the mouse is X11's selection, for a middle click anywhere.
    if (selecting_)
        offerSelection();
    autoScroll_.stop();
    dragPending_ = false;
    selecting_ = false;
}

void TAdvMemo::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || store_.empty())
        return;
    const RowPosition hit = positionAt(event->position().toPoint());
    const QString text = rowString(hit.row);
    QTextBoundaryFinder words(QTextBoundaryFinder::Word, text);
    words.setPosition(hit.column);
    int from = hit.column, to = hit.column;
    if (!words.isAtBoundary() || (words.boundaryReasons() & QTextBoundaryFinder::StartOfItem)) {
        const qsizetype next = words.toNextBoundary();
        to = next < 0 ? static_cast<int>(text.size()) : static_cast<int>(next);
        words.setPosition(hit.column);
        if (!words.isAtBoundary()) {
            const qsizetype previous = words.toPreviousBoundary();
            from = previous < 0 ? 0 : static_cast<int>(previous);
        }
    }
    setSelection({hit.row, from}, {hit.row, to});
    selecting_ = false;
    offerSelection();
}

void TAdvMemo::openAddressAt(const QPoint& point) {
    if (store_.empty())
        return;
    const int offset = point.y() - kMargin;
    if (offset < 0)
        return;
    const int row = firstRowInView() + offset / rowHeight();
    if (row >= rowCount())
        return;
    // The character under the pointer: the nearest caret place is at its left or right edge.
    const qreal x = point.x() - textLeft();
    int column = columnAt(row, x);
    if (x < xOfColumn(row, column))
        --column;
    const QString text = rowString(row);
    const lexiquant::AddressRun run = lexiquant::AddressAt(text, column);
    if (run.length > 0)
        urlOpener_(lexiquant::AddressToUrl(QStringView(text).sliced(run.start, run.length)));
}

void TAdvMemo::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createContextMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

// ---- dragging and dropping -----------------------------------------------------------------

void TAdvMemo::dragEnterEvent(QDragEnterEvent* event) {
    if (!LocalFiles(event->mimeData()).isEmpty() || event->mimeData()->hasText())
        event->acceptProposedAction();
}

void TAdvMemo::dragMoveEvent(QDragMoveEvent* event) {
    if (!LocalFiles(event->mimeData()).isEmpty()) {
        event->acceptProposedAction();
        return;
    }
    if (!event->mimeData()->hasText())
        return;
    event->acceptProposedAction();
    dropCaret_ = positionAt(event->position().toPoint());
    viewport()->update();
}

void TAdvMemo::dragLeaveEvent(QDragLeaveEvent*) {
    dropCaret_ = {-1, 0};
    viewport()->update();
}

void TAdvMemo::dropEvent(QDropEvent* event) {
    dropCaret_ = {-1, 0};
    viewport()->update();
    const QStringList files = LocalFiles(event->mimeData());
    if (!files.isEmpty()) {
        event->acceptProposedAction();
        loadFiles(files);
        return;
    }
    // Text dropped: inserted where it falls, moved when it was dragged from this editor.
    if (!event->mimeData()->hasText())
        return;
    const QString text = lexiquant::NormalizeInsertedText(event->mimeData()->text());
    const RowPosition at = positionAt(event->position().toPoint());
    const bool move = (event->source() == this || event->source() == viewport()) &&
                      event->dropAction() == Qt::MoveAction && hasSelection();
    event->acceptProposedAction();
    const RowPosition start = selectionStart();
    const RowPosition end = selectionEnd();
    if (move && !Less(at, start) && !Less(end, at))
        return;
    if (!move) {
        replaceText(at, at, text);
    } else if (Less(at, start)) {
        // One step: the stretch from the drop point to the selection's end, rearranged.
        replaceText(at, end, textBetween(start, end, u"\n") + textBetween(at, start, u"\n"));
    } else {
        replaceText(start, at, textBetween(end, at, u"\n") + textBetween(start, end, u"\n"));
    }
}
