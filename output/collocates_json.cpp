/*
 * Writes a collocate table as a single JSON object, in pieces: the head with the node, totals and
 * span, then each row, then the closing brackets. The output is complete JSON only once the last
 * write has succeeded.
 */
#include "output/collocates_json.h"

#include <string>

#include "output/json_text.h"
#include "platform/file_writer.h"

namespace lexiquant {

void WriteCollocatesJson(std::string_view node, const CollocateTally& tally,
                         const std::vector<Collocate>& collocates, CollocateMeasure measure,
                         FileWriter& writer) {
    // The quoted name serves twice, as the value of "measure" and as the key of each row's figure,
    // so a reader can find the figure's key from the head.
    const std::string measureKey = JsonString(MeasureOptionName(measure));
    writer.write("{\"node\": " + JsonString(node) + ", \"words\": " + std::to_string(tally.words) +
                 ", \"node_frequency\": " + std::to_string(tally.nodeFrequency) +
                 ", \"span\": {\"left\": " + std::to_string(tally.span.left) +
                 ", \"right\": " + std::to_string(tally.span.right) +
                 ", \"stop_at_line_ends\": " + (tally.span.stopAtLineEnds ? "true" : "false") +
                 "}, \"measure\": " + measureKey + ", \"rows\": [");
    for (std::size_t i = 0; i < collocates.size(); ++i) {
        const Collocate& collocate = collocates[i];
        // The comma comes before each row but the first, so an empty list gives "rows": [].
        writer.write((i == 0 ? "{\"collocate\": " : ", {\"collocate\": ") +
                     JsonString(collocate.word) + ", \"left\": " + std::to_string(collocate.left) +
                     ", \"right\": " + std::to_string(collocate.right) +
                     ", \"total\": " + std::to_string(collocate.total()) +
                     ", \"frequency\": " + std::to_string(collocate.frequency) + ", " + measureKey +
                     ": " + MeasureText(collocate.measure, ".") + "}");
    }
    writer.write("]}\n");
}

} // namespace lexiquant
