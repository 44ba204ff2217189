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

constexpr int kMaxJobs = 1024;

/// --input-format's value: "auto" (nothing) or the name of a reader.
ReaderChoice InputFormatOf(const std::string& value) {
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
    if (value.size() == 1 && value[0] >= '1' && value[0] <= '0' + kMaxPhraseLength)
        return value[0] - '0';
    throw UsageError{
        FormatMessage(Translate("CounterErrors", "invalid phrase length '%1' (1 to %2)"),
                      {value, std::to_string(kMaxPhraseLength)})};
}

/// "0" to "1000": decimal digits, nothing else.
std::size_t ContextWidthOf(const std::string& value) {
    if (!value.empty() && value.size() <= 4 &&
        value.find_first_not_of("0123456789") == std::string::npos && std::stoi(value) <= 1000)
        return static_cast<std::size_t>(std::stoi(value));
    throw UsageError{FormatMessage(
        Translate("CounterErrors", "invalid context width '%1' (0 to 1000)"), {value})};
}

/// "1" to "1024": decimal digits, nothing else.
int JobsOf(const std::string& value) {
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
        throw UsageError{FormatMessage(
            Translate("CounterErrors", "invalid span '%1' (L,R or N: 0 to %2 words on each side)"),
            {ShownBytes(value), std::to_string(kMaxCollocateSpan)})};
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
    const std::size_t words = WordsOf(word, options.forms).size();
    if (words != static_cast<std::size_t>(options.phraseLength))
        throw UsageError{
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
    if (std::optional<StopListLanguage> language = FindStopListLanguage(value))
        return std::string(language->code);
    std::vector<std::string> codes;
    for (const StopListLanguage& language : StopListLanguages())
        codes.emplace_back(language.code);
    std::sort(codes.begin(), codes.end());
    throw UsageError{FormatMessage(
        Translate(
            "CounterErrors",
            "invalid language '%1' for '--stop-list' (a name in English or an ISO 639-1 code: %2)"),
        {ShownBytes(value), ChoicesText(codes)})};
}

/// One option in the help: its names as typed (never translated) and what it does, with a
/// line break where the description wraps; the lines after the first are indented to the
/// column of the descriptions.
struct HelpOption {
    const char* names;
    const char* description;
};

/// The column where the options' descriptions start; names as wide or wider stand alone on
/// their line.
constexpr std::size_t kHelpColumn = 23;

//: The help of lexiquant-count: each description keeps its lines of at most 57 characters;
//: the option names, FILE, N, WORD and the values stay as written.
constexpr HelpOption kHelpOptions[] = {
    {"  -p, --phrases N",
     LEXIQUANT_TRANSLATE_NOOP("CounterHelp",
                              "count phrases of N words (2 to 5) instead of words; 1 counts\n"
                              "words (default). A phrase does not run across a line end,\n"
                              "a sentence end (. ! ? and the like), ; or :, nor from one\n"
                              "FILE into the next")},
    {"  -f, --filter FILE",
     LEXIQUANT_TRANSLATE_NOOP("CounterHelp",
                              "leave out the words listed in FILE, one per line; with -p,\n"
                              "the phrases that hold such a word or equal a line as a whole.\n"
                              "Several -f combine their lists")},
    {"      --stop-list LANG",
     LEXIQUANT_TRANSLATE_NOOP("CounterHelp",
                              "add the stop list of LANG (a name in English or an ISO\n"
                              "639-1 code: english or en, german or de, ...) to the words\n"
                              "that -f leaves out; several combine")},
    {"      --filter-phrase-edges",
     LEXIQUANT_TRANSLATE_NOOP("CounterHelp",
                              "with -p, leave out a phrase only when its first or last word\n"
                              "is such a word, or the whole phrase is a line of the lists")},
    {"  -s, --sort ORDER",
     LEXIQUANT_TRANSLATE_NOOP("CounterHelp", "words (default) or count (descending counts)")},
    {"      --format FORMAT",
     LEXIQUANT_TRANSLATE_NOOP("CounterHelp",
                              "csv (default, as Save results writes), report (the printed\n"
                              "report's lines), json, or counts (a partial count: every\n"
                              "word as spelled with its count, for --merge; no -f or -s)")},
    {"      --input-format FORMAT",
     LEXIQUANT_TRANSLATE_NOOP("CounterHelp",
                              "how the FILEs are read: auto (default: a PDF or a zip by its\n"
                              "first bytes, then by the name: .html .htm .xhtml .pdf .docx\n"
                              ".odt .epub .md .markdown, plain text otherwise), text, html,\n"
                              "pdf, docx, odt, epub or markdown for every FILE, standard\n"
                              "input too")},
    {"      --keep-apostrophes-hyphens",
     LEXIQUANT_TRANSLATE_NOOP("CounterHelp",
                              "an apostrophe or a hyphen between two letters or digits is\n"
                              "part of the word: don't, well-known (' and U+2019 count as\n"
                              "one, - U+2010 and U+2011 too)")},
    {"      --no-numbers",
     LEXIQUANT_TRANSLATE_NOOP("CounterHelp",
                              "leave out the words made only of digits (2024): they count\n"
                              "nowhere, and a phrase runs on over them")},
    {"      --match-case",
     LEXIQUANT_TRANSLATE_NOOP("CounterHelp",
                              "words that differ in letter case are different words")},
    {"      --stem LANG",
     LEXIQUANT_TRANSLATE_NOOP("CounterHelp",
                              "words with the same stem in LANG (a libstemmer name or its\n"
                              "ISO 639-1 code: english or en, ...) are one row, shown as\n"
                              "its most frequent form: run, runs, running")},
    {"      --lemmas FILE",
     LEXIQUANT_TRANSLATE_NOOP("CounterHelp",
                              "the forms of a headword count for it, by the lemma list in\n"
                              "FILE: a headword a line with its forms, go -> went, gone;\n"
                              "with --stem, the list first, then the stems of the rest")},
    {"  -o, --output FILE",
     LEXIQUANT_TRANSLATE_NOOP("CounterHelp",
                              "write to FILE instead of standard output (- is standard\n"
                              "output)")},
    {"      --totals",
     LEXIQUANT_TRANSLATE_NOOP("CounterHelp", "also write the two totals to standard error")},
    {"      --stats",
     LEXIQUANT_TRANSLATE_NOOP("CounterHelp",
                              "write the statistics instead of the table, one 'Label: value'\n"
                              "line each: the totals, the type/token ratio, the hapax\n"
                              "legomena, and for words the average word length and the\n"
                              "longest word; with --format json, as one JSON object")},
    {"      --context WORD",
     LEXIQUANT_TRANSLATE_NOOP("CounterHelp",
                              "list the occurrences of WORD (N words with -p N) instead of\n"
                              "the table, one line each: FILE, LINE, COLUMN, LEFT, MATCH and\n"
                              "RIGHT, separated by tabs; exit status 1 when there is none")},
    {"      --width W",
     LEXIQUANT_TRANSLATE_NOOP("CounterHelp",
                              "characters of context on each side (0 to 1000, default 40)")},
    {"      --collocates WORD",
     LEXIQUANT_TRANSLATE_NOOP("CounterHelp",
                              "write the collocates of WORD (N words with -p N) instead of\n"
                              "the table: the words that stand near its occurrences, ranked\n"
                              "by how much more often than chance, as CSV lines\n"
                              "collocate,left,right,total,frequency,MEASURE (or --format\n"
                              "report or json); exit status 1 when WORD does not occur")},
    {"      --span L,R",
     LEXIQUANT_TRANSLATE_NOOP("CounterHelp",
                              "with --collocates: the words looked at before and after each\n"
                              "occurrence, 0 to 10 each (default 5,5); --span N is N,N")},
    {"      --measure NAME",
     LEXIQUANT_TRANSLATE_NOOP("CounterHelp", "with --collocates: rank by mi, mi3, t (T-score), ll\n"
                                             "(log-likelihood, the default), logdice or freq")},
    {"      --min-cooccurrence N",
     LEXIQUANT_TRANSLATE_NOOP("CounterHelp",
                              "with --collocates: only the words that stand near WORD at\n"
                              "least N times (default 3)")},
    {"      --min-frequency N",
     LEXIQUANT_TRANSLATE_NOOP("CounterHelp",
                              "with --collocates: only the words that occur at least N\n"
                              "times in all (default 3)")},
    {"      --stop-at-line-ends",
     LEXIQUANT_TRANSLATE_NOOP("CounterHelp",
                              "with --collocates: a span stops at a line end; it never\n"
                              "runs from one FILE into the next")},
    {"  -j, --jobs N",
     LEXIQUANT_TRANSLATE_NOOP("CounterHelp",
                              "count each large file with N threads (1 to 1024; default:\n"
                              "the number of processors); the output is the same")},
    {"      --merge",
     LEXIQUANT_TRANSLATE_NOOP("CounterHelp",
                              "the FILEs are partial counts (--format counts) of texts,\n"
                              "in the order of those texts: write what counting the texts\n"
                              "together writes. The counts must have the same word forms,\n"
                              "which apply here: options for them (--keep-apostrophes-hyphens\n"
                              "to --lemmas), if given, must be theirs; counts made with a\n"
                              "lemma list need it again (but for --format counts)")},
    {"      --by-text",
     LEXIQUANT_TRANSLATE_NOOP("CounterHelp",
                              "count each FILE (two or more) alone and write a row per\n"
                              "word of them all: its count in each FILE, the total, the\n"
                              "FILEs it occurs in (range), DP and DP_norm (how evenly it\n"
                              "spreads: 0 as the FILEs' sizes, towards 1 all in one);\n"
                              "-s count orders by the total")},
    {"      --keywords",
     LEXIQUANT_TRANSLATE_NOOP("CounterHelp",
                              "write the keywords of the FILEs (the target, counted\n"
                              "together) against the reference: the words far more\n"
                              "frequent in the target by log-likelihood, strongest first,\n"
                              "with their frequencies per million words and Log Ratio")},
    {"      --reference REF",
     LEXIQUANT_TRANSLATE_NOOP("CounterHelp",
                              "a text of the reference (several combine). With --by-text\n"
                              "or --keywords a FILE or REF that is a partial count stands\n"
                              "for its texts; it must have -p's length and word forms")},
    {"      --significance P",
     LEXIQUANT_TRANSLATE_NOOP("CounterHelp",
                              "the keywords' level: 0.05, 0.01, 0.001 (default), 0.0001")},
    {"      --bonferroni",
     LEXIQUANT_TRANSLATE_NOOP("CounterHelp", "divide the level by the number of distinct words")},
    {"      --min-count N",
     LEXIQUANT_TRANSLATE_NOOP("CounterHelp",
                              "a keyword occurs N times or more (default 3) in the target,\n"
                              "a negative keyword in the reference")},
    {"      --negative",
     LEXIQUANT_TRANSLATE_NOOP("CounterHelp",
                              "the keywords far less frequent in the target too, after\n"
                              "the others")},
    {"  -h, --help", LEXIQUANT_TRANSLATE_NOOP("CounterHelp", "show this help and exit")},
    {"      --version", LEXIQUANT_TRANSLATE_NOOP("CounterHelp", "show the version and exit")},
};

/// One exit status in the help: the status and what it means.
struct HelpExitStatus {
    const char* status;
    const char* meaning;
};

constexpr HelpExitStatus kHelpExitStatuses[] = {
    {"0", LEXIQUANT_TRANSLATE_NOOP("CounterHelp", "success")},
    {"1",
     LEXIQUANT_TRANSLATE_NOOP(
         "CounterHelp", "no text to count (with --context or --collocates: no occurrence of WORD;\n"
                        "with --keywords: no word in the target or the reference)")},
    {"2", LEXIQUANT_TRANSLATE_NOOP("CounterHelp", "bad usage")},
    {"3", LEXIQUANT_TRANSLATE_NOOP(
              "CounterHelp",
              "a file cannot be read or written (also standard output, and standard error\n"
              "with --totals), a document cannot be read or a web page cannot be fetched")},
    {"4", LEXIQUANT_TRANSLATE_NOOP("CounterHelp", "out of memory")},
    {"5", LEXIQUANT_TRANSLATE_NOOP("CounterHelp",
                                   "the collation locale cannot be used (ICU rejects its name)")},
};

/// `text` with every line after the first indented by `indent` blanks, and a line end.
std::string IndentedLines(std::string_view text, std::size_t indent) {
    std::string lines;
    for (const char c : text) {
        lines += c;
        if (c == '\n')
            lines.append(indent, ' ');
    }
    lines += '\n';
    return lines;
}

} // namespace

