// The main window's Chart tab: after each count its most frequent rows and its statistics, the
// bars following the words edited in the results table, and a click on a bar that shows its
// row in the Results tab.
#include <QTabWidget>
#include <QVBoxLayout>

#include "analysis/figures/chart_bars.h"
#include "analysis/figures/count_figures.h"
#include "ui/chart/ChartPane.h"
#include "ui/common/UserLocale.h"
#include "ui/main/ResultsListView.h"
#include "ui/main/ResultsModel.h"
#include "ui/main/Unit1.h"

void TForm1::setupChartPane(QWidget* tab) {
    ChartPane1 = new ChartPane(tab);
    tab->layout()->addWidget(ChartPane1);
    connect(ChartPane1, &ChartPane::barClicked, this, &TForm1::ChartBarClick);
    connect(resultsModel, &ResultsModel::dataChanged, this,
            [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                for (int row = topLeft.row(); row <= bottomRight.row(); ++row)
                    ChartPane1->relabel(resultsModel->countPlace(row),
                                        resultsModel->rows()[static_cast<std::size_t>(row)].word);
            });
}

void TForm1::showCountInChart(const lexiquant::CountResult& result) {
    ChartPane1->showCount(
        lexiquant::ChartBars(resultsModel->rows(), resultsModel->countPlaces(),
                             lexiquant::kChartBarChoices.back(), countedLength_ > 1),
        lexiquant::FigureLines(lexiquant::FiguresOf(
            result.totals, result.statistics, countedLength_, userLocale->decimalSeparator())),
        countedLength_);
}

void TForm1::ChartBarClick(std::size_t place) {
    const int row = resultsModel->rowAtCountPlace(place);
    if (row < 0)
        return;
    PageControl1->setCurrentIndex(1);
    const QModelIndex index = resultsModel->index(row, 0);
    ListView1->setCurrentIndex(index);
    ListView1->scrollTo(index);
    ListView1->setFocus();
}
