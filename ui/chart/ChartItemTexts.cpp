#include "ui/chart/ChartItemTexts.h"

QString BarItemText(const lexiquant::ChartBar& bar) {
    return QStringLiteral("%1, %2, %3")
        .arg(QString::fromStdString(bar.label), QString::fromStdString(bar.countText),
             QString::fromStdString(bar.tip));
}

QString FigureItemText(const lexiquant::FigureLine& line) {
    return QStringLiteral("%1: %2").arg(QString::fromStdString(line.label),
                                        QString::fromStdString(line.value));
}
