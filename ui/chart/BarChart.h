// The chart's bars on the screen: as tall as the view allows and never below a readable height
// (the scroll area around it scrolls then), the bar under the mouse marked, a tooltip with its
// share, and a click that picks a bar.
#pragma once

#include <QWidget>

#include <vector>

#include "analysis/figures/chart_bars.h"

class BarLayout;

class BarChart : public QWidget {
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

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

signals:
    /// Bar `index` (from the top) was clicked.
    void barClicked(std::size_t index);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    BarLayout layout() const;
    std::ptrdiff_t barAt(const QPoint& point) const;
    void setHot(std::ptrdiff_t bar);

    const std::vector<lexiquant::ChartBar>* bars_ = nullptr;
    std::size_t shown_ = 0;
    QString emptyText_;
    std::ptrdiff_t hot_ = -1;
};
