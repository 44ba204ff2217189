/*
 * Builds the whole pane in its constructor: the list of texts above the results table, each over a
 * model handed in by the caller, which setModel does not take ownership of. No button is connected
 * here; the header's accessors hand the buttons out, and selectedTexts and currentRow tell what is
 * picked in the two views. Object names are fixed strings, while captions and accessible names go
 * through tr.
 */
#include "ui/compare/TextsPane.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

#include "ui/compare/CompareTableLook.h"
#include "ui/compare/TextListModel.h"

namespace {

QPushButton* Button(const QString& name, const QString& caption) {
    auto* button = new QPushButton(caption);
    button->setObjectName(name);
    // Inside a dialog a push button is auto-default unless told otherwise, and Return could then
    // press it.
    button->setAutoDefault(false);
    return button;
}

} // namespace

TextsPane::TextsPane(TextListModel* texts, QAbstractItemModel* table, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("TextsPane"));
    textList_ = new QTableView;
    textList_->setObjectName(QStringLiteral("TextList"));
    textList_->setAccessibleName(tr("Texts"));
    // The model comes first: setting the resize mode of a single section below needs that section
    // to exist.
    textList_->setModel(texts);
    LookAsList(*textList_);
    textList_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    textList_->hideColumn(TextListModel::TargetColumn);
    textList_->hideColumn(TextListModel::ReferenceColumn);
    textList_->horizontalHeader()->setSectionResizeMode(TextListModel::NameColumn,
                                                        QHeaderView::Stretch);
    FollowTotalsWidth(*textList_);

    addFiles_ = Button(QStringLiteral("AddFiles"), tr("&Add Files ..."));
    addFolder_ = Button(QStringLiteral("AddFolder"), tr("Add F&older ..."));
    remove_ = Button(QStringLiteral("RemoveTexts"), tr("&Remove"));
    compare_ = Button(QStringLiteral("CompareTexts"), tr("&Compare"));
    auto* buttons = new QVBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    for (QPushButton* button : {addFiles_, addFolder_, remove_})
        buttons->addWidget(button);
    // The stretch takes the spare height and pushes Compare to the bottom, apart from the buttons
    // that change the list.
    buttons->addStretch(1);
    buttons->addWidget(compare_);

    auto* listRow = new QWidget;
    auto* listLayout = new QHBoxLayout(listRow);
    listLayout->setContentsMargins(0, 0, 0, 0);
    listLayout->addWidget(textList_, 1);
    listLayout->addLayout(buttons);

    caption_ = new QLabel(tr("Compare the texts to see each word's count in each."));
    caption_->setObjectName(QStringLiteral("TableCaption"));
    table_ = new QTableView;
    table_->setObjectName(QStringLiteral("ByTextTable"));
    table_->setAccessibleName(tr("Words by text"));
    table_->setModel(table);
    LookAsResults(*table_);

    showInContext_ = Button(QStringLiteral("ShowInContext"), tr("Show in conte&xt"));
    save_ = Button(QStringLiteral("SaveByText"), tr("&Save as CSV ..."));
    auto* tableButtons = new QHBoxLayout;
    tableButtons->setContentsMargins(0, 0, 0, 0);
    tableButtons->addWidget(caption_, 1);
    tableButtons->addWidget(showInContext_);
    tableButtons->addWidget(save_);

    auto* tableRow = new QWidget;
    auto* tableLayout = new QVBoxLayout(tableRow);
    tableLayout->setContentsMargins(0, 0, 0, 0);
    tableLayout->addWidget(table_, 1);
    tableLayout->addLayout(tableButtons);

    auto* splitter = new QSplitter(Qt::Vertical);
    splitter->setObjectName(QStringLiteral("TextsSplitter"));
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(listRow);
    splitter->addWidget(tableRow);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 3);
    // The widgets above were made without a parent; this layout brings the splitter, and all
    // within it, under the pane. That must happen before setTabOrder, which needs both its widgets
    // in one window.
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(6, 6, 6, 6);
    column->addWidget(splitter);

    // The keyboard follows the layout: the list and its buttons, then the table and its own.
    setTabOrder(textList_, addFiles_);
    setTabOrder(addFiles_, addFolder_);
    setTabOrder(addFolder_, remove_);
    setTabOrder(remove_, compare_);
    setTabOrder(compare_, table_);
    setTabOrder(table_, showInContext_);
    setTabOrder(showInContext_, save_);
}

// selectedRows does not promise list order, hence the sort: rows 4, 1, 2 come back as 1, 2, 4. The
// result is empty when nothing is selected.
std::vector<int> TextsPane::selectedTexts() const {
    std::vector<int> rows;
    for (const QModelIndex& index : textList_->selectionModel()->selectedRows())
        rows.push_back(index.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

// The current cell is separate from the selection, so a row can be returned with nothing selected.
int TextsPane::currentRow() const {
    const QModelIndex current = table_->currentIndex();
    return current.isValid() ? current.row() : -1;
}
