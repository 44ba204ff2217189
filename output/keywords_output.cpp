/*
 * Writes a finished keyword table as CSV, as report lines or as JSON. Selection, order and figures
 * are settled before the table arrives, so the writers only go through the keywords in the order
 * given. The figures are ready-made texts with ".", which CSV and JSON take unchanged and the
 * report passes through WithDecimalSeparator. Phrase length 1 selects the wording for words, and
 * any other value the wording for phrases, in the report and JSON; the CSV header is the same for
 * both.
 */
#include "output/keywords_output.h"

#include <string>

#include "analysis/compare/decimal_rounding.h"
#include "output/by_text_output.h"
#include "output/csv_field.h"
#include "output/json_text.h"
#include "output/report_lines.h"
#include "platform/file_writer.h"

namespace lexiquant {

void WriteKeywordsCsv(const KeywordTable& table, FileWriter& writer) {
    writer.write("word,count,per_million,reference_count,reference_per_million,log_likelihood,"
                 "log_ratio\n");
    // Only the word can need quoting. The figures go in bare, which relies on their texts holding
    // no comma.
    for (const Keyword& keyword : table.selection.keywords)
        writer.write(CsvField(keyword.word) + ',' + std::to_string(keyword.targetCount) + ',' +
                     keyword.figures.targetPerMillion + ',' +
                     std::to_string(keyword.referenceCount) + ',' +
                     keyword.figures.referencePerMillion + ',' + keyword.figures.logLikelihood +
                     ',' + keyword.figures.logRatio + '\n');
}

void WriteKeywordsReport(const KeywordTable& table, std::string_view decimalSeparator,
                         FileWriter& writer) {
    writer.write("Zuri Davoviv Report \n___________________ \n");
    std::string line;
    // These eight captions must keep the order of the word and the seven figures written below.
    // The last one, "Keyword", stands above "positive" or "negative".
    for (const char* caption :
         {table.phraseLength == 1 ? "Words" : "Phrases", "Count", "Per million", "Reference count",
          "Reference per million", "Log-likelihood", "Log Ratio", "Keyword"})
        line += MakeFieldWide(caption) + " ";
    writer.write(line + "\n");
    for (const Keyword& keyword : table.selection.keywords) {
        // Anything other than Negative is reported as positive, here and in the JSON alike.
        const bool negative = keyword.measures.sign == KeywordSign::Negative;
        line = MakeFieldWide(keyword.word);
        // The two counts skip WithDecimalSeparator because whole numbers have no point to replace.
        for (const std::string& figure :
             {std::to_string(keyword.targetCount),
              WithDecimalSeparator(keyword.figures.targetPerMillion, decimalSeparator),
              std::to_string(keyword.referenceCount),
              WithDecimalSeparator(keyword.figures.referencePerMillion, decimalSeparator),
              WithDecimalSeparator(keyword.figures.logLikelihood, decimalSeparator),
              WithDecimalSeparator(keyword.figures.logRatio, decimalSeparator),
              std::string(negative ? "negative" : "positive")})
            line += " " + MakeFieldWide(figure);
        writer.write(line + "\n");
    }
}

void WriteKeywordsJson(const KeywordTable& table, const KeywordOptions& options,
                       FileWriter& writer) {
    // The choice changes the key names as well as the wording, and "phrase_length" appears only
    // for phrases, so a reader can tell the two kinds apart by their keys.
    const bool words = table.phraseLength == 1;
    std::string json =
        words ? "{\"target_words\": " + std::to_string(table.totals.target) +
                    ", \"reference_words\": " + std::to_string(table.totals.reference) +
                    ", \"unique\": " + std::to_string(table.words)
              : "{\"target_phrases\": " + std::to_string(table.totals.target) +
                    ", \"reference_phrases\": " + std::to_string(table.totals.reference) +
                    ", \"unique_phrases\": " + std::to_string(table.words) +
                    ", \"phrase_length\": " + std::to_string(table.phraseLength);
    // The significance text goes in without quotes, so it must read as a JSON number. The critical
    // value is held as a number, unlike the keywords' figures, and is therefore rounded here, with
    // "." whatever separator the report uses.
    json += ", \"significance\": " + std::string(SignificanceText(options.significance)) +
            ", \"bonferroni\": " + (options.bonferroni ? "true" : "false") +
            ", \"critical_value\": " +
            RoundedDecimalText(table.selection.criticalValue, kMeasureDecimals, ".") +
            ", \"min_count\": " + std::to_string(options.minimumCount) + ", \"rows\": [";
    // The head is written before any row, so a table without keywords still gives its totals and
    // options, followed by an empty "rows" array.
    writer.write(json);
    for (std::size_t i = 0; i < table.selection.keywords.size(); ++i) {
        const Keyword& keyword = table.selection.keywords[i];
        // The figures' texts stand unquoted and so become JSON numbers, which is why they keep "."
        // here. The sign is a key of its own, so a reader needn't work it out from the Log Ratio.
        writer.write((i ? ", {\"word\": " : "{\"word\": ") + JsonString(keyword.word) +
                     ", \"count\": " + std::to_string(keyword.targetCount) +
                     ", \"per_million\": " + keyword.figures.targetPerMillion +
                     ", \"reference_count\": " + std::to_string(keyword.referenceCount) +
                     ", \"reference_per_million\": " + keyword.figures.referencePerMillion +
                     ", \"log_likelihood\": " + keyword.figures.logLikelihood +
                     ", \"log_ratio\": " + keyword.figures.logRatio + ", \"negative\": " +
                     (keyword.measures.sign == KeywordSign::Negative ? "true" : "false") + "}");
    }
    writer.write("]}\n");
}

} // namespace lexiquant
