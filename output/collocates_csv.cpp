/*
 * Writes the collocates as CSV, a header and then a line per collocate, with the header's columns
 * and the line's fields kept in the same order by hand.
 */
#include "output/collocates_csv.h"

#include "output/csv_field.h"
#include "platform/file_writer.h"

namespace lexiquant {

std::string CollocatesCsvHeader(CollocateMeasure measure) {
    return "collocate,left,right,total,frequency," + std::string(MeasureOptionName(measure)) + "\n";
}

std::string CollocateCsvLine(const Collocate& collocate) {
    // The measure always takes "." here, because a decimal comma would split it into two fields.
    return CsvField(collocate.word) + ',' + std::to_string(collocate.left) + ',' +
           std::to_string(collocate.right) + ',' + std::to_string(collocate.total()) + ',' +
           std::to_string(collocate.frequency) + ',' + MeasureText(collocate.measure, ".") + '\n';
}

void WriteCollocatesCsv(const std::vector<Collocate>& collocates, CollocateMeasure measure,
                        FileWriter& writer) {
    writer.write(CollocatesCsvHeader(measure));
    for (const Collocate& collocate : collocates)
        writer.write(CollocateCsvLine(collocate));
}

} // namespace lexiquant
