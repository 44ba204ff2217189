// lexiquant-count's command line: any arguments (the input split at zero bytes) either give a
// usage error with a message or options that keep their promises: a phrase length of 1 to 5, a
// context width of at most 1000, a --context word of as many words as the phrase length, 0 to
// 1024 jobs, --merge with named files, a stem language and stop lists that the program has, each
// stop list once, no stop list or phrase-edge filter in a partial count, a --collocates word of
// as many words as the phrase length with its span, measure and minimums in range and alone of
// the listings, --by-text over two named files or more and --keywords with a reference, neither
// with the statistics, occurrences, merges or partial counts, and options that, written out
// again in full, read back to the same options.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "analysis/collocates/collocate_tally.h"
#include "analysis/context/occurrences.h"
#include "analysis/forms/stem_languages.h"
#include "analysis/stoplists/stop_lists.h"
#include "cli/count_options.h"
#include "fuzz/fuzz_support.h"

using namespace lexiquant;

namespace {

CountOptions Parse(std::vector<std::string> arguments) {
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    return ParseCountOptions(static_cast<int>(argv.size()), argv.data());
}

/// The options as a command line of long options, the files after "--".
std::vector<std::string> Spelled(const CountOptions& options) {
    std::vector<std::string> arguments;
    if (options.phraseLengthGiven)
        arguments.push_back("--phrases=" + std::to_string(options.phraseLength));
    if (options.jobs)
        arguments.push_back("--jobs=" + std::to_string(options.jobs));
    if (options.merge)
        arguments.push_back("--merge");
    for (const std::string& filter : options.filterFiles)
        arguments.push_back("--filter=" + filter);
    if (options.outputFile)
        arguments.push_back("--output=" + *options.outputFile);
    if (options.inputFormat)
        arguments.push_back("--input-format=" + std::string(FormatName(*options.inputFormat)));
    if (options.forms.keepApostrophesHyphens)
        arguments.push_back("--keep-apostrophes-hyphens");
    if (options.forms.leaveOutNumbers)
        arguments.push_back("--no-numbers");
    if (options.forms.matchCase)
        arguments.push_back("--match-case");
    if (!options.forms.stemLanguage.empty())
        arguments.push_back("--stem=" + options.forms.stemLanguage);
    if (options.lemmasFile)
        arguments.push_back("--lemmas=" + *options.lemmasFile);
    for (const std::string& code : options.stopLists)
        arguments.push_back("--stop-list=" + code);
    if (options.forms.filterPhraseEdges)
        arguments.push_back("--filter-phrase-edges");
    const CompareOptions& compare = options.compare;
    if (compare.mode == CompareOptions::Mode::ByText)
        arguments.push_back("--by-text");
    if (compare.mode == CompareOptions::Mode::Keywords) {
        arguments.push_back("--keywords");
        for (const std::string& reference : compare.references)
            arguments.push_back("--reference=" + reference);
        const KeywordOptions& keywords = compare.keywordOptions;
        arguments.push_back("--significance=" +
                            std::string(SignificanceText(keywords.significance)));
        arguments.push_back("--min-count=" + std::to_string(keywords.minimumCount));
        if (keywords.bonferroni)
            arguments.push_back("--bonferroni");
        if (keywords.negative)
            arguments.push_back("--negative");
    }
    if (compare.mode == CompareOptions::Mode::Keywords) {
        // The keywords take no sort and no totals.
        arguments.push_back(options.format == CountOptions::Format::Csv      ? "--format=csv"
                            : options.format == CountOptions::Format::Report ? "--format=report"
                                                                             : "--format=json");
    } else if (options.contextWord) {
        arguments.push_back("--context=" + *options.contextWord);
        arguments.push_back("--width=" + std::to_string(options.contextWidth));
    } else if (options.collocatesWord) {
        const CollocateSpan& span = options.collocateSpan;
        const CollocateSelection& selection = options.collocateSelection;
        arguments.push_back("--collocates=" + *options.collocatesWord);
        arguments.push_back("--span=" + std::to_string(span.left) + "," +
                            std::to_string(span.right));
        if (span.stopAtLineEnds)
            arguments.push_back("--stop-at-line-ends");
        arguments.push_back("--measure=" + std::string(MeasureOptionName(selection.measure)));
        arguments.push_back("--min-cooccurrence=" + std::to_string(selection.minimumCooccurrence));
        arguments.push_back("--min-frequency=" + std::to_string(selection.minimumFrequency));
        // The collocates rank their own table: no sort, no totals.
        arguments.push_back(options.format == CountOptions::Format::Csv      ? "--format=csv"
                            : options.format == CountOptions::Format::Report ? "--format=report"
                                                                             : "--format=json");
    } else if (options.format == CountOptions::Format::Counts) {
        arguments.push_back("--format=counts"); // a partial count takes no sort and no totals
    } else if (options.stats) {
        arguments.push_back("--stats"); // the statistics take no sort, json is their one format
        if (options.format == CountOptions::Format::Json)
            arguments.push_back("--format=json");
        if (options.totals)
            arguments.push_back("--totals");
    } else {
        arguments.push_back(options.sort == CountOptions::Sort::Count ? "--sort=count"
                                                                      : "--sort=words");
        arguments.push_back(options.format == CountOptions::Format::Csv      ? "--format=csv"
                            : options.format == CountOptions::Format::Report ? "--format=report"
                                                                             : "--format=json");
        if (options.totals)
            arguments.push_back("--totals");
    }
    arguments.push_back("--");
    for (const std::string& file : options.files)
        arguments.push_back(file);
    return arguments;
}

bool SameOptions(const CountOptions& a, const CountOptions& b) {
    return a.files == b.files && a.filterFiles == b.filterFiles && a.outputFile == b.outputFile &&
           a.phraseLength == b.phraseLength && a.phraseLengthGiven == b.phraseLengthGiven &&
           a.jobs == b.jobs && a.merge == b.merge && a.inputFormat == b.inputFormat &&
           a.contextWord == b.contextWord && (!a.contextWord || a.contextWidth == b.contextWidth) &&
           a.stats == b.stats && a.forms.keepApostrophesHyphens == b.forms.keepApostrophesHyphens &&
           a.forms.leaveOutNumbers == b.forms.leaveOutNumbers &&
           a.forms.matchCase == b.forms.matchCase && a.forms.stemLanguage == b.forms.stemLanguage &&
           a.forms.filterPhraseEdges == b.forms.filterPhraseEdges && a.lemmasFile == b.lemmasFile &&
           a.formsGiven == b.formsGiven && a.stopLists == b.stopLists &&
           a.collocatesWord == b.collocatesWord && a.collocateSpan == b.collocateSpan &&
           a.collocateSelection == b.collocateSelection &&
           (a.contextWord || (a.sort == b.sort && a.format == b.format && a.totals == b.totals)) &&
           a.compare.mode == b.compare.mode && a.compare.references == b.compare.references &&
           a.compare.keywordOptions == b.compare.keywordOptions;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> arguments(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0)
            arguments.emplace_back();
        else
            arguments.back() += static_cast<char>(data[i]);
    }
    if (arguments.size() > 64)
        return 0;
    CountOptions options;
    try {
        options = Parse(arguments);
    } catch (const UsageError& error) {
        FUZZ_CHECK(!error.message.empty());
        return 0;
    }
    if (options.help || options.version)
        return 0;
    FUZZ_CHECK(options.phraseLength >= 1 && options.phraseLength <= 5);
    FUZZ_CHECK(options.contextWidth <= 1000);
    FUZZ_CHECK(options.jobs >= 0 && options.jobs <= 1024);
    if (options.merge) // partial counts come from named files
        FUZZ_CHECK(!options.files.empty() && !options.contextWord);
    if (options.contextWord)
        FUZZ_CHECK(WordsOf(*options.contextWord, options.forms).size() ==
                   static_cast<std::size_t>(options.phraseLength));
    // The collocates' word has the phrase's words and goes with no other listing; their
    // choices come only with it, each in its range.
    const CollocateSpan& span = options.collocateSpan;
    FUZZ_CHECK(span.left >= 0 && span.left <= kMaxCollocateSpan && span.right >= 0 &&
               span.right <= kMaxCollocateSpan);
    FUZZ_CHECK(options.collocateSelection.minimumCooccurrence >= 0 &&
               options.collocateSelection.minimumFrequency >= 0);
    if (options.collocatesWord) {
        FUZZ_CHECK(!options.contextWord && !options.stats && !options.merge &&
                   options.format != CountOptions::Format::Counts && !options.totals);
        FUZZ_CHECK(WordsOf(*options.collocatesWord, options.forms).size() ==
                   static_cast<std::size_t>(options.phraseLength));
    } else {
        FUZZ_CHECK(span == CollocateSpan{} && options.collocateSelection == CollocateSelection{});
    }
    // The word forms: a language by the name the program knows it by, the lemma list only
    // named (it is read when the count starts), each stop list once and one the program has.
    if (!options.forms.stemLanguage.empty())
        FUZZ_CHECK(FindStemLanguage(options.forms.stemLanguage) == options.forms.stemLanguage);
    FUZZ_CHECK(options.forms.lemmas == nullptr);
    FUZZ_CHECK(options.formsGiven == (options.forms.anyFormChoice() || options.lemmasFile));
    for (std::size_t i = 0; i < options.stopLists.size(); ++i) {
        FUZZ_CHECK(FindStopListLanguage(options.stopLists[i]).has_value());
        FUZZ_CHECK(std::count(options.stopLists.begin(), options.stopLists.end(),
                              options.stopLists[i]) == 1);
    }
    if (options.format == CountOptions::Format::Counts)
        FUZZ_CHECK(options.stopLists.empty() && !options.forms.filterPhraseEdges);
    // A comparison reads named files, the texts and references alone.
    const CompareOptions& compare = options.compare;
    if (compare.mode != CompareOptions::Mode::None) {
        FUZZ_CHECK(!options.stats && !options.contextWord && !options.merge &&
                   options.format != CountOptions::Format::Counts);
        FUZZ_CHECK(std::count(options.files.begin(), options.files.end(), "-") == 0 &&
                   std::count(compare.references.begin(), compare.references.end(), "-") == 0);
    }
    if (compare.mode == CompareOptions::Mode::ByText)
        FUZZ_CHECK(options.files.size() >= 2 && !compare.keywords);
    if (compare.mode == CompareOptions::Mode::Keywords)
        FUZZ_CHECK(!options.files.empty() && !compare.references.empty() && !options.totals &&
                   options.sort == CountOptions::Sort::Words &&
                   compare.keywordOptions.minimumCount >= 0);
    if (compare.mode != CompareOptions::Mode::Keywords)
        FUZZ_CHECK(compare.references.empty() && compare.keywordOptions == KeywordOptions{});
    // An option value may itself begin with "-" or hold "=": spelled as --name=value it reads
    // back the same.
    CountOptions again;
    try {
        again = Parse(Spelled(options));
    } catch (const UsageError& error) {
        fuzz::Fail(__FILE__, __LINE__, error.message.c_str());
    }
    FUZZ_CHECK(SameOptions(options, again));
    return 0;
}
