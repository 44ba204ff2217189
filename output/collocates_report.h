// The collocates' table as the printed report's lines (lexiquant-count --collocates --format
// report): the report's title, its underline and a caption line, then a line per collocate,
// every field 30 characters wide, each line ended by LF.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "analysis/collocates/collocate_tally.h"

namespace lexiquant {

class FileWriter;

/// The lines of `collocates`, ranked by `measure`, without their line ends: the captions
/// Collocate, Left, Right, Total, Frequency and the measure's name, the measure's figures with
/// four decimals and `decimalSeparator` between the digits.
std::vector<std::string> CollocatesReportLines(const std::vector<Collocate>& collocates,
                                               CollocateMeasure measure,
                                               std::string_view decimalSeparator);

/// Writes those lines, each followed by LF. Throws FileError from the writer.
void WriteCollocatesReport(const std::vector<Collocate>& collocates, CollocateMeasure measure,
                           std::string_view decimalSeparator, FileWriter& writer);

} // namespace lexiquant
