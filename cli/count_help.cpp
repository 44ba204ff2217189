// The text of lexiquant-count --help: each paragraph and each option's description one text
// to translate, the option names and the columns laid out here.
#include "cli/count_help.h"

#include <cstddef>
#include <string_view>

#include "platform/messages.h"

namespace lexiquant {

namespace {

/// One option in the help: its names as typed (never translated) and what it does, with a
/// line break where the description wraps; the lines after the first are indented to the
/// column of the descriptions.
struct HelpOption {
    // The leading blanks belong to the name and do the aligning: two before a short option, six
    // before a long one that has none, so that every "--" starts in the same column. "  -p, " is
    // six characters wide, just like the six blanks before "--stem". The names are plain ASCII, so
    // their size in bytes is also their width on the screen.
    const char* names;
    // Holds the untranslated text; the table is a compile-time constant, so the translation is
    // looked up only when the help is built. The context name in the table and the one in that
    // later call are both "CounterHelp" and have to stay the same. A line of 57 characters after
    // the 23 of the names' column ends at column 80; no code checks or wraps the lines, so a
    // longer one simply runs on.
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
    // Kept as text because it is only copied into the help. CountUsageText counts on a single
    // character here when it indents the lines of the meaning.
    const char* status;
    // Untranslated like an option's description, with its own line breaks. Its later lines start
    // at column 5 instead of 23, which leaves room for longer lines.
    const char* meaning;
};

// Listed in the order the help shows them. The table only describes the statuses and sets none of
// them, so a change to what the program returns has to be repeated here by hand.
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
    // Works on one text that may hold several lines. The first line gets no indent because the
    // caller has already written what stands to its left: the option's name with its padding, or
    // the exit status.
    std::string lines;
    for (const char c : text) {
        lines += c;
        // The blanks go in right after each line break, before the next character is copied. With
        // an indent of 5, "a\nb" becomes "a", a line end, five blanks, "b" and the final line end.
        // Going byte by byte does no harm to UTF-8 translations, since no byte of a multibyte
        // character equals a line feed.
        if (c == '\n')
            lines.append(indent, ' ');
    }
    // Added whatever the text holds, so descriptions are written without a line break at their
    // end; one that had it would leave a line of blanks behind. An empty text gives just the line
    // end.
    lines += '\n';
    return lines;
}

} // namespace

// Builds the whole help in one string and prints nothing itself. The parts follow in a fixed
// order: the usage line, the introduction, the options, the note on the locale and the exit
// statuses. Each part is translated on its own, while the line ends and blank lines between them
// are added here, so a translation cannot lose the spacing between parts.
std::string CountUsageText() {
    std::string text = Translate("CounterHelp", "Usage: lexiquant-count [OPTION]... [FILE]...");
    text += '\n';
    // One text for the whole paragraph, so a translator can move words across its lines. It starts
    // at the left margin and is added as it is, with the line breaks the translation holds, not
    // through IndentedLines.
    text += Translate(
        "CounterHelp",
        "Count the words of text files as Lexiquant's Count Words does: every distinct word\n"
        "with its count and its share of all words, letter case ignored.\n"
        "With no FILE, or when FILE is -, read standard input. Several files are counted\n"
        "as one text, in the order given. A web page, a PDF, a Word, OpenDocument or EPUB\n"
        "document or a Markdown file counts the text its reader sees (see --input-format);\n"
        "a FILE that starts with http:// or https:// is fetched.");
    // The paragraph has no line end of its own: the first break ends its last line and the second
    // makes the blank line before the options.
    text += "\n\n";
    // The help lists the options in the order of the table, so a new entry there appears in the
    // help with no change to this loop.
    for (const HelpOption& option : kHelpOptions) {
        const std::string_view names = option.names;
        text += names;
        // A name must leave at least one blank before its description. "      --stop-list LANG" is
        // 22 characters wide and gets one blank, so its description starts beside it at column 23.
        // "      --collocates WORD" is exactly 23 wide: padding would add nothing and the two
        // would run together, so the line is broken and 23 blanks lead to the description below.
        // With <= in place of < that name would touch its text.
        if (names.size() < kHelpColumn)
            text.append(kHelpColumn - names.size(), ' ');
        else
            text += '\n' + std::string(kHelpColumn, ' ');
        // The text is already at the descriptions' column on both paths above, which is what
        // IndentedLines expects for its first line. It is translated first and indented
        // afterwards, so the indent follows the line breaks of the translation, even when it has
        // more or fewer lines than the English.
        text += IndentedLines(Translate("CounterHelp", option.description), kHelpColumn);
    }
    // One break is enough for a blank line here, because IndentedLines has already ended the last
    // option's line.
    text += '\n';
    text += Translate(
        "CounterHelp",
        "Words are compared by the collation of LC_COLLATE (or LC_ALL, LANG); the decimal\n"
        "separator comes from LC_NUMERIC.");
    // Two breaks again, as after the introduction: this paragraph is also added without a line end
    // of its own.
    text += "\n\n";
    text += Translate("CounterHelp", "Exit status:");
    text += '\n';
    // These lines need no padding by width, unlike the options, since all the statuses listed are
    // one digit long.
    for (const HelpExitStatus& status : kHelpExitStatuses) {
        text += "  ";
        text += status.status;
        text += "  ";
        // The 5 is the width of what was just written: two blanks, one digit and two blanks. It
        // puts the later lines of a meaning under its first. A status of two digits would need 6
        // here, or its later lines would start one column too far left.
        text += IndentedLines(Translate("CounterHelp", status.meaning), 5);
    }
    // Already ends with a line end, from the last exit status, so a caller that prints it needs to
    // add none.
    return text;
}

} // namespace lexiquant
