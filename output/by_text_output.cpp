/*
 * Writes a count of several texts side by side as CSV, as fixed-width report lines or as JSON. All
 * three writers go through the rows in the order given and take a row's counts through
 * ForEachText, which fills in the zeros, so that a row has exactly one count for each entry of
 * `names`. The index in `names` is also the text number in a row's counts and the index into the
 * texts' totals, so these must agree in order. DP and DP_norm arrive as finished text with "." and
 * only the report replaces that point.
 */
#include "output/by_text_output.h"

#include <charconv>

#include "output/csv_field.h"
#include "output/json_text.h"
#include "output/report_lines.h"
#include "platform/file_writer.h"

namespace lexiquant {

namespace {

/// Calls `take(count)` for the row's count in each of `texts` texts, in order, zeros included.
template <class Take> void ForEachText(const ByTextRow& row, std::size_t texts, Take take) {
    // The cursor moves on only when its entry matches the current text, so the row's counts must
    // be in ascending order of text without duplicates. With entries for texts 0 (count 3) and 2
    // (count 5) and four texts, `take` gets 3, 0, 5, 0. An entry out of order would hold the
    // cursor, and all later texts would read as zero.
    auto next = row.counts.begin();
    for (std::size_t text = 0; text < texts; ++text) {
        if (next != row.counts.end() && next->text == text)
            take((next++)->count);
        else
            take(std::int64_t{0});
    }
}

} // namespace

std::string WithDecimalSeparator(std::string_view figure, std::string_view decimalSeparator) {
    // Only the first "." is replaced, and a figure without one comes back unchanged. "0.1234" with
    // "," becomes "0,1234".
    const std::size_t point = figure.find('.');
    if (point == std::string_view::npos)
        return std::string(figure);
    return std::string(figure.substr(0, point)) + std::string(decimalSeparator) +
           std::string(figure.substr(point + 1));
}

void WriteByTextCsv(const ByTextResult& result, const std::vector<std::string>& names,
                    FileWriter& writer) {
    std::string line = "word";
    for (const std::string& name : names)
        line += "," + CsvField(name);
    line += ",total,range,dp,dp_norm\n";
    writer.write(line);
    // A row's counts go into one line a number at a time, with no string made for each.
    auto append = [&line](std::int64_t number) {
        // The longest 64-bit number takes 20 characters, a sign and 19 digits, so the conversion
        // always fits. to_chars writes no terminating null, which is why the end pointer it
        // returns marks the length.
        char digits[24];
        line += ',';
        line.append(digits, std::to_chars(digits, digits + sizeof digits, number).ptr);
    };
    for (const ByTextRow& row : result.rows) {
        // `append` holds a reference to `line`, so this assignment drops the previous row and the
        // calls below extend the new one.
        line = CsvField(row.word);
        ForEachText(row, names.size(), append);
        append(row.total);
        append(row.dispersion.range);
        line += ',';
        line += row.dispersion.dp.text;
        line += ',';
        line += row.dispersion.dpNorm.text;
        line += '\n';
        writer.write(line);
    }
}

void WriteByTextReport(const ByTextResult& result, const std::vector<std::string>& names,
                       std::string_view decimalSeparator, FileWriter& writer) {
    writer.write("Zuri Davoviv Report \n___________________ \n");
    // Here a blank follows each field, while the rows below put it before each field but the
    // first. The columns start at the same positions either way, and only the caption line ends in
    // a blank.
    std::string line = MakeFieldWide(result.phraseLength == 1 ? "Words" : "Phrases") + " ";
    for (const std::string& name : names)
        line += MakeFieldWide(name) + " ";
    for (const char* caption : {"Total", "Range", "DP", "DP_norm"})
        line += MakeFieldWide(caption) + " ";
    writer.write(line + "\n");
    for (const ByTextRow& row : result.rows) {
        line = MakeFieldWide(row.word);
        ForEachText(row, names.size(), [&](std::int64_t count) {
            line += " " + MakeFieldWide(std::to_string(count));
        });
        line += " " + MakeFieldWide(std::to_string(row.total)) + " " +
                MakeFieldWide(std::to_string(row.dispersion.range)) + " " +
                MakeFieldWide(WithDecimalSeparator(row.dispersion.dp.text, decimalSeparator)) +
                " " +
                MakeFieldWide(WithDecimalSeparator(row.dispersion.dpNorm.text, decimalSeparator));
        writer.write(line + "\n");
    }
}

void WriteByTextJson(const ByTextResult& result, const std::vector<std::string>& names,
                     FileWriter& writer) {
    const bool words = result.phraseLength == 1;
    std::string json =
        words ? "{\"words\": " + std::to_string(result.totals.totalWords) +
                    ", \"unique\": " + std::to_string(result.totals.uniqueWords)
              : "{\"phrases\": " + std::to_string(result.totals.totalWords) +
                    ", \"unique_phrases\": " + std::to_string(result.totals.uniqueWords) +
                    ", \"phrase_length\": " + std::to_string(result.phraseLength);
    json += ", \"texts\": [";
    // `at` throws std::out_of_range when there are fewer totals than names. The separator is made
    // a std::string first because two character literals can't be joined with +.
    for (std::size_t text = 0; text < names.size(); ++text)
        json += std::string(text ? ", " : "") + "{\"file\": " + JsonString(names[text]) +
                (words ? ", \"words\": " : ", \"phrases\": ") +
                std::to_string(result.textTotals.at(text)) + "}";
    writer.write(json + "], \"rows\": [");
    for (std::size_t i = 0; i < result.rows.size(); ++i) {
        const ByTextRow& row = result.rows[i];
        json = (i ? ", {\"word\": " : "{\"word\": ") + JsonString(row.word) + ", \"counts\": [";
        // ForEachText passes on the count but not its position, so the lambda keeps its own mark
        // of whether a comma is due.
        bool first = true;
        ForEachText(row, names.size(), [&](std::int64_t count) {
            json += (first ? "" : ", ") + std::to_string(count);
            first = false;
        });
        json += "], \"total\": " + std::to_string(row.total) +
                ", \"range\": " + std::to_string(row.dispersion.range) +
                ", \"dp\": " + row.dispersion.dp.text +
                ", \"dp_norm\": " + row.dispersion.dpNorm.text;
        // A row with a single written form, or none, gets no "forms" key at all, so a reader must
        // treat the key as optional.
        if (row.writtenForms.size() > 1) {
            json += ", \"forms\": [";
            for (std::size_t f = 0; f < row.writtenForms.size(); ++f)
                json += std::string(f ? ", " : "") +
                        "{\"form\": " + JsonString(row.writtenForms[f].text) +
                        ", \"count\": " + std::to_string(row.writtenForms[f].count) + "}";
            json += "]";
        }
        writer.write(json + "}");
    }
    writer.write("]}\n");
}

} // namespace lexiquant
