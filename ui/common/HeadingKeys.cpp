/*
 * Turns Ctrl and a digit into a heading click. An event filter on the view asks HeadingOfKey for
 * the column and emits the header's own click signal, so the handlers connected to it run.
 */
#include "ui/common/HeadingKeys.h"

#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTableView>

namespace {

/// Watches the list's keys for Ctrl and a digit.
class HeadingKeyFilter : public QObject {
public:
    explicit HeadingKeyFilter(QTableView* view) : QObject(view), view_(view) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (watched != view_ || (type != QEvent::KeyPress && type != QEvent::ShortcutOverride))
            return QObject::eventFilter(watched, event);
        const auto* key = static_cast<QKeyEvent*>(event);
        QHeaderView* header = view_->horizontalHeader();
        // Without a model the column count is 0, so no key matches.
        const int column =
            HeadingOfKey(key->key(), key->modifiers(), view_->model() ? header->count() : 0);
        if (column < 0 || !header->sectionsClickable())
            return QObject::eventFilter(watched, event);
        if (type == QEvent::ShortcutOverride) {
            event->accept(); // the list's own key, not a window's shortcut
            return false;
        }
        // The digit counts headings as they stand on the screen, while the signal carries the
        // logical index; the two differ once columns have been moved.
        emit header->sectionClicked(header->logicalIndex(column));
        return true;
    }

private:
    QTableView* view_;
};

} // namespace

int HeadingOfKey(int key, int modifiers, int columns) {
    if ((modifiers & ~Qt::KeypadModifier) != Qt::ControlModifier)
        return -1;
    // Ctrl+3 gives 2, the third heading; Ctrl+0 gives -1.
    const int column = key - Qt::Key_1;
    return column >= 0 && column < columns && column < 9 ? column : -1;
}

void AddHeadingKeys(QTableView* view) {
    view->installEventFilter(new HeadingKeyFilter(view));
}
