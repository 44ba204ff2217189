// The keywords' bars on the screen, in the list colours of the desktop's theme: as tall as the
// view allows and never below a readable height (the scroll area around it scrolls then), the
// bar under the mouse marked, a tooltip with its figures, and a click that picks its row; for the
// keyboard and screen readers, a list of bars that the arrow keys walk and Return picks.
#pragma once

#include <QWidget>

#include <string>
#include <vector>

#include "ui/common/AccessibleItems.h"
#include "ui/compare/KeywordBars.h"

class KeywordBarLayout;

class KeywordChart : public QWidget, public AccessibleItems {
    Q_OBJECT
public:
    explicit KeywordChart(QWidget* parent = nullptr);

    /// Shows `bars`, their values with `decimalSeparator`; `emptyText` stands in their place
    /// when there is none.
    void setBars(std::vector<KeywordBar> bars, std::string decimalSeparator,
                 const QString& emptyText);
    const std::vector<KeywordBar>& bars() const noexcept { return bars_; }
    const QString& emptyText() const noexcept { return emptyText_; }
    /// Where bar i stands, in this widget's coordinates.
    QRect barRect(std::size_t i) const;
    /// The tooltip at a point: the word and Log Ratio of the bar there, or nothing.
    QString toolTipAt(const QPoint& point) const;

    /// The bar the keyboard is on (-1: none); moving it tells assistive technology.
    std::ptrdiff_t currentBar() const noexcept { return current_; }
    void setCurrentBar(std::ptrdiff_t bar);

    int accessibleItemCount() const override;
    QString accessibleItemText(int item) const override;
    QRect accessibleItemRect(int item) const override;
    int accessibleCurrentItem() const override;
    bool accessibleItemsPressable() const override { return true; }
    void pressAccessibleItem(int item) override;

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

signals:
    /// The bar of the keyword at `place` in the selection was clicked.
    void barClicked(std::size_t place);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    KeywordBarLayout layout() const;
    std::ptrdiff_t barAt(const QPoint& point) const;
    void setHot(std::ptrdiff_t bar);
    /// What the tooltip and a screen reader say of bar `i`: its word, Log Ratio and sign.
    QString barText(std::size_t i) const;
    std::ptrdiff_t barsInView() const;

    std::vector<KeywordBar> bars_;
    std::string decimalSeparator_ = ".";
    QString emptyText_;
    std::ptrdiff_t hot_ = -1;
    std::ptrdiff_t current_ = -1;
};
