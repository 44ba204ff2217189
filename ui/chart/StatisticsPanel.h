// The statistics of a count beside the chart: a heading, then one line each with its label and
// value; a value too wide for its column wraps onto a second row, and one cut short even then
// shows whole in a tooltip. Assistive technology reads the lines as a list, each value whole.
#pragma once

#include <QStringList>
#include <QWidget>

#include <vector>

#include "analysis/figures/count_figures.h"
#include "ui/common/AccessibleItems.h"

class FigureLayout;

class StatisticsPanel : public QWidget, public AccessibleItems {
    Q_OBJECT
public:
    explicit StatisticsPanel(QWidget* parent = nullptr);

    void setLines(std::vector<lexiquant::FigureLine> lines);
    const std::vector<lexiquant::FigureLine>& lines() const noexcept { return lines_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    /// Whether the value of line i is cut short for want of room.
    bool isCut(std::size_t line) const;
    /// The value of line i as shown: one row, or two.
    QStringList shownRows(std::size_t line) const;

    /// The heading above the lines.
    static QString heading();

    int accessibleItemCount() const override;
    QString accessibleItemText(int item) const override;
    QRect accessibleItemRect(int item) const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    /// Where the lines go below the heading.
    FigureLayout figureLayout() const;

    std::vector<lexiquant::FigureLine> lines_;
};
