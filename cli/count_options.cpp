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

namespace lexiquant {

namespace {

constexpr int kMaxJobs = 1024;

/// --input-format's value: "auto" (nothing) or the name of a reader.
ReaderChoice InputFormatOf(const std::string& value) {
    if (value == "auto")
        return std::nullopt;
    if (const std::optional<DocumentFormat> format = FormatNamed(value))
        return format;
    throw UsageError{"invalid input format '" + value +
                     "' (auto, text, html, pdf, docx, odt, epub or markdown)"};
}

/// "1" to "5": one digit, nothing else.
int PhraseLengthOf(const std::string& value) {
    if (value.size() == 1 && value[0] >= '1' && value[0] <= '0' + kMaxPhraseLength)
        return value[0] - '0';
    throw UsageError{"invalid phrase length '" + value + "' (1 to " +
                     std::to_string(kMaxPhraseLength) + ")"};
}

/// "0" to "1000": decimal digits, nothing else.
std::size_t ContextWidthOf(const std::string& value) {
    if (!value.empty() && value.size() <= 4 &&
        value.find_first_not_of("0123456789") == std::string::npos && std::stoi(value) <= 1000)
        return static_cast<std::size_t>(std::stoi(value));
    throw UsageError{"invalid context width '" + value + "' (0 to 1000)"};
}

/// "1" to "1024": decimal digits, nothing else.
int JobsOf(const std::string& value) {
    if (!value.empty() && value.size() <= 4 &&
        value.find_first_not_of("0123456789") == std::string::npos && std::stoi(value) >= 1 &&
        std::stoi(value) <= kMaxJobs)
        return std::stoi(value);
    throw UsageError{"invalid number of jobs '" + value + "' (1 to " + std::to_string(kMaxJobs) +
                     ")"};
}

/// --context's (or --collocates') word, typed in the locale's character set, as UTF-8.
std::string WordArgumentOf(const std::string& value, const char* option) {
    const std::string characterSet = EnvironmentCharacterSet();
    if (std::optional<std::string> word = ArgumentToUtf8(value, characterSet))
        return *word;
    throw UsageError{"invalid word '" + ShownBytes(value) + "' for '" + option + "': not valid " +
                     characterSet + " (the character set of the locale)"};
}

/// One side of --span: "0" to "10", decimal digits and nothing else.
std::optional<int> SpanSideOf(std::string_view side) {
    if (side.empty() || side.size() > 2 || side.find_first_not_of("0123456789") != side.npos)
        return std::nullopt;
    const int words = std::stoi(std::string(side));
    return words <= kMaxCollocateSpan ? std::optional<int>(words) : std::nullopt;
}

/// --span's value: "L,R", or "N" for "N,N".
void SpanOf(const std::string& value, CollocateSpan& span) {
    const std::size_t comma = value.find(',');
    const std::optional<int> left = SpanSideOf(std::string_view(value).substr(0, comma));
    const std::optional<int> right =
        comma == std::string::npos ? left : SpanSideOf(std::string_view(value).substr(comma + 1));
    if (!left || !right)
        throw UsageError{"invalid span '" + ShownBytes(value) + "' (L,R or N: 0 to " +
                         std::to_string(kMaxCollocateSpan) + " words on each side)"};
    span.left = *left;
    span.right = *right;
}

/// --measure's value: one of the measures' option names.
CollocateMeasure MeasureOf(const std::string& value) {
    if (const std::optional<CollocateMeasure> measure = MeasureOfOptionName(value))
        return *measure;
    throw UsageError{"invalid measure '" + ShownBytes(value) +
                     "' (mi, mi3, t, ll, logdice or freq)"};
}

/// A minimum of --min-cooccurrence or --min-frequency: a whole number of up to 18 digits.
std::int64_t MinimumOf(const std::string& value, const char* option) {
    if (!value.empty() && value.size() <= 18 &&
        value.find_first_not_of("0123456789") == std::string::npos)
        return std::stoll(value);
    throw UsageError{"invalid minimum '" + ShownBytes(value) + "' for '" + option +
                     "' (a whole number, 0 or more)"};
}

/// The usage error unless `word` gives as many words as the phrase length asks for.
void CheckWordCount(const std::string& word, const std::string& given, const CountOptions& options,
                    const char* option) {
    const std::size_t words = WordsOf(word, options.forms).size();
    if (words != static_cast<std::size_t>(options.phraseLength))
        throw UsageError{"'" + given + "' gives " + std::to_string(words) +
                         (words == 1 ? " word" : " words") + "; " + option + " needs " +
                         (options.phraseLength == 1
                              ? std::string("one word")
                              : std::to_string(options.phraseLength) + " words with -p " +
                                    std::to_string(options.phraseLength))};
}

/// The choices, joined by commas: "a, b, c".
std::string ChoicesText(const std::vector<std::string>& choices) {
    std::string text;
    for (const std::string& choice : choices)
        text += (text.empty() ? "" : ", ") + choice;
    return text.empty() ? std::string("none is built in") : text;
}

/// --stem's value: libstemmer's name of the language that a libstemmer name or an ISO 639-1
/// code names.
std::string StemLanguageOf(const std::string& value) {
    if (std::optional<std::string> language = FindStemLanguage(value))
        return *language;
    throw UsageError{"invalid language '" + ShownBytes(value) +
                     "' for '--stem' (a libstemmer name or its ISO 639-1 code: " +
                     ChoicesText(StemLanguages()) + ")"};
}

/// --stop-list's value: the ISO 639-1 code of the language that a name or a code names.
std::string StopListLanguageOf(const std::string& value) {
    if (std::optional<StopListLanguage> language = FindStopListLanguage(value))
        return std::string(language->code);
    std::vector<std::string> codes;
    for (const StopListLanguage& language : StopListLanguages())
        codes.emplace_back(language.code);
    std::sort(codes.begin(), codes.end());
    throw UsageError{
        "invalid language '" + ShownBytes(value) +
        "' for '--stop-list' (a name in English or an ISO 639-1 code: " + ChoicesText(codes) + ")"};
}

} // namespace

int CountJobsOf(const CountOptions& options, int cores) {
    return options.jobs ? options.jobs : cores;
}

const char* CountUsageText() {
    return "Usage: lexiquant-count [OPTION]... [FILE]...\n"
           "Count the words of text files as Lexiquant's Count Words does: every distinct word\n"
           "with its count and its share of all words, letter case ignored.\n"
           "With no FILE, or when FILE is -, read standard input. Several files are counted\n"
           "as one text, in the order given. A web page, a PDF, a Word, OpenDocument or EPUB\n"
           "document or a Markdown file counts the text its reader sees (see --input-format);\n"
           "a FILE that starts with http:// or https:// is fetched.\n"
           "\n"
           "  -p, --phrases N      count phrases of N words (2 to 5) instead of words; 1 counts\n"
           "                       words (default). A phrase does not run across a line end,\n"
           "                       a sentence end (. ! ? and the like), ; or :, nor from one\n"
           "                       FILE into the next\n"
           "  -f, --filter FILE    leave out the words listed in FILE, one per line; with -p,\n"
           "                       the phrases that hold such a word or equal a line as a whole.\n"
           "                       Several -f combine their lists\n"
           "      --stop-list LANG add the stop list of LANG (a name in English or an ISO\n"
           "                       639-1 code: english or en, german or de, ...) to the words\n"
           "                       that -f leaves out; several combine\n"
           "      --filter-phrase-edges\n"
           "                       with -p, leave out a phrase only when its first or last word\n"
           "                       is such a word, or the whole phrase is a line of the lists\n"
           "  -s, --sort ORDER     words (default) or count (descending counts)\n"
           "      --format FORMAT  csv (default, as Save results writes), report (the printed\n"
           "                       report's lines), json, or counts (a partial count: every\n"
           "                       word as spelled with its count, for --merge; no -f or -s)\n"
           "      --input-format FORMAT\n"
           "                       how the FILEs are read: auto (default: a PDF or a zip by its\n"
           "                       first bytes, then by the name: .html .htm .xhtml .pdf .docx\n"
           "                       .odt .epub .md .markdown, plain text otherwise), text, html,\n"
           "                       pdf, docx, odt, epub or markdown for every FILE, standard\n"
           "                       input too\n"
           "      --keep-apostrophes-hyphens\n"
           "                       an apostrophe or a hyphen between two letters or digits is\n"
           "                       part of the word: don't, well-known (' and U+2019 count as\n"
           "                       one, - U+2010 and U+2011 too)\n"
           "      --no-numbers     leave out the words made only of digits (2024): they count\n"
           "                       nowhere, and a phrase runs on over them\n"
           "      --match-case     words that differ in letter case are different words\n"
           "      --stem LANG      words with the same stem in LANG (a libstemmer name or its\n"
           "                       ISO 639-1 code: english or en, ...) are one row, shown as\n"
           "                       its most frequent form: run, runs, running\n"
           "      --lemmas FILE    the forms of a headword count for it, by the lemma list in\n"
           "                       FILE: a headword a line with its forms, go -> went, gone;\n"
           "                       with --stem, the list first, then the stems of the rest\n"
           "  -o, --output FILE    write to FILE instead of standard output (- is standard\n"
           "                       output)\n"
           "      --totals         also write the two totals to standard error\n"
           "      --stats          write the statistics instead of the table, one 'Label: value'\n"
           "                       line each: the totals, the type/token ratio, the hapax\n"
           "                       legomena, and for words the average word length and the\n"
           "                       longest word; with --format json, as one JSON object\n"
           "      --context WORD   list the occurrences of WORD (N words with -p N) instead of\n"
           "                       the table, one line each: FILE, LINE, COLUMN, LEFT, MATCH and\n"
           "                       RIGHT, separated by tabs; exit status 1 when there is none\n"
           "      --width W        characters of context on each side (0 to 1000, default 40)\n"
           "      --collocates WORD\n"
           "                       write the collocates of WORD (N words with -p N) instead of\n"
           "                       the table: the words that stand near its occurrences, ranked\n"
           "                       by how much more often than chance, as CSV lines\n"
           "                       collocate,left,right,total,frequency,MEASURE (or --format\n"
           "                       report or json); exit status 1 when WORD does not occur\n"
           "      --span L,R       with --collocates: the words looked at before and after each\n"
           "                       occurrence, 0 to 10 each (default 5,5); --span N is N,N\n"
           "      --measure NAME   with --collocates: rank by mi, mi3, t (T-score), ll\n"
           "                       (log-likelihood, the default), logdice or freq\n"
           "      --min-cooccurrence N\n"
           "                       with --collocates: only the words that stand near WORD at\n"
           "                       least N times (default 3)\n"
           "      --min-frequency N\n"
           "                       with --collocates: only the words that occur at least N\n"
           "                       times in all (default 3)\n"
           "      --stop-at-line-ends\n"
           "                       with --collocates: a span stops at a line end; it never\n"
           "                       runs from one FILE into the next\n"
           "  -j, --jobs N         count each large file with N threads (1 to 1024; default:\n"
           "                       the number of processors); the output is the same\n"
           "      --merge          the FILEs are partial counts (--format counts) of texts,\n"
           "                       in the order of those texts: write what counting the texts\n"
           "                       together writes. The counts must have the same word forms,\n"
           "                       which apply here: options for them (--keep-apostrophes-hyphens\n"
           "                       to --lemmas), if given, must be theirs; counts made with a\n"
           "                       lemma list need it again (but for --format counts)\n"
           "      --by-text        count each FILE (two or more) alone and write a row per\n"
           "                       word of them all: its count in each FILE, the total, the\n"
           "                       FILEs it occurs in (range), DP and DP_norm (how evenly it\n"
           "                       spreads: 0 as the FILEs' sizes, towards 1 all in one);\n"
           "                       -s count orders by the total\n"
           "      --keywords       write the keywords of the FILEs (the target, counted\n"
           "                       together) against the reference: the words far more\n"
           "                       frequent in the target by log-likelihood, strongest first,\n"
           "                       with their frequencies per million words and Log Ratio\n"
           "      --reference REF  a text of the reference (several combine). With --by-text\n"
           "                       or --keywords a FILE or REF that is a partial count stands\n"
           "                       for its texts; it must have -p's length and word forms\n"
           "      --significance P the keywords' level: 0.05, 0.01, 0.001 (default), 0.0001\n"
           "      --bonferroni     divide the level by the number of distinct words\n"
           "      --min-count N    a keyword occurs N times or more (default 3) in the target,\n"
           "                       a negative keyword in the reference\n"
           "      --negative       the keywords far less frequent in the target too, after\n"
           "                       the others\n"
           "  -h, --help           show this help and exit\n"
           "      --version        show the version and exit\n"
           "\n"
           "Words are compared by the collation of LC_COLLATE (or LC_ALL, LANG); the decimal\n"
           "separator comes from LC_NUMERIC.\n"
           "\n"
           "Exit status:\n"
           "  0  success\n"
           "  1  no text to count (with --context or --collocates: no occurrence of WORD;\n"
           "     with --keywords: no word in the target or the reference)\n"
           "  2  bad usage\n"
           "  3  a file cannot be read or written (also standard output, and standard error\n"
           "     with --totals), a document cannot be read or a web page cannot be fetched\n"
           "  4  out of memory\n"
           "  5  the collation locale cannot be used (ICU rejects its name)\n";
}

CountOptions ParseCountOptions(int argc, char** argv) {
    // getopt_long expects argv[0] to be the program name.
    std::vector<char*> args;
    args.push_back(const_cast<char*>("lexiquant-count"));
    for (int i = 0; i < argc; ++i)
        args.push_back(argv[i]);
    args.push_back(nullptr);

    CountOptions options;
    bool formatGiven = false, sortGiven = false, widthGiven = false, inputFormatGiven = false;
    const char* collocateOptionGiven = nullptr; ///< an option of --collocates, as named
    opterr = 0;
    optind = 0; // 0, not 1: GNU getopt then also forgets where an earlier call stopped in a group
    int c;
    while ((c = getopt_long(static_cast<int>(args.size() - 1), args.data(), kCountShortOptions,
                            CountLongOptions(), nullptr)) != -1) {
        std::string value = optarg ? optarg : "";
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
                throw UsageError{"invalid sort order '" + value + "' (words or count)"};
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
                throw UsageError{"invalid format '" + value + "' (csv, report, json or counts)"};
            break;
        case kInputFormatOption:
            options.inputFormat = InputFormatOf(value);
            inputFormatGiven = true;
            break;
        case 'o':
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
    for (int i = optind; i < static_cast<int>(args.size() - 1); ++i)
        options.files.emplace_back(args[i]);
    if (options.help || options.version)
        return options;
    CheckCompareOptions(options, OtherOptionsGiven{sortGiven});
    if (options.format == CountOptions::Format::Counts &&
        (!options.filterFiles.empty() || sortGiven || options.totals || options.contextWord))
        throw UsageError{"'--format counts' writes a partial count: it takes no '--filter', "
                         "'--sort', '--totals' or '--context'"};
    if (options.format == CountOptions::Format::Counts &&
        (!options.stopLists.empty() || options.forms.filterPhraseEdges))
        throw UsageError{"'--format counts' writes a partial count: it takes no '--stop-list' or "
                         "'--filter-phrase-edges'"};
    if (options.format == CountOptions::Format::Counts && options.collocatesWord)
        throw UsageError{"'--format counts' writes a partial count: it takes no '--collocates'"};
    if (options.merge) {
        if (options.collocatesWord)
            throw UsageError{"option '--merge' reads partial counts: it takes no '--collocates'"};
        if (options.contextWord)
            throw UsageError{"option '--merge' reads partial counts: it takes no '--context'"};
        if (inputFormatGiven)
            throw UsageError{"option '--merge' reads partial counts: it takes no '--input-format'"};
        if (options.files.empty() ||
            std::find(options.files.begin(), options.files.end(), "-") != options.files.end())
            throw UsageError{"option '--merge' reads partial counts from named files, not from "
                             "standard input"};
    }
    if (widthGiven && !options.contextWord)
        throw UsageError{"option '--width' needs '--context'"};
    if (collocateOptionGiven && !options.collocatesWord)
        throw UsageError{"option '" + std::string(collocateOptionGiven) + "' needs '--collocates'"};
    if (options.collocatesWord) {
        if (options.contextWord)
            throw UsageError{"options '--collocates' and '--context' do not go together"};
        if (options.stats)
            throw UsageError{"options '--collocates' and '--stats' do not go together"};
        if (sortGiven || options.totals)
            throw UsageError{"option '--collocates' ranks its own table: it takes no '--sort' or "
                             "'--totals'"};
        CheckWordCount(*options.collocatesWord, options.collocatesWordGiven, options,
                       "--collocates");
    }
    if (options.stats) {
        if (options.contextWord)
            throw UsageError{"options '--stats' and '--context' do not go together"};
        if (sortGiven || (formatGiven && options.format != CountOptions::Format::Json))
            throw UsageError{"option '--stats' writes the statistics: it takes no '--sort', and "
                             "no '--format' but json"};
    }
    if (options.contextWord) {
        if (formatGiven || sortGiven || options.totals)
            throw UsageError{"option '--context' lists occurrences: it takes no '--format', "
                             "'--sort' or '--totals'"};
        CheckWordCount(*options.contextWord, options.contextWordGiven, options, "--context");
    }
    return options;
}

} // namespace lexiquant
