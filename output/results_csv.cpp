/*
 * Turns result rows into comma-separated lines, building each in one reused string and handing it
 * to a file writer that the save function opens and closes.
 */
#include "output/results_csv.h"

#include "platform/file_writer.h"

namespace lexiquant {

void WriteResultsCsv(const std::vector<ResultRow>& rows, FileWriter& writer) {
    writer.write("Zuri Davoviv Results.\r\n");
    writer.write("---------------------\r\n");
    writer.write("Words,Count,Percentage\r\n");
    std::string line;
    for (const ResultRow& row : rows) {
        line.assign(row.word);
        line += ',';
        line += row.count;
        line += ',';
        line += row.percentage;
        line += "\r\n";
        writer.write(line);
    }
}

void SaveResultsCsv(const std::vector<ResultRow>& rows, const std::string& path) {
    FileWriter writer(path);
    WriteResultsCsv(rows, writer);
    // Closed explicitly so that a failed close can still reach the caller as an error.
    writer.close();
}

} // namespace lexiquant
