/*
 * Looks up languages and their word lists by walking the built-in table from front to back, so the
 * languages keep its name order. Those handed out hold views of the table's strings, while a word
 * list is built anew on each call.
 */
#include "analysis/stoplists/stop_lists.h"

#include <algorithm>
#include <span>
#include <string>

#include "analysis/stoplists/stop_list_table.h"
#include "platform/errors.h"
#include "platform/messages.h"

namespace lexiquant {

namespace {

std::span<const detail::StopListTable> Tables() {
    return {detail::kStopLists, detail::kStopListCount};
}

bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b) {
    // Only A to Z are folded, whatever the locale; the bytes of other UTF-8 characters must match
    // exactly.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    return std::ranges::equal(a, b, [&](char x, char y) { return lower(x) == lower(y); });
}

} // namespace

std::vector<StopListLanguage> StopListLanguages() {
    std::vector<StopListLanguage> languages;
    for (const detail::StopListTable& table : Tables())
        languages.push_back({table.code, table.name});
    return languages;
}

std::optional<StopListLanguage> FindStopListLanguage(std::string_view codeOrName) {
    for (const detail::StopListTable& table : Tables())
        if (EqualIgnoringAsciiCase(codeOrName, table.code) ||
            EqualIgnoringAsciiCase(codeOrName, table.name))
            return StopListLanguage{table.code, table.name};
    return std::nullopt;
}

// The match is exact: "DE" throws here though FindStopListLanguage accepts it, so pass the code
// which that function returned.
FilterList StopListOf(std::string_view code) {
    for (const detail::StopListTable& table : Tables())
        if (table.code == code)
            return FilterList(table.words.begin(), table.words.end());
    throw Error(
        FormatMessage(Translate("FormErrors", "No stop list for the language \"%1\""), {code}));
}

} // namespace lexiquant
