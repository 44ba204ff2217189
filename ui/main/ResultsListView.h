// The look and the mouse and keyboard rules of the results list ListView1: grid lines, the
// selection marking the word cell only and hidden without the focus, editing a selected word by
// a click (the window's keys ending the edit: WordCellDelegate), and the context menu from the
// mouse, the menu key and Shift+F10.
#pragma once

#include <QTableView>

class QMenu;

class ResultsListView : public QTableView {
    Q_OBJECT
public:
    explicit ResultsListView(QWidget* parent = nullptr);

    /// The menu shown for a right click on the list, the menu key or Shift+F10.
    void setContextMenu(QMenu* menu) { contextMenu_ = menu; }
    /// The selected row, or -1.
    int selectedRow() const;

    /// Stores a word being edited, as moving the focus away would.
    void commitWordEdit();

    /// Opens the context menu as the keyboard does: at the selected row, or at the list's
    /// top-left corner when no row is selected.
    void openContextMenuFromKeyboard();

signals:
    /// About to show the context menu at a global position (tests watch this).
    void contextMenuRequested(const QPoint& globalPosition);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void popUp(const QPoint& globalPosition);
    QMenu* contextMenu_ = nullptr;
};
