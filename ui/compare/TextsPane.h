// The Compare window's Texts tab: the list of texts with their word totals and the buttons that
// add and remove them, above the table of every word's count in each text, its total, range and
// dispersion, with Show in context and Save as CSV.
#pragma once

#include <QWidget>

#include <vector>

class QAbstractItemModel;
class QLabel;
class QPushButton;
class QTableView;
class TextListModel;

class TextsPane : public QWidget {
    Q_OBJECT
public:
    TextsPane(TextListModel* texts, QAbstractItemModel* table, QWidget* parent = nullptr);

    QTableView* textList() const noexcept { return textList_; }
    QTableView* table() const noexcept { return table_; }
    QPushButton* addFilesButton() const noexcept { return addFiles_; }
    QPushButton* addFolderButton() const noexcept { return addFolder_; }
    QPushButton* removeButton() const noexcept { return remove_; }
    QPushButton* compareButton() const noexcept { return compare_; }
    QPushButton* showInContextButton() const noexcept { return showInContext_; }
    QPushButton* saveButton() const noexcept { return save_; }
    QLabel* tableCaption() const noexcept { return caption_; }

    /// The rows of the selected texts, in list order.
    std::vector<int> selectedTexts() const;
    /// The table's current row, or -1.
    int currentRow() const;

private:
    QTableView* textList_ = nullptr;
    QTableView* table_ = nullptr;
    QPushButton* addFiles_ = nullptr;
    QPushButton* addFolder_ = nullptr;
    QPushButton* remove_ = nullptr;
    QPushButton* compare_ = nullptr;
    QPushButton* showInContext_ = nullptr;
    QPushButton* save_ = nullptr;
    QLabel* caption_ = nullptr;
};
