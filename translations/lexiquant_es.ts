<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>Application</name>
    <message>
        <source>An unexpected error stopped the command</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChartHeading</name>
    <message>
        <source>%1 of all phrases</source>
        <extracomment>a bar&apos;s tip: its row&apos;s share, &quot;40.00%&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of all words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No phrases of %1 words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The most frequent phrase of %1 words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 most frequent phrases of %2 words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The most frequent word</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 most frequent words</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CollocateErrors</name>
    <message>
        <source>A span looks at 0 to %1 words on each side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A word or a phrase of up to five words is needed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An occurrence of the node is not in the text being read</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Try &apos;lexiquant --help&apos; for more information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: lexiquant [OPTION]... [FILE]...
</source>
        <extracomment>&quot;lexiquant&quot; is the program&apos;s name and stays; OPTION and FILE may be translated.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measure word density: bring text into the editor, press Count Words, and see every
distinct word with its count and its share of all words.
The FILEs are loaded into the editor one after the other, as dropping them on it
would: the last one stays; a FILE that cannot be read is named in an error box and
ends the loading.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  -h, --help     show this help and exit
      --version  show the version and exit
  --             end the options: every argument after it is a FILE
</source>
        <extracomment>The option names stay; each description starts in one column.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit status:
  0  the window was closed
  2  bad usage
  3  the help or the version cannot be written
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CompareErrors</name>
    <message>
        <source>The texts hold more than 9223372036854775807 words together</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The texts hold more than 9223372036854775807 phrases together</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A side holds more than 9223372036854775807 words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A side holds more than 9223372036854775807 phrases</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The target has no words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The target has no phrases</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The reference has no words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The reference has no phrases</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The target and the reference hold more than 9223372036854775807 words together</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ContextErrors</name>
    <message>
        <source>A line of the text is too long to list its occurrences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A word or a phrase of up to five words is needed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CountErrors</name>
    <message>
        <source>Cannot prepare the word comparison (%1: %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot prepare the word comparison (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot compare words in the locale &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A phrase has 2 to %1 words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No text to count!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CountFigures</name>
    <message>
        <source>Total Phrase Count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Word Count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Unique Phrases</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Unique Words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type/Token Ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hapax Legomena</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average Word Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longest Word</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2 character)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2 characters)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CounterErrors</name>
    <message>
        <source>invalid minimum count &apos;%1&apos; (0 or more)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalid significance level &apos;%1&apos; (0.05, 0.01, 0.001 or 0.0001)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>options &apos;--by-text&apos; and &apos;--keywords&apos; do not go together</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs &apos;--keywords&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>options %1 and &apos;--stats&apos; do not go together</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>options %1 and &apos;--context&apos; do not go together</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>options %1 and &apos;--collocates&apos; do not go together</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>option %1 takes no &apos;--merge&apos;: a FILE that is a partial count is read as one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>option %1 takes no &apos;--format counts&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>option %1 reads named files, not standard input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>option &apos;--by-text&apos; compares two FILEs or more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>option &apos;--keywords&apos; orders the keywords by log-likelihood: it takes no &apos;--sort&apos; or &apos;--totals&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>option &apos;--keywords&apos; needs a &apos;--reference&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>option &apos;--keywords&apos; needs the FILEs of the target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalid input format &apos;%1&apos; (auto, text, html, pdf, docx, odt, epub or markdown)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalid phrase length &apos;%1&apos; (1 to %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalid context width &apos;%1&apos; (0 to 1000)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalid number of jobs &apos;%1&apos; (1 to %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalid word &apos;%1&apos; for &apos;%2&apos;: not valid %3 (the character set of the locale)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalid span &apos;%1&apos; (L,R or N: 0 to %2 words on each side)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalid measure &apos;%1&apos; (mi, mi3, t, ll, logdice or freq)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalid minimum &apos;%1&apos; for &apos;%2&apos; (a whole number, 0 or more)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; gives %2 words; %3 needs one word</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; gives 1 word; %2 needs %3 words with -p %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; gives %2 words; %3 needs %4 words with -p %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none is built in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalid language &apos;%1&apos; for &apos;--stem&apos; (a libstemmer name or its ISO 639-1 code: %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalid language &apos;%1&apos; for &apos;--stop-list&apos; (a name in English or an ISO 639-1 code: %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalid sort order &apos;%1&apos; (words or count)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalid format &apos;%1&apos; (csv, report, json or counts)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;--format counts&apos; writes a partial count: it takes no &apos;--filter&apos;, &apos;--sort&apos;, &apos;--totals&apos; or &apos;--context&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;--format counts&apos; writes a partial count: it takes no &apos;--stop-list&apos; or &apos;--filter-phrase-edges&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;--format counts&apos; writes a partial count: it takes no &apos;--collocates&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>option &apos;--merge&apos; reads partial counts: it takes no &apos;--collocates&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>option &apos;--merge&apos; reads partial counts: it takes no &apos;--context&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>option &apos;--merge&apos; reads partial counts: it takes no &apos;--input-format&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>option &apos;--merge&apos; reads partial counts from named files, not from standard input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>option &apos;--width&apos; needs &apos;--context&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs &apos;--collocates&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>options &apos;--collocates&apos; and &apos;--context&apos; do not go together</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>options &apos;--collocates&apos; and &apos;--stats&apos; do not go together</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>option &apos;--collocates&apos; ranks its own table: it takes no &apos;--sort&apos; or &apos;--totals&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>options &apos;--stats&apos; and &apos;--context&apos; do not go together</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>option &apos;--stats&apos; writes the statistics: it takes no &apos;--sort&apos;, and no &apos;--format&apos; but json</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>option &apos;--context&apos; lists occurrences: it takes no &apos;--format&apos;, &apos;--sort&apos; or &apos;--totals&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>option &apos;%1&apos; is ambiguous; possibilities:%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unrecognized option &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>option &apos;%1&apos; doesn&apos;t allow an argument</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalid option -- &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>option &apos;%1&apos; requires an argument</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>option requires an argument -- &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>the output file as given, then what went wrong with it</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no occurrence of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try &apos;lexiquant-count --help&apos; for more information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CounterHelp</name>
    <message>
        <source>count phrases of N words (2 to 5) instead of words; 1 counts
words (default). A phrase does not run across a line end,
a sentence end (. ! ? and the like), ; or :, nor from one
FILE into the next</source>
        <extracomment>The help of lexiquant-count: each description keeps its lines of at most 57 characters; the option names, FILE, N, WORD and the values stay as written.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>leave out the words listed in FILE, one per line; with -p,
the phrases that hold such a word or equal a line as a whole.
Several -f combine their lists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>add the stop list of LANG (a name in English or an ISO
639-1 code: english or en, german or de, ...) to the words
that -f leaves out; several combine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>with -p, leave out a phrase only when its first or last word
is such a word, or the whole phrase is a line of the lists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>words (default) or count (descending counts)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>csv (default, as Save results writes), report (the printed
report&apos;s lines), json, or counts (a partial count: every
word as spelled with its count, for --merge; no -f or -s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>how the FILEs are read: auto (default: a PDF or a zip by its
first bytes, then by the name: .html .htm .xhtml .pdf .docx
.odt .epub .md .markdown, plain text otherwise), text, html,
pdf, docx, odt, epub or markdown for every FILE, standard
input too</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an apostrophe or a hyphen between two letters or digits is
part of the word: don&apos;t, well-known (&apos; and U+2019 count as
one, - U+2010 and U+2011 too)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>leave out the words made only of digits (2024): they count
nowhere, and a phrase runs on over them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>words that differ in letter case are different words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>words with the same stem in LANG (a libstemmer name or its
ISO 639-1 code: english or en, ...) are one row, shown as
its most frequent form: run, runs, running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the forms of a headword count for it, by the lemma list in
FILE: a headword a line with its forms, go -&gt; went, gone;
with --stem, the list first, then the stems of the rest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>write to FILE instead of standard output (- is standard
output)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>also write the two totals to standard error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>write the statistics instead of the table, one &apos;Label: value&apos;
line each: the totals, the type/token ratio, the hapax
legomena, and for words the average word length and the
longest word; with --format json, as one JSON object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>list the occurrences of WORD (N words with -p N) instead of
the table, one line each: FILE, LINE, COLUMN, LEFT, MATCH and
RIGHT, separated by tabs; exit status 1 when there is none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>characters of context on each side (0 to 1000, default 40)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>write the collocates of WORD (N words with -p N) instead of
the table: the words that stand near its occurrences, ranked
by how much more often than chance, as CSV lines
collocate,left,right,total,frequency,MEASURE (or --format
report or json); exit status 1 when WORD does not occur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>with --collocates: the words looked at before and after each
occurrence, 0 to 10 each (default 5,5); --span N is N,N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>with --collocates: rank by mi, mi3, t (T-score), ll
(log-likelihood, the default), logdice or freq</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>with --collocates: only the words that stand near WORD at
least N times (default 3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>with --collocates: only the words that occur at least N
times in all (default 3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>with --collocates: a span stops at a line end; it never
runs from one FILE into the next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>count each large file with N threads (1 to 1024; default:
the number of processors); the output is the same</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the FILEs are partial counts (--format counts) of texts,
in the order of those texts: write what counting the texts
together writes. The counts must have the same word forms,
which apply here: options for them (--keep-apostrophes-hyphens
to --lemmas), if given, must be theirs; counts made with a
lemma list need it again (but for --format counts)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>count each FILE (two or more) alone and write a row per
word of them all: its count in each FILE, the total, the
FILEs it occurs in (range), DP and DP_norm (how evenly it
spreads: 0 as the FILEs&apos; sizes, towards 1 all in one);
-s count orders by the total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>write the keywords of the FILEs (the target, counted
together) against the reference: the words far more
frequent in the target by log-likelihood, strongest first,
with their frequencies per million words and Log Ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a text of the reference (several combine). With --by-text
or --keywords a FILE or REF that is a partial count stands
for its texts; it must have -p&apos;s length and word forms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the keywords&apos; level: 0.05, 0.01, 0.001 (default), 0.0001</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>divide the level by the number of distinct words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a keyword occurs N times or more (default 3) in the target,
a negative keyword in the reference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the keywords far less frequent in the target too, after
the others</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no text to count (with --context or --collocates: no occurrence of WORD;
with --keywords: no word in the target or the reference)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bad usage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a file cannot be read or written (also standard output, and standard error
with --totals), a document cannot be read or a web page cannot be fetched</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the collation locale cannot be used (ICU rejects its name)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: lexiquant-count [OPTION]... [FILE]...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count the words of text files as Lexiquant&apos;s Count Words does: every distinct word
with its count and its share of all words, letter case ignored.
With no FILE, or when FILE is -, read standard input. Several files are counted
as one text, in the order given. A web page, a PDF, a Word, OpenDocument or EPUB
document or a Markdown file counts the text its reader sees (see --input-format);
a FILE that starts with http:// or https:// is fetched.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Words are compared by the collation of LC_COLLATE (or LC_ALL, LANG); the decimal
separator comes from LC_NUMERIC.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit status:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CsvFileDialog</name>
    <message>
        <source>Save as CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV file (%1)</source>
        <extracomment>%1 is a file name pattern.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (%1)</source>
        <extracomment>%1 is a file name pattern.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DocumentErrors</name>
    <message>
        <source>The document %1</source>
        <extracomment>%1 is what is wrong, one of this context&apos;s texts that start with a verb: &quot;is damaged: word/document.xml is missing&quot;, &quot;cannot be read: ...&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; %2</source>
        <extracomment>%1 is a document&apos;s name, %2 what is wrong with it: &quot;is protected by a password&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not this program&apos;s document module</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The document readers cannot be loaded (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is too large to be read in the memory there is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is not enough memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is too large: its text would be more than %1 MiB, far more than a document of its size holds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is damaged: %1 is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is not a Word document: its main part %1 holds no Word text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is damaged: %1 names no package document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is damaged: the book&apos;s %1 is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is damaged: the book&apos;s spine names &quot;%1&quot;, which its manifest does not list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The helper program %1 cannot be started (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The helper program %1 cannot be started (%2: %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a file in memory for its input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a pipe for its output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The output of a helper program cannot be read (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The character set %1 cannot be read: ICU has no converter %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is written in the character set %1, which web browsers do not read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is too large: its markup would take more than %1 MiB to read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is too large: web pages of more than %1 MiB are not read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is nested too deeply: its elements lie at least %1 inside one another, which would take minutes to read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is too complex: parsing its markup would take minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot be read: the Markdown parser ran out of memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is too large: a Markdown document of 2 GiB or more cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is too large: a PDF document of 2 GiB or more cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is not a readable PDF document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is protected by a password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is too costly to read: its pages take more than %1 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot be read: the PDF reader stopped on signal %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot be read: the PDF reader stopped on signal %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PDF reader&apos;s helper %1 ended without an answer (exit status %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PDF reader&apos;s helper %1 ended without an answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PDF reader&apos;s helper %1 answered out of order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is too costly to read: its pages need more memory than there is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is too costly to read: its pages need more than %1 GiB of memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is too costly to read: its pages need more than %1 MiB of memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is too large: the text of one of its pages would be more than 4 GiB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PDF reader&apos;s helper wrote what is not a record of its answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 KiB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 byte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the page is larger than %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server answered %1</source>
        <extracomment>%1 is the status code and the reason phrase as HTTP gives them: &quot;404 Not Found&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server cannot be found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the proxy server cannot be found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the connection was refused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server cannot be reached</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no answer in %1 second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no answer in %1 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the certificate is not trusted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the trusted certificates cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no secure connection could be made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the address is not valid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>only http and https addresses can be opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server closed the connection without an answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the connection was broken off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the page arrived incomplete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the page&apos;s compression is damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server&apos;s answer is not HTTP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>too many redirects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the web library cannot be started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this system&apos;s libcurl lacks what the fetch needs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it leads to an address that is not a web page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a secure page may not lead to an insecure one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is damaged: %1 is nested more than %2 elements deep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is damaged: %1 declares XML entities, which this program does not read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is damaged: %1 is not well-formed XML (line %2: %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is encrypted in a way this program cannot read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is damaged: %1 is compressed in a way this program cannot read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is damaged: %1 cannot be unpacked (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is not a readable zip archive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is too large: its parts would unpack to more than %1 MiB, far more than a document of its size holds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is damaged: %1 unpacks to more than its declared size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is too large: its %1 is %2 MiB</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileErrors</name>
    <message>
        <source>File not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot hold a document&apos;s text in memory. %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FormErrors</name>
    <message>
        <source>Cannot read the lemma list &quot;%1&quot;. Line %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no &quot;-&gt;&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>more than one &quot;-&gt;&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no headword.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>more than one headword.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a form has a blank inside (forms are separated by commas).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no forms.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read the lemma list &quot;%1&quot;. It is larger than %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot find the stem of a word (%1: %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no stemmer for the language &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No stop list for the language &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LongOperation</name>
    <message>
        <source>Another command is still at work</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PartialCountErrors</name>
    <message>
        <source>it counts %1, not %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it counts words %1, but the options count them %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot merge %1: the counts add up to more than %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it counts words %1: the lemma list must be given again with --lemmas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it counts words %1, but &quot;%2&quot; counts them %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; stands twice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no stems in &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the lemma list&apos;s hash is not hexadecimal digits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no choice of word forms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no choice of word forms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>as written</source>
        <extracomment>how a partial count counts its words: &quot;it counts words as written&quot;, &quot;... with stem=english&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>with %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a line is too long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the last line has no line feed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot merge &quot;%1&quot;. Line %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot compare &quot;%1&quot;. Line %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot %1 &quot;%2&quot;. Line %3: %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file ends too early</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1 ...&apos; expected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>entries of a text without words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a count of 1 or more, a tab and an entry expected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the entry is not one word</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the entry is not %1 words joined by blanks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the entry stands twice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the counts add up to more than the total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;end&apos; expected after the entries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lines follow &apos;end&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the counts do not add up to the total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a partial count of lexiquant-count (&apos;%1&apos; expected)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the length is not 1 to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;text yes&apos; or &apos;text no&apos; expected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>words</source>
        <extracomment>what a partial count counts: &quot;it counts words, not phrases of 2 words&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>phrases of %1 words</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrintErrors</name>
    <message>
        <source>No result to print!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing in progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation not supported on selected printer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer selected is not valid</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResultsListView</name>
    <message>
        <source>Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The words or phrases counted, with their counts and percentages. Ctrl+1, Ctrl+2 and Ctrl+3 sort by the first, second and third column, as a click on its heading does; F2 edits the selected word; the menu key opens its menu</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResultsModel</name>
    <message>
        <source>Words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phrases</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StopListLanguages</name>
    <message>
        <source>Afrikaans</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Armenian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basque</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bengali</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Breton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Catalan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Czech</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Danish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esperanto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estonian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>French</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Galician</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>German</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Greek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gujarati</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hausa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Irish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kurdish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latvian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lithuanian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Malay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marathi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Persian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Russian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Somali</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sotho</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swahili</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tagalog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thai</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Urdu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yoruba</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zulu</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lexiquant, its version and its maker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens the maker&apos;s web page in the browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check the website for updates and additional information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email: %1</source>
        <extracomment>%1 is the maker&apos;s e-mail address.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lexiquant icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAdvMemo</name>
    <message>
        <source>Text Files (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text file logs (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Documents (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy	Ctrl-C</source>
        <extracomment>The item, a tab, and its key as this menu names it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut	Ctrl-X</source>
        <extracomment>The item, a tab, and its key as this menu names it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste	Ctrl-V</source>
        <extracomment>The item, a tab, and its key as this menu names it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All	Ctrl-A</source>
        <extracomment>The item, a tab, and its key as this menu names it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <extracomment>What a screen reader calls the editor that has no name of its own.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Opens a text file or a document in the Words tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saves the Results tab&apos;s table as a CSV file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pastes the clipboard&apos;s text into the Words tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens the list of words that Count Words leaves out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Counts the words of the Words tab and lists them in the Results tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prints the Results tab&apos;s table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the program&apos;s version and maker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closes the program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Address ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare Texts ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word Wrap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phrases of %1 Words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F10 or Alt opens the menus; Left and Right move from one to the next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count Words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Word Count: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Unique Words: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens the maker&apos;s web page in the browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How much of the file is read or of the text counted; Escape cancels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web address (http:// or https://):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no web address: it must start with http:// or https://</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text File (CSV) (%1)</source>
        <extracomment>The file type of Save results; %1 is the file name pattern.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to filter list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show in context</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Phrase Count: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Word Count: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Unique Phrases: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Unique Words: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text files (%1)</source>
        <extracomment>%1 is a file name pattern.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (%1)</source>
        <extracomment>%1 is a file name pattern.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lemma List</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TextErrors</name>
    <message>
        <source>A line of the text is too long for the editor (2 GB or more).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An edit of 2 GB or more at once is too large for the editor.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmFilter</name>
    <message>
        <source>Stream write error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text File (%1)</source>
        <extracomment>%1 is the file name pattern.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The words that Count Words leaves out, one a line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F10 opens the menus; Left and Right move from one to the next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load stop list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter words from the results display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One word a line; Tab moves to OK, F10 opens the menus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text exceeds memo capacity</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WordFormsMenu</name>
    <message>
        <source>Word &amp;Forms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;As written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Keep Apostrophes and Hyphens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Stems</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Lemma List ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave Out &amp;Numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Match Case</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter Phrases at Their &amp;Edges</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
