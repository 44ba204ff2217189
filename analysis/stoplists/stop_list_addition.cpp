/*
 * Collects the list's present entries into a set, then walks the words once and appends those the
 * set lacks to the returned text. The list itself is only read. Words keep their given order,
 * since the set serves for lookups alone.
 */
#include "analysis/stoplists/stop_list_addition.h"

#include <unordered_set>

#include "analysis/words/filter_list.h"

namespace lexiquant {

namespace {

constexpr std::string_view kLineSeparator = "\xE2\x80\xA8"; // U+2028 in UTF-8

/// The entries of the list as the window shows them: its lines, cut at line separators.
std::unordered_set<std::string> EntriesOf(std::string_view listText) {
    std::unordered_set<std::string> entries;
    for (const std::string& line : FilterEntriesOf(listText)) {
        std::string_view rest = line;
        for (std::size_t cut; (cut = rest.find(kLineSeparator)) != std::string_view::npos;) {
            entries.emplace(rest.substr(0, cut));
            rest.remove_prefix(cut + kLineSeparator.size());
        }
        entries.emplace(rest);
    }
    return entries;
}

} // namespace

std::string StopListAddition(std::string_view listText, const FilterList& words) {
    std::unordered_set<std::string> present = EntriesOf(listText);
    // Tested once, because each append keeps the state: for the words b, c, c, a list "a\r\nb"
    // gets "\r\nc", while "a\r\nb\r\n" gets "c\r\n".
    const bool endsWithBreak =
        listText.empty() || listText.back() == '\r' || listText.back() == '\n';
    std::string addition;
    for (const std::string& word : words) {
        // The insert both looks the word up and records it, so a later repeat in the words is
        // skipped too.
        if (word.empty() || !present.insert(word).second)
            continue;
        if (endsWithBreak)
            addition.append(word).append("\r\n");
        else
            addition.append("\r\n").append(word);
    }
    return addition;
}

} // namespace lexiquant
