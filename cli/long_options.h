// The options of lexiquant-count as getopt_long takes them: the long options that --help lists,
// the abbreviations that kept their meaning when longer names came to share their start, and
// the messages, in the words of GNU tools, for an option that getopt_long refuses.
#pragma once

#include <getopt.h>

#include <string>
#include <string_view>

namespace lexiquant {

/// getopt_long's values of the options that have no short letter.
enum LongOnlyOption {
    kFormatOption = 256,
    kTotalsOption,
    kVersionOption,
    kContextOption,
    kWidthOption,
    kMergeOption,
    kStatsOption,
    kInputFormatOption,
    kKeepApostrophesHyphensOption,
    kNoNumbersOption,
    kStemOption,
    kLemmasOption,
    kStopListOption,
    kFilterPhraseEdgesOption,
    kMatchCaseOption,
    kCollocatesOption,
    kSpanOption,
    kMeasureOption,
    kMinCooccurrenceOption,
    kMinFrequencyOption,
    kStopAtLineEndsOption,
    kByTextOption,
    kKeywordsOption,
    kReferenceOption,
    kSignificanceOption,
    kBonferroniOption,
    kMinCountOption,
    kNegativeOption,
};

/// The short options, ':' first so that a missing value is told from an unknown option.
inline constexpr char kCountShortOptions[] = ":p:f:s:o:j:h";

/// The table for getopt_long, ended by a zero entry: the listed long options, then the kept
/// abbreviations, which as exact names win over every option they abbreviate.
const option* CountLongOptions() noexcept;

/// The message for an option that getopt_long refused with '?': `optionChar` is its optopt,
/// and `argument` the argument it stood in.
std::string RefusedOptionMessage(std::string_view argument, int optionChar);

/// The message for an option whose value is missing (getopt_long's ':').
std::string MissingValueMessage(std::string_view argument, int optionChar);

} // namespace lexiquant
