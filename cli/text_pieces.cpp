#include "cli/text_pieces.h"

#include <algorithm>
#include <vector>

namespace lexiquant {

std::uint64_t LineStartAtOrAfter(const InputFile& file, const TextLayout& layout,
                                 std::uint64_t position) {
    if (position <= layout.begin)
        return layout.begin;
    if (position >= layout.end)
        return layout.end;
    const bool utf16 =
        layout.encoding == TextEncoding::Utf16LE || layout.encoding == TextEncoding::Utf16BE;
    const std::uint64_t unit = utf16 ? 2 : 1;
    // A line starts after the unit that ends the line before it: the units from the one just
    // before `position` on are read in small windows until such a unit turns up. The first
    // window is small, since most lines are short; each next one is twice as large.
    constexpr std::size_t kLargestWindow = std::size_t{1} << 16;
    std::vector<char> window;
    std::size_t filled = 0, at = 0, wanted = 256;
    std::uint64_t windowStart = position - unit;
    auto unitAt = [&](std::uint64_t place, char16_t& value) {
        if (place >= layout.end)
            return false;
        if (place + unit > windowStart + filled) {
            windowStart = place;
            const std::size_t size = wanted;
            window.resize(size);
            wanted = std::min(kLargestWindow, wanted * 2);
            filled = file.readAt(
                place, window.data(),
                static_cast<std::size_t>(std::min<std::uint64_t>(size, layout.end - place)));
            if (filled < unit)
                return false; // the file shrank since its first pass
        }
        at = static_cast<std::size_t>(place - windowStart);
        const auto first = static_cast<unsigned char>(window[at]);
        if (!utf16)
            value = first;
        else if (layout.encoding == TextEncoding::Utf16LE)
            value = static_cast<char16_t>(first | static_cast<unsigned char>(window[at + 1]) << 8);
        else
            value = static_cast<char16_t>(first << 8 | static_cast<unsigned char>(window[at + 1]));
        return true;
    };
    filled = 0;
    char16_t value = 0;
    for (std::uint64_t place = position - unit; unitAt(place, value); place += unit) {
        if (value == u'\n')
            return place + unit;
        if (value == u'\r') {
            char16_t next = 0;
            if (!unitAt(place + unit, next) || next != u'\n')
                return place + unit;
        }
    }
    return layout.end;
}

} // namespace lexiquant
