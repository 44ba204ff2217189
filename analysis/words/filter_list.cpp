/*
 * One walk over a text's lines serves both functions: one joins the lines again with CR LF, the
 * other copies each into a filter entry.
 */
#include "analysis/words/filter_list.h"

namespace lexiquant {

namespace {

/// Calls line(text) for each line of `text`, breaking at CR LF, CR and LF.
template <class LineFn> void ForEachLine(std::string_view text, LineFn&& line) {
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n')
            continue;
        line(text.substr(start, i - start), true);
        // Steps over the LF of a CR LF, which would otherwise report an extra empty line.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    // "a\n\nb" gives "a", "" and, unbroken, "b"; after a final break start equals the size and
    // nothing is left to report.
    if (start < text.size())
        line(text.substr(start), false);
}

} // namespace

std::string ToCrLfLineBreaks(std::string_view text) {
    std::string result;
    result.reserve(text.size() + text.size() / 16);
    ForEachLine(text, [&](std::string_view line, bool broken) {
        result += line;
        if (broken)
            result += "\r\n";
    });
    return result;
}

FilterList FilterEntriesOf(std::string_view text) {
    FilterList entries;
    ForEachLine(text, [&](std::string_view line, bool) { entries.emplace_back(line); });
    return entries;
}

} // namespace lexiquant
