// The table of stop lists that the build makes from the npm package stopwords-iso
// (stop_list_table.cpp, by make_stop_list_table.py).
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace lexiquant::detail {

struct StopListTable {
    std::string_view code;                   ///< ISO 639-1
    std::string_view name;                   ///< in English, as the menu shows it
    std::span<const std::string_view> words; ///< UTF-8, in the package's order, each once
};
/// Sorted by name.
extern const StopListTable kStopLists[];
extern const std::size_t kStopListCount;

} // namespace lexiquant::detail
