// A field of a CSV file as RFC 4180 writes it: as it is, or quoted when it holds a comma, a
// quote or a line break, its quotes doubled.
#pragma once

#include <string>
#include <string_view>

namespace lexiquant {

/// `text` as a CSV field.
std::string CsvField(std::string_view text);

} // namespace lexiquant
