// How the results list's cells are drawn and its words edited in place: the selection marks the
// word cell only, and the keys of the window and of the list typed into a word's edit box end
// the edit, storing the word, before they do what they do everywhere else in the list.
#pragma once

#include <QStyledItemDelegate>

class ResultsListView;

class WordCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit WordCellDelegate(ResultsListView* list);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    /// Whether `event` in the edit box is one of the window's or the list's keys, or opens a
    /// list of the window (a menu from the menu band); ends the edit if so.
    bool endsEdit(QWidget* editor, QEvent* event);
    /// Stores the word (unless it is blank) and closes the edit box; the list takes the focus.
    void endEdit(QWidget* editor);

    ResultsListView* list_;
};
