#include "cli/long_options.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "platform/messages.h"

namespace lexiquant {

namespace {

/// The long options that --help lists.
constexpr option kListedOptions[] = {
    {"phrases", required_argument, nullptr, 'p'},
    {"filter", required_argument, nullptr, 'f'},
    {"sort", required_argument, nullptr, 's'},
    {"format", required_argument, nullptr, kFormatOption},
    {"input-format", required_argument, nullptr, kInputFormatOption},
    {"output", required_argument, nullptr, 'o'},
    {"totals", no_argument, nullptr, kTotalsOption},
    {"stats", no_argument, nullptr, kStatsOption},
    {"context", required_argument, nullptr, kContextOption},
    {"width", required_argument, nullptr, kWidthOption},
    {"collocates", required_argument, nullptr, kCollocatesOption},
    {"span", required_argument, nullptr, kSpanOption},
    {"measure", required_argument, nullptr, kMeasureOption},
    {"min-cooccurrence", required_argument, nullptr, kMinCooccurrenceOption},
    {"min-frequency", required_argument, nullptr, kMinFrequencyOption},
    {"stop-at-line-ends", no_argument, nullptr, kStopAtLineEndsOption},
    {"jobs", required_argument, nullptr, 'j'},
    {"merge", no_argument, nullptr, kMergeOption},
    {"keep-apostrophes-hyphens", no_argument, nullptr, kKeepApostrophesHyphensOption},
    {"no-numbers", no_argument, nullptr, kNoNumbersOption},
    {"match-case", no_argument, nullptr, kMatchCaseOption},
    {"stem", required_argument, nullptr, kStemOption},
    {"lemmas", required_argument, nullptr, kLemmasOption},
    {"stop-list", required_argument, nullptr, kStopListOption},
    {"filter-phrase-edges", no_argument, nullptr, kFilterPhraseEdgesOption},
    {"by-text", no_argument, nullptr, kByTextOption},
    {"keywords", no_argument, nullptr, kKeywordsOption},
    {"reference", required_argument, nullptr, kReferenceOption},
    {"significance", required_argument, nullptr, kSignificanceOption},
    {"bonferroni", no_argument, nullptr, kBonferroniOption},
    {"min-count", required_argument, nullptr, kMinCountOption},
    {"negative", no_argument, nullptr, kNegativeOption},
    {"help", no_argument, nullptr, 'h'},
    {"version", no_argument, nullptr, kVersionOption},
};

/// getopt_long takes a unique start of a name for the name, and an exact name before every
/// start. An abbreviation that worked before a longer name came to share its start stands here
/// as a name of its own, so that it keeps its meaning (--st is --stats, not ambiguous between
/// --stats, --stem and --stop-list).
constexpr option kKeptAbbreviations[] = {
    {"s", required_argument, nullptr, 's'},     // --sort, before --stats
    {"st", no_argument, nullptr, kStatsOption}, // --stats, before --stem and --stop-list
    {"m", no_argument, nullptr, kMergeOption},  // --merge, before --match-case
    {"fi", required_argument, nullptr, 'f'},    // --filter, before --filter-phrase-edges
    {"fil", required_argument, nullptr, 'f'},
    {"filt", required_argument, nullptr, 'f'},
    {"filte", required_argument, nullptr, 'f'},
    {"c", required_argument, nullptr, kContextOption}, // --context, before --collocates
    {"co", required_argument, nullptr, kContextOption},
    {"me", no_argument, nullptr, kMergeOption},           // --merge, before --measure
    {"sto", required_argument, nullptr, kStopListOption}, // --stop-list, before --stop-at-line-ends
    {"stop", required_argument, nullptr, kStopListOption},
    {"stop-", required_argument, nullptr, kStopListOption},
    // --keep-apostrophes-hyphens before --keywords, --no-numbers before --negative.
    {"k", no_argument, nullptr, kKeepApostrophesHyphensOption},
    {"ke", no_argument, nullptr, kKeepApostrophesHyphensOption},
    {"n", no_argument, nullptr, kNoNumbersOption},
};

/// Both lists, and the zero entry that ends a table of getopt_long.
constexpr auto kLongOptions = [] {
    std::array<option, std::size(kListedOptions) + std::size(kKeptAbbreviations) + 1> all{};
    auto end = std::copy(std::begin(kListedOptions), std::end(kListedOptions), all.begin());
    std::copy(std::begin(kKeptAbbreviations), std::end(kKeptAbbreviations), end);
    return all;
}();

/// The name typed in a long option argument: "--fil=x" gives "fil".
std::string_view TypedName(std::string_view argument) {
    argument.remove_prefix(2);
    return argument.substr(0, argument.find('='));
}

/// The full name of the listed long option with this value that the typed name abbreviates.
std::string FullName(std::string_view typed, int value) {
    for (const option& o : kListedOptions)
        if (o.val == value && std::string_view(o.name).starts_with(typed))
            return std::string("--") + o.name;
    return "--" + std::string(typed);
}

bool IsKnownOption(int value) {
    return std::ranges::any_of(kListedOptions, [&](const option& o) { return o.val == value; });
}

} // namespace

const option* CountLongOptions() noexcept {
    return kLongOptions.data();
}

std::string RefusedOptionMessage(std::string_view argument, int optionChar) {
    if (optionChar == 0) {
        // A long option that names none of ours, or abbreviates several of them.
        const std::string_view typed = TypedName(argument);
        std::string possibilities;
        int matches = 0;
        for (const option& o : kListedOptions) {
            if (std::string_view(o.name).starts_with(typed)) {
                possibilities += std::string(" '--") + o.name + "'";
                ++matches;
            }
        }
        if (matches > 1)
            return FormatMessage(
                Translate("CounterErrors", "option '%1' is ambiguous; possibilities:%2"),
                {argument, possibilities});
        return FormatMessage(Translate("CounterErrors", "unrecognized option '%1'"), {argument});
    }
    // A known option refused can only be a long one given a value it does not take.
    if (IsKnownOption(optionChar) && argument.starts_with("--"))
        return FormatMessage(Translate("CounterErrors", "option '%1' doesn't allow an argument"),
                             {FullName(TypedName(argument), optionChar)});
    return FormatMessage(Translate("CounterErrors", "invalid option -- '%1'"),
                         {std::string(1, static_cast<char>(optionChar))});
}

std::string MissingValueMessage(std::string_view argument, int optionChar) {
    if (argument.starts_with("--"))
        return FormatMessage(Translate("CounterErrors", "option '%1' requires an argument"),
                             {FullName(TypedName(argument), optionChar)});
    return FormatMessage(Translate("CounterErrors", "option requires an argument -- '%1'"),
                         {std::string(1, static_cast<char>(optionChar))});
}

} // namespace lexiquant
