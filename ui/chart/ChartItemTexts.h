// What a screen reader reads for the Chart tab's pieces: a bar as "word, count, share" and a
// line of the statistics as "label: value".
#pragma once

#include <QString>

#include "analysis/figures/chart_bars.h"
#include "analysis/figures/count_figures.h"

/// "the, 12, 40.00% of all words": the bar's row text as the table shows it, its count, its share.
QString BarItemText(const lexiquant::ChartBar& bar);

/// "Type/Token Ratio: 0.6000": a line of the statistics with its whole value.
QString FigureItemText(const lexiquant::FigureLine& line);
