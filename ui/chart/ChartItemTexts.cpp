#include "ui/chart/ChartItemTexts.h"

#include <QCoreApplication>

QString BarItemText(const lexiquant::ChartBar& bar) {
    //: What a screen reader says of a bar: its row text, its count and its share of all words
    return QCoreApplication::translate("BarChart", "%1, %2, %3")
        .arg(QString::fromStdString(bar.label), QString::fromStdString(bar.countText),
             QString::fromStdString(bar.tip));
}

QString FigureItemText(const lexiquant::FigureLine& line) {
    //: What a screen reader says of a line of the statistics: its label and its value
    return QCoreApplication::translate("StatisticsPanel", "%1: %2")
        .arg(QString::fromStdString(line.label), QString::fromStdString(line.value));
}
