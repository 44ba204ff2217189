// The writers of the keywords of a target against a reference (lexiquant-count --keywords):
// CSV, the report's lines and JSON, a row per keyword with its counts and frequencies per
// million words in both, its log-likelihood and its Log Ratio, positive keywords first.
#pragma once

#include <string_view>

#include "analysis/compare/keyword_count.h"

namespace lexiquant {

class FileWriter;

/// The header line
/// `word,count,per_million,reference_count,reference_per_million,log_likelihood,log_ratio`,
/// then a line per keyword, each ended by LF; the word quoted as RFC 4180 quotes it, the
/// figures as `table` holds their texts. Throws FileError from the writer.
void WriteKeywordsCsv(const KeywordTable& table, FileWriter& writer);

/// The printed report's layout: title, underline, a caption line and a line per keyword,
/// each field 30 characters wide at least, the last telling a positive keyword from a
/// negative one, with `decimalSeparator` in place of the figures' ".". Throws FileError.
void WriteKeywordsReport(const KeywordTable& table, std::string_view decimalSeparator,
                         FileWriter& writer);

/// One JSON object: the sides' totals, the distinct words, the level and its critical value,
/// and the keywords, their figures as numbers with four decimals and each marked
/// "negative": true or false. Throws FileError.
void WriteKeywordsJson(const KeywordTable& table, const KeywordOptions& options,
                       FileWriter& writer);

} // namespace lexiquant
