/*
 * Sets up a read-mostly table whose word cell alone can be marked and edited, and decides how its
 * menu is opened. A mouse right click selects the row under it and opens the menu at the pointer,
 * while the keyboard routes go through openContextMenuFromKeyboard to the selected row. Both end
 * in popUp, which emits contextMenuRequested before it shows the menu. The order of the rows is
 * left to the model, as the table's own sorting is off.
 */
#include "ui/main/ResultsListView.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QProxyStyle>

#include "ui/common/HeadingKeys.h"
#include "ui/main/WordCellDelegate.h"

namespace {

/// Keeps the style from filling the whole selected row before the cells are drawn (Fusion fills
/// the row's panel under every cell of a selected row): only the word cell is marked.
class WordCellRowPanelStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    // An invalid index has column -1, so its panel is drawn unselected as well. Other elements,
    // and the panel of column 0, reach the base style with the caller's option unchanged.
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        const auto* item = qstyleoption_cast<const QStyleOptionViewItem*>(option);
        if (element == PE_PanelItemViewRow && item && item->index.column() != 0) {
            // The option is const and belongs to the caller, so the selected flag is cleared in a
            // copy.
            QStyleOptionViewItem cell(*item);
            cell.state &= ~QStyle::State_Selected;
            QProxyStyle::drawPrimitive(element, &cell, painter, widget);
            return;
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
};

} // namespace

ResultsListView::ResultsListView(QWidget* parent) : QTableView(parent) {
    setObjectName(QStringLiteral("ListView1"));
    setAccessibleName(tr("Results"));
    setAccessibleDescription(
        tr("The words or phrases counted, with their counts and percentages. Ctrl+1, "
           "Ctrl+2 and Ctrl+3 sort by the first, second and third column, as a click "
           "on its heading does; F2 edits the selected word; the menu key opens its "
           "menu"));
    AddHeadingKeys(this);
    QFont font(QStringLiteral("Verdana"));
    font.setPixelSize(11);
    setFont(font);
    setShowGrid(true);
    setWordWrap(false);
    // With sorting on, a heading click would call the model's sort(), which ResultsModel does not
    // implement; its order comes from sortByColumn.
    setSortingEnabled(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
    // Neither setItemDelegate nor setStyle takes ownership, so the delegate and the style are
    // given this view as parent to be deleted with it.
    setItemDelegate(new WordCellDelegate(this));
    auto* style = new WordCellRowPanelStyle;
    style->setParent(this);
    setStyle(style);
    setTabKeyNavigation(false);

    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setSortIndicatorShown(false);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setStretchLastSection(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    // The selection is not shown while the list does not have the keyboard focus.
    QPalette colours = palette();
    // Both colours change together: hiding the highlight alone could leave the selected word in
    // white on a white base.
    colours.setColor(QPalette::Inactive, QPalette::Highlight, colours.color(QPalette::Base));
    colours.setColor(QPalette::Inactive, QPalette::HighlightedText, colours.color(QPalette::Text));
    setPalette(colours);
}

int ResultsListView::selectedRow() const {
    // There is no selection model until the view has a model.
    if (!selectionModel())
        return -1;
    const QModelIndexList rows = selectionModel()->selectedRows(0);
    return rows.isEmpty() ? -1 : rows.first().row();
}

void ResultsListView::commitWordEdit() {
    if (state() != EditingState)
        return;
    // The word must be committed before the editor closes, or the typed text is lost. NoHint keeps
    // the view from opening another editor afterwards.
    if (QWidget* editor = indexWidget(currentIndex())) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void ResultsListView::contextMenuEvent(QContextMenuEvent* event) {
    if (event->reason() != QContextMenuEvent::Mouse) {
        openContextMenuFromKeyboard();
        return;
    }
    // A right click on a row selects it first.
    const QModelIndex index = indexAt(viewport()->mapFromGlobal(event->globalPos()));
    // Column 0 is made current because the word cell carries the mark. A click below the last row
    // keeps the selection and still opens the menu.
    if (index.isValid())
        setCurrentIndex(model()->index(index.row(), 0));
    popUp(event->globalPos());
}

void ResultsListView::keyPressEvent(QKeyEvent* event) {
    // Modifiers must match exactly, so Ctrl+Menu, for one, goes on to the table.
    const bool menuKey = event->key() == Qt::Key_Menu && event->modifiers() == Qt::NoModifier;
    const bool shiftF10 = event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier;
    if (menuKey || shiftF10) {
        openContextMenuFromKeyboard();
        return;
    }
    QTableView::keyPressEvent(event);
}

void ResultsListView::openContextMenuFromKeyboard() {
    QPoint local(0, 0);
    const int row = selectedRow();
    if (row >= 0) {
        // Scrolling comes first, since visualRect gives the cell's place at the current scroll
        // position.
        scrollTo(model()->index(row, 0));
        const QRect cell = visualRect(model()->index(row, 0));
        local = cell.bottomLeft();
    }
    popUp(viewport()->mapToGlobal(local));
}

void ResultsListView::popUp(const QPoint& globalPosition) {
    emit contextMenuRequested(globalPosition);
    // The signal goes out even when no menu is set. popup() returns at once, without waiting for a
    // choice.
    if (contextMenu_)
        contextMenu_->popup(globalPosition);
}
