/*
 * Derives the figures from a count's totals and statistics, then writes one labelled line for
 * each; the decimal separator is applied while the figures are made, not here.
 */
#include "output/statistics_text.h"

#include "analysis/figures/count_figures.h"
#include "platform/file_writer.h"

namespace lexiquant {

void WriteStatisticsText(const CountResult& result, int phraseLength,
                         std::string_view decimalSeparator, FileWriter& writer) {
    const CountFigures figures =
        FiguresOf(result.totals, result.statistics, phraseLength, decimalSeparator);
    for (const FigureLine& line : FigureLines(figures))
        writer.write(line.label + ": " + line.value + "\n");
}

} // namespace lexiquant
