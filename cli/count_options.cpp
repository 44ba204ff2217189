#include "cli/count_options.h"

#include <getopt.h>

#include "analysis/phrase_count.h"

namespace lexiquant {

namespace {

enum LongOnly { kFormat = 256, kTotals, kVersion };

/// "1" to "5": one digit, nothing else.
int PhraseLengthOf(const std::string& value) {
    if (value.size() == 1 && value[0] >= '1' && value[0] <= '0' + kMaxPhraseLength)
        return value[0] - '0';
    throw UsageError{"invalid phrase length '" + value + "' (1 to " +
                     std::to_string(kMaxPhraseLength) + ")"};
}

} // namespace

const char* CountUsageText() {
    return "Usage: lexiquant-count [OPTION]... [FILE]...\n"
           "Count the words of text files as Lexiquant's Count Words does: every distinct word\n"
           "with its count and its share of all words, letter case ignored.\n"
           "With no FILE, or when FILE is -, read standard input. Several files are counted\n"
           "as one text, in the order given.\n"
           "\n"
           "  -p, --phrases N      count phrases of N words (2 to 5) instead of words; 1 counts\n"
           "                       words (default). A phrase does not run across a line end,\n"
           "                       a sentence end (. ! ? and the like), ; or :, nor from one\n"
           "                       FILE into the next\n"
           "  -f, --filter FILE    leave out the words listed in FILE, one per line; with -p,\n"
           "                       the phrases that hold such a word or equal a line as a whole\n"
           "  -s, --sort ORDER     words (default) or count (descending counts)\n"
           "      --format FORMAT  csv (default, as Save results writes), report (the printed\n"
           "                       report's lines) or json\n"
           "  -o, --output FILE    write to FILE instead of standard output\n"
           "      --totals         also write the two totals to standard error\n"
           "  -h, --help           show this help and exit\n"
           "      --version        show the version and exit\n"
           "\n"
           "Words are compared by the collation of LC_COLLATE (or LC_ALL, LANG); the decimal\n"
           "separator comes from LC_NUMERIC.\n"
           "Exit status: 0 success, 1 no text to count, 2 bad usage, 3 a file cannot be read\n"
           "or written.\n";
}

CountOptions ParseCountOptions(int argc, char** argv) {
    static const option kLong[] = {{"phrases", required_argument, nullptr, 'p'},
                                   {"filter", required_argument, nullptr, 'f'},
                                   {"sort", required_argument, nullptr, 's'},
                                   {"format", required_argument, nullptr, kFormat},
                                   {"output", required_argument, nullptr, 'o'},
                                   {"totals", no_argument, nullptr, kTotals},
                                   {"help", no_argument, nullptr, 'h'},
                                   {"version", no_argument, nullptr, kVersion},
                                   {nullptr, 0, nullptr, 0}};
    // getopt_long expects argv[0] to be the program name.
    std::vector<char*> args;
    args.push_back(const_cast<char*>("lexiquant-count"));
    for (int i = 0; i < argc; ++i)
        args.push_back(argv[i]);
    args.push_back(nullptr);

    CountOptions options;
    opterr = 0;
    optind = 1;
    int c;
    while ((c = getopt_long(static_cast<int>(args.size() - 1), args.data(), ":p:f:s:o:h", kLong,
                            nullptr)) != -1) {
        std::string value = optarg ? optarg : "";
        switch (c) {
        case 'p':
            options.phraseLength = PhraseLengthOf(value);
            break;
        case 'f':
            options.filterFile = value;
            break;
        case 's':
            if (value == "words")
                options.sort = CountOptions::Sort::Words;
            else if (value == "count")
                options.sort = CountOptions::Sort::Count;
            else
                throw UsageError{"invalid sort order '" + value + "' (words or count)"};
            break;
        case kFormat:
            if (value == "csv")
                options.format = CountOptions::Format::Csv;
            else if (value == "report")
                options.format = CountOptions::Format::Report;
            else if (value == "json")
                options.format = CountOptions::Format::Json;
            else
                throw UsageError{"invalid format '" + value + "' (csv, report or json)"};
            break;
        case 'o':
            options.outputFile = value;
            break;
        case kTotals:
            options.totals = true;
            break;
        case 'h':
            options.help = true;
            break;
        case kVersion:
            options.version = true;
            break;
        case ':':
            throw UsageError{std::string("option '") + args[optind - 1] + "' requires an argument"};
        default:
            throw UsageError{std::string("unrecognized option '") + args[optind - 1] + "'"};
        }
    }
    for (int i = optind; i < static_cast<int>(args.size() - 1); ++i)
        options.files.emplace_back(args[i]);
    return options;
}

} // namespace lexiquant
