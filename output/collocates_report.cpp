/*
 * Lays out collocates as report lines and writes them. The lines are all built in memory first,
 * and the writer only adds the line ends, so text taken directly from CollocatesReportLines has
 * none.
 */
#include "output/collocates_report.h"

#include "output/report_lines.h"
#include "platform/file_writer.h"

namespace lexiquant {

std::vector<std::string> CollocatesReportLines(const std::vector<Collocate>& collocates,
                                               CollocateMeasure measure,
                                               std::string_view decimalSeparator) {
    // The title, underline and caption lines of the results' report, with these captions.
    const std::vector<std::string> captions{
        "Collocate", "Left", "Right", "Total", "Frequency", std::string(MeasureName(measure))};
    std::vector<std::string> lines;
    // Called without rows, ReportLines supplies just the lines that stand above the table, so the
    // heading matches the other report that uses it.
    for (const ReportLine& line : ReportLines(captions, {}))
        lines.push_back(JoinPieces(line));
    for (const Collocate& collocate : collocates) {
        // The order here must follow `captions` above, since nothing else ties a figure to its
        // column.
        const std::string fields[] = {collocate.word,
                                      std::to_string(collocate.left),
                                      std::to_string(collocate.right),
                                      std::to_string(collocate.total()),
                                      std::to_string(collocate.frequency),
                                      MeasureText(collocate.measure, decimalSeparator)};
        std::string line;
        // An empty line marks the first field. This works even for an empty word, because a padded
        // field is never empty.
        for (const std::string& field : fields)
            line += (line.empty() ? "" : " ") + MakeFieldWide(field);
        lines.push_back(std::move(line));
    }
    return lines;
}

void WriteCollocatesReport(const std::vector<Collocate>& collocates, CollocateMeasure measure,
                           std::string_view decimalSeparator, FileWriter& writer) {
    for (const std::string& line : CollocatesReportLines(collocates, measure, decimalSeparator))
        writer.write(line + "\n");
}

} // namespace lexiquant
