/*
 * Builds the JSON by joining strings and hands it to the writer in order: the opening with the
 * totals, one write per row, then the closing brackets.
 */
#include "output/results_json.h"

#include <string>

#include "output/json_text.h"
#include "platform/file_writer.h"

namespace lexiquant {

namespace {

/// [{"form": "Running", "count": 3}, ...]
std::string FormsJson(const std::vector<WrittenForm>& forms) {
    std::string json = "[";
    // Before the first form the text is just the bracket, so a size above 1 means a comma is due.
    for (const WrittenForm& form : forms)
        json += (json.size() > 1 ? ", {\"form\": " : "{\"form\": ") + JsonString(form.text) +
                ", \"count\": " + std::to_string(form.count) + "}";
    return json + "]";
}

} // namespace

void WriteResultsJson(const CountResult& result, int phraseLength, FileWriter& writer) {
    if (phraseLength == 1)
        writer.write("{\"words\": " + std::to_string(result.totals.totalWords) + ", \"unique\": " +
                     std::to_string(result.totals.uniqueWords) + ", \"rows\": [");
    else
        writer.write("{\"phrases\": " + std::to_string(result.totals.totalWords) +
                     ", \"unique_phrases\": " + std::to_string(result.totals.uniqueWords) +
                     ", \"phrase_length\": " + std::to_string(phraseLength) + ", \"rows\": [");
    for (std::size_t i = 0; i < result.rows.size(); ++i) {
        const ResultRow& row = result.rows[i];
        // The count goes in unquoted, so its text must already be a JSON number; the percentage
        // becomes a string.
        std::string text = (i == 0 ? "{\"word\": " : ", {\"word\": ") + JsonString(row.word) +
                           ", \"count\": " + row.count +
                           ", \"percentage\": " + JsonString(row.percentage);
        // writtenForms may be shorter than rows, even empty, so the index is checked first.
        if (i < result.writtenForms.size() && result.writtenForms[i].size() > 1)
            text += ", \"forms\": " + FormsJson(result.writtenForms[i]);
        writer.write(text + "}");
    }
    writer.write("]}\n");
}

} // namespace lexiquant
