// Columns of a row in UTF-16 code units (as the editor's positions count them) against byte
// offsets into the row's UTF-8 (as the text store holds it).
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace lexiquant {

/// The byte offset of UTF-16 column `column` of the UTF-8 row (its end when the row is shorter).
inline std::size_t Utf8OffsetOfColumn(std::string_view row, int column) noexcept {
    std::size_t offset = 0;
    for (int units = 0; units < column && offset < row.size();) {
        const auto lead = static_cast<unsigned char>(row[offset]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        units += length == 4 ? 2 : 1;
        offset += length;
    }
    return std::min(offset, row.size());
}

/// The UTF-16 column of a byte offset into the UTF-8 row.
inline int ColumnOfUtf8Offset(std::string_view row, std::size_t offset) noexcept {
    int column = 0;
    offset = std::min(offset, row.size());
    for (std::size_t i = 0; i < offset; ++i) {
        const auto byte = static_cast<unsigned char>(row[i]);
        if ((byte & 0xC0) != 0x80)
            column += byte >= 0xF0 ? 2 : 1;
    }
    return column;
}

/// UTF-16 code units of the UTF-8 text: every byte that starts a character counts one, a
/// character of four bytes (outside the BMP) two. Eight bytes are taken at a time, ASCII at
/// once, since a text of hundreds of megabytes is counted in one go.
inline std::int64_t Utf16Length(std::string_view text) noexcept {
    constexpr std::uint64_t kHigh = 0x8080808080808080u;
    std::int64_t units = 0;
    std::size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t eight;
        std::memcpy(&eight, text.data() + i, 8);
        const std::uint64_t high = eight & kHigh; // bit 7 of each byte
        if (high == 0) {
            units += 8;
            continue;
        }
        // Each byte's bits 6, 5 and 4 moved up to its bit 7: 10xxxxxx continues a character,
        // 1111xxxx starts one of four bytes.
        const std::uint64_t six = (eight << 1) & kHigh;
        const std::uint64_t continuing = high & ~six;
        const std::uint64_t fourBytes = high & six & (eight << 2) & (eight << 3);
        units += 8 - std::popcount(continuing) + std::popcount(fourBytes);
    }
    for (; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        units += ((byte & 0xC0) != 0x80) + (byte >= 0xF0);
    }
    return units;
}

} // namespace lexiquant
