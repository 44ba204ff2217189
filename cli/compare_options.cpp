/*
 * Reads the options for comparing texts and checks that they fit together. ReadCompareOption
 * stores one option at a time without looking at the others, so their order on the command line
 * does not matter for conflicts. CheckCompareOptions belongs after the last option and the file
 * names have been read: it rejects bad combinations, sets the mode, then applies the rules of that
 * mode. Both report a bad value or combination by throwing UsageError with a translated message.
 */
#include "cli/compare_options.h"

#include <algorithm>
#include <charconv>

#include "cli/count_options.h"
#include "cli/long_options.h"
#include "platform/messages.h"

namespace lexiquant {

namespace {

/// "0" or more: decimal digits, nothing else, below 10^18.
std::int64_t MinimumCountOf(const std::string& value) {
    std::int64_t count = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), count);
    // The digit test rejects "-5", which from_chars would accept for a signed type. Eighteen
    // digits give at most 999999999999999999, which fits in 64 bits; leading zeros count towards
    // the length, so "007" is 7 but nineteen zeros are refused.
    if (!value.empty() && value.size() <= 18 &&
        value.find_first_not_of("0123456789") == std::string::npos && error == std::errc() &&
        end == value.data() + value.size())
        return count;
    throw UsageError{FormatMessage(
        Translate("CounterErrors", "invalid minimum count '%1' (0 or more)"), {value})};
}

Significance SignificanceOf(const std::string& value) {
    if (const std::optional<Significance> level = SignificanceNamed(value))
        return *level;
    throw UsageError{FormatMessage(
        Translate("CounterErrors", "invalid significance level '%1' (0.05, 0.01, 0.001 or 0.0001)"),
        {value})};
}

/// The comparison the options ask for, as its option is named.
std::string ModeName(const CompareOptions& compare) {
    // Expects a mode other than None, which would be named '--keywords' here; CheckCompareOptions
    // calls it after None has returned.
    return compare.mode == CompareOptions::Mode::ByText ? "'--by-text'" : "'--keywords'";
}

} // namespace

void ReadCompareOption(int option, const std::string& value, CompareOptions& compare) {
    // Keeps the first option that needs '--keywords', for the error message. With "--negative
    // --min-count 5" and no '--keywords', the message names '--negative'.
    auto keywordOption = [&](const char* name) {
        if (compare.keywordOptionGiven.empty())
            compare.keywordOptionGiven = name;
    };
    switch (option) {
    case kByTextOption:
        compare.byText = true;
        break;
    case kKeywordsOption:
        compare.keywords = true;
        break;
    case kReferenceOption:
        keywordOption("--reference");
        // Repeated references add up, whereas a repeated '--significance' or '--min-count'
        // replaces the earlier value.
        compare.references.push_back(value);
        break;
    case kSignificanceOption:
        keywordOption("--significance");
        compare.keywordOptions.significance = SignificanceOf(value);
        break;
    case kBonferroniOption:
        keywordOption("--bonferroni");
        compare.keywordOptions.bonferroni = true;
        break;
    case kMinCountOption:
        keywordOption("--min-count");
        compare.keywordOptions.minimumCount = MinimumCountOf(value);
        break;
    case kNegativeOption:
        keywordOption("--negative");
        compare.keywordOptions.negative = true;
        break;
    // Options of other kinds leave `compare` untouched.
    default:
        break;
    }
}

void CheckCompareOptions(CountOptions& options, const OtherOptionsGiven& given) {
    CompareOptions& compare = options.compare;
    if (compare.byText && compare.keywords)
        throw UsageError{
            Translate("CounterErrors", "options '--by-text' and '--keywords' do not go together")};
    // Tested before the mode is chosen, so it also catches a keyword option given with
    // '--by-text', as in "--by-text --min-count 3".
    if (!compare.keywords && !compare.keywordOptionGiven.empty())
        throw UsageError{FormatMessage(Translate("CounterErrors", "option '%1' needs '--keywords'"),
                                       {compare.keywordOptionGiven})};
    // Both flags set was refused above, so the order of these tests does not decide anything.
    compare.mode = compare.byText     ? CompareOptions::Mode::ByText
                   : compare.keywords ? CompareOptions::Mode::Keywords
                                      : CompareOptions::Mode::None;
    // A plain count ends here; the rules below bind comparisons only.
    if (compare.mode == CompareOptions::Mode::None)
        return;
    const std::string mode = ModeName(compare);
    if (options.stats)
        throw UsageError{FormatMessage(
            Translate("CounterErrors", "options %1 and '--stats' do not go together"), {mode})};
    if (options.contextWord)
        throw UsageError{FormatMessage(
            Translate("CounterErrors", "options %1 and '--context' do not go together"), {mode})};
    if (options.collocatesWord)
        throw UsageError{FormatMessage(
            Translate("CounterErrors", "options %1 and '--collocates' do not go together"),
            {mode})};
    if (options.merge)
        throw UsageError{FormatMessage(
            Translate(
                "CounterErrors",
                "option %1 takes no '--merge': a FILE that is a partial count is read as one"),
            {mode})};
    if (options.format == CountOptions::Format::Counts)
        throw UsageError{FormatMessage(
            Translate("CounterErrors", "option %1 takes no '--format counts'"), {mode})};
    const auto standardInput = [](const std::vector<std::string>& files) {
        return std::find(files.begin(), files.end(), "-") != files.end();
    };
    // "-" is refused among the references as well as the FILEs. In '--by-text' mode the references
    // are empty by now, since '--reference' without '--keywords' has already thrown.
    if (standardInput(options.files) || standardInput(compare.references))
        throw UsageError{FormatMessage(
            Translate("CounterErrors", "option %1 reads named files, not standard input"), {mode})};
    // This branch returns, so everything after it concerns '--keywords' alone. One FILE is too few
    // for '--by-text', while '--keywords' accepts a single target FILE because the references are
    // the other side.
    if (compare.mode == CompareOptions::Mode::ByText) {
        if (options.files.size() < 2)
            throw UsageError{
                Translate("CounterErrors", "option '--by-text' compares two FILEs or more")};
        return;
    }
    if (given.sort || options.totals)
        throw UsageError{
            Translate("CounterErrors",
                      "option '--keywords' orders the keywords by log-likelihood: it takes no "
                      "'--sort' or '--totals'")};
    if (compare.references.empty())
        throw UsageError{Translate("CounterErrors", "option '--keywords' needs a '--reference'")};
    if (options.files.empty())
        throw UsageError{
            Translate("CounterErrors", "option '--keywords' needs the FILEs of the target")};
}

} // namespace lexiquant
