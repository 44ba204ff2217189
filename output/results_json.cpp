#include "output/results_json.h"

#include <string>

#include "output/json_text.h"
#include "platform/file_writer.h"

namespace lexiquant {

void WriteResultsJson(const CountResult& result, int phraseLength, FileWriter& writer) {
    if (phraseLength == 1)
        writer.write("{\"words\": " + std::to_string(result.totals.totalWords) + ", \"unique\": " +
                     std::to_string(result.totals.uniqueWords) + ", \"rows\": [");
    else
        writer.write("{\"phrases\": " + std::to_string(result.totals.totalWords) +
                     ", \"unique_phrases\": " + std::to_string(result.totals.uniqueWords) +
                     ", \"phrase_length\": " + std::to_string(phraseLength) + ", \"rows\": [");
    bool first = true;
    for (const ResultRow& row : result.rows) {
        writer.write((first ? "{\"word\": " : ", {\"word\": ") + JsonString(row.word) +
                     ", \"count\": " + row.count +
                     ", \"percentage\": " + JsonString(row.percentage) + "}");
        first = false;
    }
    writer.write("]}\n");
}

} // namespace lexiquant