int CountJobsOf(const CountOptions& options, int cores) {
    return options.jobs ? options.jobs : cores;
}

std::string CountUsageText() {
    std::string text = Translate("CounterHelp", "Usage: lexiquant-count [OPTION]... [FILE]...");
    text += '\n';
    text += Translate(
        "CounterHelp",
        "Count the words of text files as Lexiquant's Count Words does: every distinct word\n"
        "with its count and its share of all words, letter case ignored.\n"
        "With no FILE, or when FILE is -, read standard input. Several files are counted\n"
        "as one text, in the order given. A web page, a PDF, a Word, OpenDocument or EPUB\n"
        "document or a Markdown file counts the text its reader sees (see --input-format);\n"
        "a FILE that starts with http:// or https:// is fetched.");
    text += "\n\n";
    for (const HelpOption& option : kHelpOptions) {
        const std::string_view names = option.names;
        text += names;
        if (names.size() < kHelpColumn)
            text.append(kHelpColumn - names.size(), ' ');
        else
            text += '\n' + std::string(kHelpColumn, ' ');
        text += IndentedLines(Translate("CounterHelp", option.description), kHelpColumn);
    }
    text += '\n';
    text += Translate(
        "CounterHelp",
        "Words are compared by the collation of LC_COLLATE (or LC_ALL, LANG); the decimal\n"
        "separator comes from LC_NUMERIC.");
    text += "\n\n";
    text += Translate("CounterHelp", "Exit status:");
    text += '\n';
    for (const HelpExitStatus& status : kHelpExitStatuses) {
        text += "  ";
        text += status.status;
        text += "  ";
        text += IndentedLines(Translate("CounterHelp", status.meaning), 5);
    }
    return text;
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
        if (inputFormatGiven)
            throw UsageError{
                Translate("CounterErrors",
                          "option '--merge' reads partial counts: it takes no '--input-format'")};
        if (options.files.empty() ||
            std::find(options.files.begin(), options.files.end(), "-") != options.files.end())
            throw UsageError{Translate(
                "CounterErrors", "option '--merge' reads partial counts from named files, not from "
                                 "standard input")};
    }
    if (widthGiven && !options.contextWord)
        throw UsageError{Translate("CounterErrors", "option '--width' needs '--context'")};
    if (collocateOptionGiven && !options.collocatesWord)
        throw UsageError{
            FormatMessage(Translate("CounterErrors", "option '%1' needs '--collocates'"),
                          {collocateOptionGiven})};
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
        CheckWordCount(*options.collocatesWord, options.collocatesWordGiven, options,
                       "--collocates");
    }
    if (options.stats) {
        if (options.contextWord)
            throw UsageError{
                Translate("CounterErrors", "options '--stats' and '--context' do not go together")};
        if (sortGiven || (formatGiven && options.format != CountOptions::Format::Json))
            throw UsageError{
                Translate("CounterErrors",
                          "option '--stats' writes the statistics: it takes no '--sort', and "
                          "no '--format' but json")};
    }
    if (options.contextWord) {
        if (formatGiven || sortGiven || options.totals)
            throw UsageError{Translate(
                "CounterErrors", "option '--context' lists occurrences: it takes no '--format', "
                                 "'--sort' or '--totals'")};
        CheckWordCount(*options.contextWord, options.contextWordGiven, options, "--context");
    }
    return options;
}

} // namespace lexiquant
