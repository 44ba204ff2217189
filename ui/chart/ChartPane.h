// The Chart tab's contents: a choice of how many bars, Save picture ..., and after a count its
// most frequent rows as bars beside its statistics; before the first count, a line that says
// how to get there.
#pragma once

#include <QWidget>

#include <functional>
#include <vector>

#include "analysis/figures/chart_bars.h"
#include "analysis/figures/count_figures.h"

class BarChart;
class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class StatisticsPanel;

class ChartPane : public QWidget {
    Q_OBJECT
public:
    explicit ChartPane(QWidget* parent = nullptr);

    /// After a count of words (`phraseLength` 1) or phrases: its most frequent rows, at least as
    /// many as the largest choice of bars (ChartBars gives them), and its statistics' lines.
    void showCount(std::vector<lexiquant::ChartBar> bars, std::vector<lexiquant::FigureLine> lines,
                   int phraseLength);
    /// The row at `place` in the count's order now reads `label` (a word edited in place).
    void relabel(std::size_t place, const std::string& label);

    /// The bars in view, from the top.
    std::vector<lexiquant::ChartBar> shownBars() const;
    /// How many bars the choice asks for.
    std::size_t barLimit() const;

    QComboBox* barsChoice() const noexcept { return barsChoice_; }
    QPushButton* saveButton() const noexcept { return saveButton_; }
    BarChart* chart() const noexcept { return chart_; }
    QScrollArea* chartArea() const noexcept { return chartArea_; }
    StatisticsPanel* statistics() const noexcept { return statistics_; }
    /// True once a count has been shown.
    bool hasCount() const noexcept { return counted_; }

    /// Asks for the picture's file name; empty when cancelled. Tests replace it so that no dialog
    /// opens.
    std::function<QString(QWidget* parent)> choosePictureFile;

public slots:
    /// Save picture ...: asks for a name, then saves every bar with the statistics.
    void savePicture();

signals:
    /// The bar of the row at `place` in the count's order was clicked.
    void barClicked(std::size_t place);

protected:
    void changeEvent(QEvent* event) override;

private:
    void showBars();
    /// What the chart shows when the table has no row: "No words", "No phrases of 2 words".
    QString emptyText() const;
    void takeListColours();

    QComboBox* barsChoice_ = nullptr;
    QPushButton* saveButton_ = nullptr;
    QStackedWidget* pages_ = nullptr;
    QLabel* hint_ = nullptr;
    QScrollArea* chartArea_ = nullptr;
    BarChart* chart_ = nullptr;
    StatisticsPanel* statistics_ = nullptr;

    std::vector<lexiquant::ChartBar> bars_;
    std::vector<lexiquant::FigureLine> lines_;
    int phraseLength_ = 1;
    bool counted_ = false;
    bool recolouring_ = false;
};
