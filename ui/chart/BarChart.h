// The chart's bars on the screen: as tall as the view allows and never below a readable height
// (the scroll area around it scrolls then), the bar under the mouse marked, a tooltip with its
// share, and a click that picks a bar. From the keyboard the arrow keys, Home, End and the page
// keys move to a bar (outlined while the chart has the focus) and Return picks it as a click
// does; assistive technology reads the bars as a list ("word, count, share").
#pragma once

#include <QWidget>

#include <vector>

#include "analysis/figures/chart_bars.h"
#include "ui/common/AccessibleItems.h"

class BarLayout;

class BarChart : public QWidget, public AccessibleItems {
    Q_OBJECT
public:
    explicit BarChart(QWidget* parent = nullptr);

    /// Shows the first `shown` of `bars`; `emptyText` stands in their place when there is none.
    void setBars(const std::vector<lexiquant::ChartBar>* bars, std::size_t shown,
                 const QString& emptyText);
    std::size_t shownBars() const noexcept { return shown_; }
    /// What stands in place of the bars when there is none.
    const QString& emptyText() const noexcept { return emptyText_; }
    /// Where bar i stands, in this widget's coordinates.
    QRect barRect(std::size_t i) const;
    /// The tooltip at a point: the label and share of the bar there, or nothing.
    QString toolTipAt(const QPoint& point) const;
    /// The bar the keyboard is on (from the top), or -1 before the keys or a click chose one.
    std::ptrdiff_t currentBar() const noexcept { return current_; }
    /// Puts the keyboard on bar `bar` (-1 for none).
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
    /// Bar `index` (from the top) was clicked, or picked with Return.
    void barClicked(std::size_t index);
    /// The keyboard moved to the bar standing at `rect`, which the view should bring into sight.
    void currentBarChanged(const QRect& rect);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    BarLayout layout() const;
    std::ptrdiff_t barAt(const QPoint& point) const;
    void setHot(std::ptrdiff_t bar);
    /// The bars a page key moves by: those that fit in the part of the chart in view.
    std::ptrdiff_t barsInView() const;

    const std::vector<lexiquant::ChartBar>* bars_ = nullptr;
    std::size_t shown_ = 0;
    QString emptyText_;
    std::ptrdiff_t hot_ = -1;
    std::ptrdiff_t current_ = -1;
};
