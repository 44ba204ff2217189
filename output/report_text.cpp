/*
 * Writes a count's table as plain text: the phrase length picks the captions, ReportLines lays out
 * the lines, and each goes to the writer with its pieces joined.
 */
#include "output/report_text.h"

#include <string>

#include "output/report_lines.h"
#include "platform/file_writer.h"

namespace lexiquant {

void WriteReportText(const std::vector<ResultRow>& rows, int phraseLength, FileWriter& writer) {
    static const std::vector<std::string> kPhraseCaptions{"Phrases", "Count", "Percentage"};
    const std::vector<std::string>& captions =
        phraseLength == 1 ? ResultsColumnCaptions() : kPhraseCaptions;
    for (const ReportLine& line : ReportLines(captions, rows))
        writer.write(JoinPieces(line) + "\n");
}

} // namespace lexiquant
