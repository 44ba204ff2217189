/*
 * Turns a count's totals and statistics into figures and joins them into one JSON object, which
 * reaches the writer in a single write. The first part leaves the object open and each later part
 * starts with its own comma, so optional figures can drop out cleanly.
 */
#include "output/statistics_json.h"

#include <string>

#include "analysis/figures/count_figures.h"
#include "output/json_text.h"
#include "platform/file_writer.h"

namespace lexiquant {

void WriteStatisticsJson(const CountResult& result, int phraseLength, FileWriter& writer) {
    // The decimal figures are texts inserted unquoted below; a separator other than "." would
    // break the JSON numbers.
    const CountFigures figures = FiguresOf(result.totals, result.statistics, phraseLength, ".");
    std::string json = phraseLength == 1
                           ? "{\"words\": " + std::to_string(figures.total) +
                                 ", \"unique\": " + std::to_string(figures.unique)
                           : "{\"phrases\": " + std::to_string(figures.total) +
                                 ", \"unique_phrases\": " + std::to_string(figures.unique) +
                                 ", \"phrase_length\": " + std::to_string(phraseLength);
    json += ", \"type_token_ratio\": " + figures.typeTokenRatio +
            ", \"hapax_legomena\": " + std::to_string(figures.hapaxLegomena) +
            ", \"hapax_share\": " + figures.hapaxShare;
    if (!figures.phrases)
        json += ", \"average_word_length\": " + figures.averageWordLength;
    if (!figures.longestWord.empty())
        json += ", \"longest_word\": " + JsonString(figures.longestWord) +
                ", \"longest_word_length\": " + std::to_string(figures.longestWordLength);
    writer.write(json + "}\n");
}

} // namespace lexiquant
