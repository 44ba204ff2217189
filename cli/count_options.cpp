/*
 * Turns the argument list into a CountOptions in two passes: getopt_long first yields the options
 * one by one, and helpers check each value by itself; then the combinations are checked, once the
 * whole line has been read. That split lets options come in any order, since a check such as the
 * word count of --context depends on -p and on the word forms, which may stand after it. A refusal
 * throws UsageError with a translated message, so the caller gets either complete options or none.
 * Local flags beside the options remember what was typed where the stored value equals its
 * default.
 */
#include "cli/count_options.h"

#include <getopt.h>

#include <algorithm>
#include <string_view>

#include "analysis/context/occurrences.h"
#include "analysis/forms/stem_languages.h"
#include "analysis/phrases/phrase_count.h"
#include "analysis/stoplists/stop_lists.h"
#include "cli/argument_text.h"
#include "cli/long_options.h"
#include "platform/messages.h"

namespace lexiquant {

namespace {

// JobsOf admits at most four digits before it converts, so a limit above 9999 would need that
// length check widened too.
constexpr int kMaxJobs = 1024;

/// --input-format's value: "auto" (nothing) or the name of a reader.
ReaderChoice InputFormatOf(const std::string& value) {
    // "auto" is handled before the lookup because it names no reader: the empty choice stands for
    // it, the same value as when the option is not given.
    if (value == "auto")
        return std::nullopt;
    if (const std::optional<DocumentFormat> format = FormatNamed(value))
        return format;
    throw UsageError{FormatMessage(
        Translate("CounterErrors",
                  "invalid input format '%1' (auto, text, html, pdf, docx, odt, epub or markdown)"),
        {value})};
}

/// "1" to "5": one digit, nothing else.
int PhraseLengthOf(const std::string& value) {
    // The comparison of characters holds only while kMaxPhraseLength is a single digit. "05" and
    // "+3" are refused by their length, "0" by the lower bound.
    if (value.size() == 1 && value[0] >= '1' && value[0] <= '0' + kMaxPhraseLength)
        return value[0] - '0';
    throw UsageError{
        FormatMessage(Translate("CounterErrors", "invalid phrase length '%1' (1 to %2)"),
                      {value, std::to_string(kMaxPhraseLength)})};
}

/// "0" to "1000": decimal digits, nothing else.
std::size_t ContextWidthOf(const std::string& value) {
    // The checks run from left to right: length and digits come first so that std::stoi neither
    // throws on empty or overlong text nor skips the spaces and signs it would otherwise accept.
    // "0040" gives 40, "1001" is converted and then refused, and "01000" is refused for its five
    // characters.
    if (!value.empty() && value.size() <= 4 &&
        value.find_first_not_of("0123456789") == std::string::npos && std::stoi(value) <= 1000)
        return static_cast<std::size_t>(std::stoi(value));
    throw UsageError{FormatMessage(
        Translate("CounterErrors", "invalid context width '%1' (0 to 1000)"), {value})};
}

/// "1" to "1024": decimal digits, nothing else.
int JobsOf(const std::string& value) {
    // Works like the check of the context width, with a lower bound added. Zero cannot be typed,
    // which keeps 0 in CountOptions::jobs free to mean that -j was not given.
    if (!value.empty() && value.size() <= 4 &&
        value.find_first_not_of("0123456789") == std::string::npos && std::stoi(value) >= 1 &&
        std::stoi(value) <= kMaxJobs)
        return std::stoi(value);
    throw UsageError{
        FormatMessage(Translate("CounterErrors", "invalid number of jobs '%1' (1 to %2)"),
                      {value, std::to_string(kMaxJobs)})};
}

/// --context's (or --collocates') word, typed in the locale's character set, as UTF-8.
std::string WordArgumentOf(const std::string& value, const char* option) {
    // Kept in a variable so that the conversion and the error message speak of the same character
    // set.
    const std::string characterSet = EnvironmentCharacterSet();
    if (std::optional<std::string> word = ArgumentToUtf8(value, characterSet))
        return *word;
    throw UsageError{FormatMessage(
        Translate("CounterErrors",
                  "invalid word '%1' for '%2': not valid %3 (the character set of the locale)"),
        {ShownBytes(value), option, characterSet})};
}

/// One side of --span: "0" to "10", decimal digits and nothing else.
std::optional<int> SpanSideOf(std::string_view side) {
    // Two digits at most keep std::stoi in range, and the test for emptiness refuses a missing
    // side as in "3,". A sign is no digit, so "-1" is refused here as well.
    if (side.empty() || side.size() > 2 || side.find_first_not_of("0123456789") != side.npos)
        return std::nullopt;
    const int words = std::stoi(std::string(side));
    return words <= kMaxCollocateSpan ? std::optional<int>(words) : std::nullopt;
}

/// --span's value: "L,R", or "N" for "N,N".
void SpanOf(const std::string& value, CollocateSpan& span) {
    // "3,5" has its comma at 1 and gives 3 and 5. "4" has none: substr up to npos takes the whole
    // text as the left side, and the right side copies it. Only the first comma splits, so "1,2,3"
    // leaves "2,3" for the right side, which is refused.
    const std::size_t comma = value.find(',');
    const std::optional<int> left = SpanSideOf(std::string_view(value).substr(0, comma));
    const std::optional<int> right =
        comma == std::string::npos ? left : SpanSideOf(std::string_view(value).substr(comma + 1));
    if (!left || !right)
        throw UsageError{FormatMessage(
            Translate("CounterErrors", "invalid span '%1' (L,R or N: 0 to %2 words on each side)"),
            {ShownBytes(value), std::to_string(kMaxCollocateSpan)})};
    // Only the two widths are written, and only when both are valid. The same struct holds
    // stopAtLineEnds, set by another option, so replacing the whole span here would lose that
    // choice when --stop-at-line-ends comes first.
    span.left = *left;
    span.right = *right;
}

/// --measure's value: one of the measures' option names.
CollocateMeasure MeasureOf(const std::string& value) {
    if (const std::optional<CollocateMeasure> measure = MeasureOfOptionName(value))
        return *measure;
    throw UsageError{FormatMessage(
        Translate("CounterErrors", "invalid measure '%1' (mi, mi3, t, ll, logdice or freq)"),
        {ShownBytes(value)})};
}

/// A minimum of --min-cooccurrence or --min-frequency: a whole number of up to 18 digits.
std::int64_t MinimumOf(const std::string& value, const char* option) {
    // Eighteen nines are below the largest 64-bit value, about 9.22 times 10 to the 18th, so
    // std::stoll cannot overflow. A limit of 19 digits would let it throw std::out_of_range
    // instead of the usage error.
    if (!value.empty() && value.size() <= 18 &&
        value.find_first_not_of("0123456789") == std::string::npos)
        return std::stoll(value);
    throw UsageError{FormatMessage(
        Translate("CounterErrors", "invalid minimum '%1' for '%2' (a whole number, 0 or more)"),
        {ShownBytes(value), option})};
}

/// The usage error unless `word` gives as many words as the phrase length asks for.
void CheckWordCount(const std::string& word, const std::string& given, const CountOptions& options,
                    const char* option) {
    // The words are split under the chosen forms, so this must run after all the options have been
    // read; called from within the option loop, it would miss a -p or a form option that stands
    // later on the line.
    const std::size_t words = WordsOf(word, options.forms).size();
    if (words != static_cast<std::size_t>(options.phraseLength))
        throw UsageError{
            // Three messages keep the grammar right for translators. With a phrase length of 1 the
            // count here is never 1, so the plural fits and -p goes unmentioned. With -p 3, a
            // count of 1 takes the singular text, while 0, 2 or 4 take the last one.
            options.phraseLength == 1
                ? FormatMessage(
                      Translate("CounterErrors", "'%1' gives %2 words; %3 needs one word"),
                      {given, std::to_string(words), option})
            : words == 1
                ? FormatMessage(
                      Translate("CounterErrors", "'%1' gives 1 word; %2 needs %3 words with -p %3"),
                      {given, option, std::to_string(options.phraseLength)})
                : FormatMessage(Translate("CounterErrors",
                                          "'%1' gives %2 words; %3 needs %4 words with -p %4"),
                                {given, std::to_string(words), option,
                                 std::to_string(options.phraseLength)})};
}

/// The choices, joined by commas: "a, b, c".
std::string ChoicesText(const std::vector<std::string>& choices) {
    std::string text;
    for (const std::string& choice : choices)
        text += (text.empty() ? "" : ", ") + choice;
    // An empty list would leave a gap after the colon of the message, so a phrase takes its place.
    return text.empty() ? Translate("CounterErrors", "none is built in") : text;
}

/// --stem's value: libstemmer's name of the language that a libstemmer name or an ISO 639-1
/// code names.
std::string StemLanguageOf(const std::string& value) {
    if (std::optional<std::string> language = FindStemLanguage(value))
        return *language;
    throw UsageError{FormatMessage(
        Translate(
            "CounterErrors",
            "invalid language '%1' for '--stem' (a libstemmer name or its ISO 639-1 code: %2)"),
        {ShownBytes(value), ChoicesText(StemLanguages())})};
}

/// --stop-list's value: the ISO 639-1 code of the language that a name or a code names.
std::string StopListLanguageOf(const std::string& value) {
    // The code is returned whichever way the language was named, so a name and a code for one
    // language give equal strings. The duplicate check of --stop-list relies on this.
    if (std::optional<StopListLanguage> language = FindStopListLanguage(value))
        return std::string(language->code);
    std::vector<std::string> codes;
    for (const StopListLanguage& language : StopListLanguages())
        codes.emplace_back(language.code);
    // Sorted by code so that the message reads alphabetically whatever order the table has.
    std::sort(codes.begin(), codes.end());
    throw UsageError{FormatMessage(
        Translate(
            "CounterErrors",
            "invalid language '%1' for '--stop-list' (a name in English or an ISO 639-1 code: %2)"),
        {ShownBytes(value), ChoicesText(codes)})};
}

} // namespace

int CountJobsOf(const CountOptions& options, int cores) {
    // With 8 cores, -j 3 gives 3 and no -j gives 8. The value of cores is passed on unchecked, so
    // the caller settles its range.
    return options.jobs ? options.jobs : cores;
}

CountOptions ParseCountOptions(int argc, char** argv) {
    // getopt_long expects argv[0] to be the program name.
    std::vector<char*> args;
    // The cast is needed because getopt_long takes pointers to non-const characters; it reorders
    // the pointers but does not write to the text behind them.
    args.push_back(const_cast<char*>("lexiquant-count"));
    for (int i = 0; i < argc; ++i)
        args.push_back(argv[i]);
    // Ends the array with a null pointer as a real argv does. It is no argument, hence the size()
    // - 1 in the call of getopt_long and in the loop over the files.
    args.push_back(nullptr);

    CountOptions options;
    // The stored values cannot answer whether an option was typed: "--sort words" leaves
    // options.sort just as it was by default, yet must be refused beside --context.
    bool formatGiven = false, sortGiven = false, widthGiven = false, inputFormatGiven = false;
    // Serves as flag and as name for the message. The last such option wins: "--span 3 --measure
    // t" without --collocates is reported for --measure.
    const char* collocateOptionGiven = nullptr; ///< an option of --collocates, as named
    // Keeps getopt_long from printing its own messages, since refusals are reported through
    // UsageError. Its state lives in global variables, so two calls of this function must not
    // overlap.
    opterr = 0;
    optind = 0; // 0, not 1: GNU getopt then also forgets where an earlier call stopped in a group
    int c;
    while ((c = getopt_long(static_cast<int>(args.size() - 1), args.data(), kCountShortOptions,
                            CountLongOptions(), nullptr)) != -1) {
        // optarg is null for an option without a value, and a std::string must not be built from a
        // null pointer.
        std::string value = optarg ? optarg : "";
        // A repeated option with a single value overwrites the earlier one, so the last wins;
        // filter files and stop lists accumulate instead.
        switch (c) {
        case 'p':
            options.phraseLength = PhraseLengthOf(value);
            options.phraseLengthGiven = true;
            break;
        case 'j':
            options.jobs = JobsOf(value);
            break;
        case kMergeOption:
            options.merge = true;
            break;
        case 'f':
            options.filterFiles.push_back(value);
            break;
        case 's':
            sortGiven = true;
            if (value == "words")
                options.sort = CountOptions::Sort::Words;
            else if (value == "count")
                options.sort = CountOptions::Sort::Count;
            else
                throw UsageError{FormatMessage(
                    Translate("CounterErrors", "invalid sort order '%1' (words or count)"),
                    {value})};
            break;
        case kFormatOption:
            formatGiven = true;
            if (value == "csv")
                options.format = CountOptions::Format::Csv;
            else if (value == "report")
                options.format = CountOptions::Format::Report;
            else if (value == "json")
                options.format = CountOptions::Format::Json;
            else if (value == "counts")
                options.format = CountOptions::Format::Counts;
            else
                throw UsageError{FormatMessage(
                    Translate("CounterErrors", "invalid format '%1' (csv, report, json or counts)"),
                    {value})};
            break;
        case kInputFormatOption:
            options.inputFormat = InputFormatOf(value);
            inputFormatGiven = true;
            break;
        case 'o':
            // Resetting matters when an earlier -o named a file: "-o out.csv -o -" ends at
            // standard output.
            if (value == "-")
                options.outputFile.reset();
            else
                options.outputFile = value;
            break;
        case kTotalsOption:
            options.totals = true;
            break;
        case kStatsOption:
            options.stats = true;
            break;
        case kContextOption:
            options.contextWord = WordArgumentOf(value, "--context");
            options.contextWordGiven = value;
            break;
        case kCollocatesOption:
            options.collocatesWord = WordArgumentOf(value, "--collocates");
            options.collocatesWordGiven = value;
            break;
        case kSpanOption:
            SpanOf(value, options.collocateSpan);
            collocateOptionGiven = "--span";
            break;
        case kStopAtLineEndsOption:
            options.collocateSpan.stopAtLineEnds = true;
            collocateOptionGiven = "--stop-at-line-ends";
            break;
        case kMeasureOption:
            options.collocateSelection.measure = MeasureOf(value);
            collocateOptionGiven = "--measure";
            break;
        case kMinCooccurrenceOption:
            options.collocateSelection.minimumCooccurrence = MinimumOf(value, "--min-cooccurrence");
            collocateOptionGiven = "--min-cooccurrence";
            break;
        case kMinFrequencyOption:
            options.collocateSelection.minimumFrequency = MinimumOf(value, "--min-frequency");
            collocateOptionGiven = "--min-frequency";
            break;
        case kWidthOption:
            widthGiven = true;
            options.contextWidth = ContextWidthOf(value);
            break;
        case kKeepApostrophesHyphensOption:
            options.forms.keepApostrophesHyphens = true;
            options.formsGiven = true;
            break;
        case kNoNumbersOption:
            options.forms.leaveOutNumbers = true;
            options.formsGiven = true;
            break;
        case kMatchCaseOption:
            options.forms.matchCase = true;
            options.formsGiven = true;
            break;
        case kStemOption:
            options.forms.stemLanguage = StemLanguageOf(value);
            options.formsGiven = true;
            break;
        case kLemmasOption:
            options.lemmasFile = value;
            options.formsGiven = true;
            break;
        case kStopListOption:
            // A language asked for twice, even once by name and once by code, is added once and
            // keeps its first position.
            if (std::string code = StopListLanguageOf(value);
                std::find(options.stopLists.begin(), options.stopLists.end(), code) ==
                options.stopLists.end())
                options.stopLists.push_back(std::move(code));
            break;
        case kFilterPhraseEdgesOption:
            options.forms.filterPhraseEdges = true;
            break;
        case 'h':
            options.help = true;
            break;
        case kVersionOption:
            options.version = true;
            break;
        case kByTextOption:
        case kKeywordsOption:
        case kReferenceOption:
        case kSignificanceOption:
        case kBonferroniOption:
        case kMinCountOption:
        case kNegativeOption:
            ReadCompareOption(c, value, options.compare);
            break;
        case ':':
            // The option with the missing value ended its argument, so optind has passed it.
            throw UsageError{MissingValueMessage(args[optind - 1], optopt)};
        default:
            // A refused long option has ended its argument, so optind has passed it. A short one
            // is named by optopt alone: inside a group ("-xv") optind still stands on the group.
            throw UsageError{RefusedOptionMessage(args[optind - 1], optopt)};
        }
    }
    // GNU getopt has by now moved the operands behind the options, keeping their order: "a.txt -p
    // 2 b.txt" gives a.txt and b.txt. The reordering happens in the local vector, so the caller's
    // argv stays as it was. A lone "-" counts as an operand and lands here too.
    for (int i = optind; i < static_cast<int>(args.size() - 1); ++i)
        options.files.emplace_back(args[i]);
    // Returning before the combination checks lets --help work beside options that contradict each
    // other. The caller must therefore look at help and version first, as the rest may be
    // inconsistent. A bad value such as "-p 9" has already thrown in the loop, even with --help.
    if (options.help || options.version)
        return options;
    // sortGiven is handed over separately because options.sort alone does not show whether --sort
    // was typed.
    CheckCompareOptions(options, OtherOptionsGiven{sortGiven});
    // --stats is missing from this list because its own check further down refuses any typed
    // format except json.
    if (options.format == CountOptions::Format::Counts &&
        (!options.filterFiles.empty() || sortGiven || options.totals || options.contextWord))
        throw UsageError{Translate(
            "CounterErrors", "'--format counts' writes a partial count: it takes no '--filter', "
                             "'--sort', '--totals' or '--context'")};
    if (options.format == CountOptions::Format::Counts &&
        (!options.stopLists.empty() || options.forms.filterPhraseEdges))
        throw UsageError{
            Translate("CounterErrors",
                      "'--format counts' writes a partial count: it takes no '--stop-list' or "
                      "'--filter-phrase-edges'")};
    if (options.format == CountOptions::Format::Counts && options.collocatesWord)
        throw UsageError{
            Translate("CounterErrors",
                      "'--format counts' writes a partial count: it takes no '--collocates'")};
    if (options.merge) {
        if (options.collocatesWord)
            throw UsageError{
                Translate("CounterErrors",
                          "option '--merge' reads partial counts: it takes no '--collocates'")};
        if (options.contextWord)
            throw UsageError{Translate(
                "CounterErrors", "option '--merge' reads partial counts: it takes no '--context'")};
        // Tests the flag, not options.inputFormat, because "--input-format auto" leaves that empty
        // and is to be refused as well.
        if (inputFormatGiven)
            throw UsageError{
                Translate("CounterErrors",
                          "option '--merge' reads partial counts: it takes no '--input-format'")};
        // An empty list stands for standard input just as "-" does, so both are refused; "-" is
        // found at any position among the files.
        if (options.files.empty() ||
            std::find(options.files.begin(), options.files.end(), "-") != options.files.end())
            throw UsageError{Translate(
                "CounterErrors", "option '--merge' reads partial counts from named files, not from "
                                 "standard input")};
    }
    // The width has a default of 40, so only the flag shows that --width was typed.
    if (widthGiven && !options.contextWord)
        throw UsageError{Translate("CounterErrors", "option '--width' needs '--context'")};
    if (collocateOptionGiven && !options.collocatesWord)
        throw UsageError{
            FormatMessage(Translate("CounterErrors", "option '%1' needs '--collocates'"),
                          {collocateOptionGiven})};
    // Of the formats, only counts is refused with --collocates, by the check above; csv, report
    // and json pass.
    if (options.collocatesWord) {
        if (options.contextWord)
            throw UsageError{Translate(
                "CounterErrors", "options '--collocates' and '--context' do not go together")};
        if (options.stats)
            throw UsageError{Translate("CounterErrors",
                                       "options '--collocates' and '--stats' do not go together")};
        if (sortGiven || options.totals)
            throw UsageError{
                Translate("CounterErrors",
                          "option '--collocates' ranks its own table: it takes no '--sort' or "
                          "'--totals'")};
        // Comes after the checks of conflicting options, so a line with both faults is reported
        // for the conflict first.
        CheckWordCount(*options.collocatesWord, options.collocatesWordGiven, options,
                       "--collocates");
    }
    if (options.stats) {
        if (options.contextWord)
            throw UsageError{
                Translate("CounterErrors", "options '--stats' and '--context' do not go together")};
        // Without --format the stored format is Csv, so formatGiven is needed to let a plain
        // --stats pass. "--stats --format json" passes, and "--stats --format csv" is refused
        // although it names the default.
        if (sortGiven || (formatGiven && options.format != CountOptions::Format::Json))
            throw UsageError{
                Translate("CounterErrors",
                          "option '--stats' writes the statistics: it takes no '--sort', and "
                          "no '--format' but json")};
    }
    if (options.contextWord) {
        // Any typed --format is refused, even one that equals the default, since the list of
        // occurrences has no choice of format.
        if (formatGiven || sortGiven || options.totals)
            throw UsageError{Translate(
                "CounterErrors", "option '--context' lists occurrences: it takes no '--format', "
                                 "'--sort' or '--totals'")};
        CheckWordCount(*options.contextWord, options.contextWordGiven, options, "--context");
    }
    // From here the caller can rely on at most one of contextWord, collocatesWord and stats being
    // set, and on none of them together with the counts format. Code that picks the kind of output
    // may test them in any order; a new kind of output needs its own checks against these.
    return options;
}

} // namespace lexiquant
