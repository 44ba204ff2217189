// Places in the editor's text: by line (a line's rows joined) or by row, as byte offsets.
#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace lexiquant {

/// A place in the text's lines: a line and a byte offset into that line's text (its rows
/// joined, without breaks).
struct LinePlace {
    std::int64_t line = 0;
    std::size_t offset = 0;
    auto operator<=>(const LinePlace&) const = default;
};

/// A place in the text's rows: a row and a byte offset into that row.
struct RowPlace {
    std::int64_t row = 0;
    std::size_t offset = 0;
    auto operator<=>(const RowPlace&) const = default;
};

/// Where `text` ends when it is put at `from` ("\n" ends a line).
LinePlace PlaceAfter(LinePlace from, std::string_view text) noexcept;

} // namespace lexiquant
