#include "cli/count_options.h"

#include <getopt.h>

#include <algorithm>
#include <string_view>

#include "analysis/context/occurrences.h"
#include "analysis/phrases/phrase_count.h"
#include "cli/argument_text.h"

namespace lexiquant {

namespace {

constexpr int kMaxJobs = 1024;

enum LongOnly { kFormat = 256, kTotals, kVersion, kContext, kWidth, kMerge, kStats, kInputFormat };

constexpr char kShortOptions[] = ":p:f:s:o:j:h";

const option kLongOptions[] = {{"phrases", required_argument, nullptr, 'p'},
                               {"filter", required_argument, nullptr, 'f'},
                               {"sort", required_argument, nullptr, 's'},
                               {"format", required_argument, nullptr, kFormat},
                               {"input-format", required_argument, nullptr, kInputFormat},
                               {"output", required_argument, nullptr, 'o'},
                               {"totals", no_argument, nullptr, kTotals},
                               {"stats", no_argument, nullptr, kStats},
                               {"context", required_argument, nullptr, kContext},
                               {"width", required_argument, nullptr, kWidth},
                               {"jobs", required_argument, nullptr, 'j'},
                               {"merge", no_argument, nullptr, kMerge},
                               // --sort's shortest abbreviation, which --stats would
                               // otherwise make ambiguous: an exact name wins over both.
                               {"s", required_argument, nullptr, 's'},
                               {"help", no_argument, nullptr, 'h'},
                               {"version", no_argument, nullptr, kVersion},
                               {nullptr, 0, nullptr, 0}};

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

/// --context's word, typed in the locale's character set, as UTF-8.
std::string ContextWordOf(const std::string& value) {
    const std::string characterSet = EnvironmentCharacterSet();
    if (std::optional<std::string> word = ArgumentToUtf8(value, characterSet))
        return *word;
    throw UsageError{"invalid word '" + ShownBytes(value) + "' for '--context': not valid " +
                     characterSet + " (the character set of the locale)"};
}

/// The name typed in a long option argument: "--fil=x" gives "fil".
std::string_view TypedName(std::string_view argument) {
    argument.remove_prefix(2);
    return argument.substr(0, argument.find('='));
}

/// The full name of the long option with this value that the typed name abbreviates.
std::string FullName(std::string_view typed, int value) {
    for (const option* o = kLongOptions; o->name; ++o)
        if (o->val == value && std::string_view(o->name).starts_with(typed))
            return std::string("--") + o->name;
    return "--" + std::string(typed);
}

bool IsKnownOption(int value) {
    for (const option* o = kLongOptions; o->name; ++o)
        if (o->val == value)
            return true;
    return false;
}

/// The message for an option that getopt_long refused with '?': `optionChar` is its optopt, and
/// `argument` the argument before optind, which is the refused one when the option is long.
std::string RefusedOption(std::string_view argument, int optionChar) {
    if (optionChar == 0) {
        // A long option that names none of ours, or abbreviates several of them.
        const std::string_view typed = TypedName(argument);
        std::string possibilities;
        int matches = 0;
        for (const option* o = kLongOptions; o->name; ++o) {
            if (std::string_view(o->name).starts_with(typed)) {
                possibilities += std::string(" '--") + o->name + "'";
                ++matches;
            }
        }
        if (matches > 1)
            return "option '" + std::string(argument) +
                   "' is ambiguous; possibilities:" + possibilities;
        return "unrecognized option '" + std::string(argument) + "'";
    }
    // A known option refused can only be a long one given a value it does not take.
    if (IsKnownOption(optionChar) && argument.starts_with("--"))
        return "option '" + FullName(TypedName(argument), optionChar) +
               "' doesn't allow an argument";
    return "invalid option -- '" + std::string(1, static_cast<char>(optionChar)) + "'";
}

/// The message for an option whose value is missing (getopt_long's ':').
std::string MissingValue(std::string_view argument, int optionChar) {
    if (argument.starts_with("--"))
        return "option '" + FullName(TypedName(argument), optionChar) + "' requires an argument";
    return "option requires an argument -- '" + std::string(1, static_cast<char>(optionChar)) + "'";
}

} // namespace

int CountJobsOf(const CountOptions& options, int cores) {
    if (options.jobs)
        return options.jobs;
    return options.phraseLength > 1 ? 1 : cores;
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
           "  -j, --jobs N         count each large file with N threads (1 to 1024; default:\n"
           "                       the number of processors for words, 1 for phrases); the\n"
           "                       output is the same\n"
           "      --merge          the FILEs are partial counts (--format counts) of texts,\n"
           "                       in the order of those texts: write what counting the texts\n"
           "                       together writes\n"
           "  -h, --help           show this help and exit\n"
           "      --version        show the version and exit\n"
           "\n"
           "Words are compared by the collation of LC_COLLATE (or LC_ALL, LANG); the decimal\n"
           "separator comes from LC_NUMERIC.\n"
           "\n"
           "Exit status:\n"
           "  0  success\n"
           "  1  no text to count (with --context: no occurrence of WORD)\n"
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
    opterr = 0;
    optind = 0; // 0, not 1: GNU getopt then also forgets where an earlier call stopped in a group
    int c;
    while ((c = getopt_long(static_cast<int>(args.size() - 1), args.data(), kShortOptions,
                            kLongOptions, nullptr)) != -1) {
        std::string value = optarg ? optarg : "";
        switch (c) {
        case 'p':
            options.phraseLength = PhraseLengthOf(value);
            options.phraseLengthGiven = true;
            break;
        case 'j':
            options.jobs = JobsOf(value);
            break;
        case kMerge:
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
        case kFormat:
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
        case kInputFormat:
            options.inputFormat = InputFormatOf(value);
            inputFormatGiven = true;
            break;
        case 'o':
            if (value == "-")
                options.outputFile.reset();
            else
                options.outputFile = value;
            break;
        case kTotals:
            options.totals = true;
            break;
        case kStats:
            options.stats = true;
            break;
        case kContext:
            options.contextWord = ContextWordOf(value);
            options.contextWordGiven = value;
            break;
        case kWidth:
            widthGiven = true;
            options.contextWidth = ContextWidthOf(value);
            break;
        case 'h':
            options.help = true;
            break;
        case kVersion:
            options.version = true;
            break;
        case ':':
            // The option with the missing value ended its argument, so optind has passed it.
            throw UsageError{MissingValue(args[optind - 1], optopt)};
        default:
            // A refused long option has ended its argument, so optind has passed it. A short one
            // is named by optopt alone: inside a group ("-xv") optind still stands on the group.
            throw UsageError{RefusedOption(args[optind - 1], optopt)};
        }
    }
    for (int i = optind; i < static_cast<int>(args.size() - 1); ++i)
        options.files.emplace_back(args[i]);
    if (options.help || options.version)
        return options;
    if (options.format == CountOptions::Format::Counts &&
        (!options.filterFiles.empty() || sortGiven || options.totals || options.contextWord))
        throw UsageError{"'--format counts' writes a partial count: it takes no '--filter', "
                         "'--sort', '--totals' or '--context'"};
    if (options.merge) {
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
        const std::size_t words = WordsOf(*options.contextWord).size();
        if (words != static_cast<std::size_t>(options.phraseLength))
            throw UsageError{"'" + options.contextWordGiven + "' gives " + std::to_string(words) +
                             (words == 1 ? " word" : " words") + "; --context needs " +
                             (options.phraseLength == 1
                                  ? std::string("one word")
                                  : std::to_string(options.phraseLength) + " words with -p " +
                                        std::to_string(options.phraseLength))};
    }
    return options;
}

} // namespace lexiquant
