// The Compare window's Keywords tab: which texts are the target and which the reference, the
// significance, Bonferroni's correction, the minimum count and negative keywords; then the table
// of keywords beside the bars of the strongest, with Show in context, Save as CSV and Save
// picture.
#pragma once

#include <QWidget>

#include "analysis/compare/keyword_selection.h"

class KeywordChart;
class QAbstractItemModel;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QSpinBox;
class QSplitter;
class QTableView;
class TextListModel;

class KeywordsPane : public QWidget {
    Q_OBJECT
public:
    KeywordsPane(TextListModel* texts, QAbstractItemModel* table, QWidget* parent = nullptr);

    /// The choices as the counter's options take them.
    lexiquant::KeywordOptions options() const;

    QTableView* roleList() const noexcept { return roles_; }
    QTableView* table() const noexcept { return table_; }
    KeywordChart* chart() const noexcept { return chart_; }
    QScrollArea* chartArea() const noexcept { return chartArea_; }
    QPushButton* addCountsButton() const noexcept { return addCounts_; }
    QComboBox* significanceChoice() const noexcept { return significance_; }
    QCheckBox* bonferroniChoice() const noexcept { return bonferroni_; }
    QSpinBox* minimumCountChoice() const noexcept { return minimumCount_; }
    QCheckBox* negativeChoice() const noexcept { return negative_; }
    QPushButton* findButton() const noexcept { return find_; }
    QPushButton* showInContextButton() const noexcept { return showInContext_; }
    QPushButton* saveButton() const noexcept { return save_; }
    QPushButton* savePictureButton() const noexcept { return savePicture_; }
    QLabel* tableCaption() const noexcept { return caption_; }

    /// The table's current row, or -1.
    int currentRow() const;
    /// Makes the chart's scroll area fit the chart to its view anew, after new bars.
    void refitChart();
    /// Gives the table the width its columns take, as far as the chart keeps a readable width.
    void fitTableWidth();

private:
    QWidget* createChoices();

    QSplitter* results_ = nullptr;
    QTableView* roles_ = nullptr;
    QTableView* table_ = nullptr;
    KeywordChart* chart_ = nullptr;
    QScrollArea* chartArea_ = nullptr;
    QPushButton* addCounts_ = nullptr;
    QComboBox* significance_ = nullptr;
    QCheckBox* bonferroni_ = nullptr;
    QSpinBox* minimumCount_ = nullptr;
    QCheckBox* negative_ = nullptr;
    QPushButton* find_ = nullptr;
    QPushButton* showInContext_ = nullptr;
    QPushButton* save_ = nullptr;
    QPushButton* savePicture_ = nullptr;
    QLabel* caption_ = nullptr;
};
