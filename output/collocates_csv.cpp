#include "output/collocates_csv.h"

#include "platform/file_writer.h"

namespace lexiquant {

std::string CsvField(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos)
        return std::string(text);
    std::string field = "\"";
    for (const char c : text) {
        if (c == '"')
            field += '"';
        field += c;
    }
    return field + '"';
}

std::string CollocatesCsvHeader(CollocateMeasure measure) {
    return "collocate,left,right,total,frequency," + std::string(MeasureOptionName(measure)) + "\n";
}

std::string CollocateCsvLine(const Collocate& collocate) {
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
