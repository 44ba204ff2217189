// The collocates' table as CSV, as lexiquant-count --collocates writes it and the Context
// window's Collocates tab saves and copies it: the header
// collocate,left,right,total,frequency,MEASURE (the measure's option name), then a line per
// collocate in the order given, every line ended by LF, the measure with four decimals and "."
// between the digits, a collocate that holds a comma or a quote quoted as RFC 4180 quotes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "analysis/collocates/collocate_tally.h"

namespace lexiquant {

class FileWriter;

/// The header line and its LF.
std::string CollocatesCsvHeader(CollocateMeasure measure);
/// The line of one collocate and its LF.
std::string CollocateCsvLine(const Collocate& collocate);

/// Writes the header and the lines of `collocates`, ranked by `measure`. Throws FileError from
/// the writer.
void WriteCollocatesCsv(const std::vector<Collocate>& collocates, CollocateMeasure measure,
                        FileWriter& writer);

} // namespace lexiquant
