// The writers of texts counted side by side (lexiquant-count --by-text): CSV, the report's
// lines and JSON, a row per word with its count in each text, total, range, DP and DP_norm.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "analysis/compare/by_text_count.h"

namespace lexiquant {

class FileWriter;

/// The header line `word,NAME1,NAME2,...,total,range,dp,dp_norm`, then a line per row, each
/// ended by LF; fields quoted as RFC 4180 quotes them, DP and DP_norm as `result` holds their
/// texts. `names`: the texts' names, one per text. Throws FileError from the writer.
void WriteByTextCsv(const ByTextResult& result, const std::vector<std::string>& names,
                    FileWriter& writer);

/// The printed report's layout: title, underline, a caption line (Words or Phrases, the
/// names, Total, Range, DP, DP_norm) and a line per row, each field 30 characters wide at
/// least, with `decimalSeparator` in place of the "." of DP and DP_norm. Throws FileError.
void WriteByTextReport(const ByTextResult& result, const std::vector<std::string>& names,
                       std::string_view decimalSeparator, FileWriter& writer);

/// One JSON object: the totals, the texts with their names and totals, and the rows with
/// their counts by text, total, range, DP and DP_norm (numbers with four decimals) and, under a
/// word-form choice, the written forms of a row of more than one. Throws FileError.
void WriteByTextJson(const ByTextResult& result, const std::vector<std::string>& names,
                     FileWriter& writer);

/// A figure written with "." as its decimal point, with `decimalSeparator` in its place.
std::string WithDecimalSeparator(std::string_view figure, std::string_view decimalSeparator);

} // namespace lexiquant
