// The printed report's lines: title, underline, caption line and one line per row, each line a
// sequence of pieces that the printing device draws (and if need be wraps) one by one.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "analysis/words/result_row.h"

namespace lexiquant {

inline constexpr std::size_t kReportFieldWidth = 30;

using ReportLine = std::vector<std::string>;

/// A text followed by blanks up to 30 characters; a text of 30 characters or more unchanged.
std::string MakeFieldWide(std::string_view text);

/// The report for a table with the given column captions and rows, in that order.
std::vector<ReportLine> ReportLines(const std::vector<std::string>& captions,
                                    const std::vector<ResultRow>& rows);

/// The standard column captions "Words", "Count", "Percentage".
const std::vector<std::string>& ResultsColumnCaptions();

/// A line's pieces joined into one text.
std::string JoinPieces(const ReportLine& line);

} // namespace lexiquant
