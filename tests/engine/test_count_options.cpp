// lexiquant-count's command line as it is read: every abbreviation of every long option, those
// that worked before the word-form, the collocates' and the comparison options came keeping
// their meaning, the values of those options, and the usage errors they give.
#include <QTest>

#include <string>
#include <variant>
#include <vector>

#include "analysis/forms/lemma_list.h"
#include "cli/count_options.h"

using lexiquant::CountOptions;

namespace {

// One row of the tables: what is typed and the full name it must stand for, both without the
// leading dashes. A typed start need not be unique: "s" begins sort, stats, stem, span and more,
// yet must stay sort.
struct Abbreviation {
    const char* typed;
    const char* option;
};

/// Every abbreviation of every long option as it resolved before the word-form options came:
/// none of them may change its meaning. (--f alone was ambiguous: --filter or --format.)
constexpr Abbreviation kEarlierAbbreviations[] = {
    {"p", "phrases"},
    {"ph", "phrases"},
    {"phr", "phrases"},
    {"phra", "phrases"},
    {"phras", "phrases"},
    {"phrase", "phrases"},
    {"phrases", "phrases"},
    {"fi", "filter"},
    {"fil", "filter"},
    {"filt", "filter"},
    {"filte", "filter"},
    {"filter", "filter"},
    {"s", "sort"},
    {"so", "sort"},
    {"sor", "sort"},
    {"sort", "sort"},
    {"fo", "format"},
    {"for", "format"},
    {"form", "format"},
    {"forma", "format"},
    {"format", "format"},
    {"i", "input-format"},
    {"in", "input-format"},
    {"inp", "input-format"},
    {"inpu", "input-format"},
    {"input", "input-format"},
    {"input-", "input-format"},
    {"input-f", "input-format"},
    {"input-fo", "input-format"},
    {"input-for", "input-format"},
    {"input-form", "input-format"},
    {"input-forma", "input-format"},
    {"input-format", "input-format"},
    {"o", "output"},
    {"ou", "output"},
    {"out", "output"},
    {"outp", "output"},
    {"outpu", "output"},
    {"output", "output"},
    {"t", "totals"},
    {"to", "totals"},
    {"tot", "totals"},
    {"tota", "totals"},
    {"total", "totals"},
    {"totals", "totals"},
    {"st", "stats"},
    {"sta", "stats"},
    {"stat", "stats"},
    {"stats", "stats"},
    {"c", "context"},
    {"co", "context"},
    {"con", "context"},
    {"cont", "context"},
    {"conte", "context"},
    {"contex", "context"},
    {"context", "context"},
    {"w", "width"},
    {"wi", "width"},
    {"wid", "width"},
    {"widt", "width"},
    {"width", "width"},
    {"j", "jobs"},
    {"jo", "jobs"},
    {"job", "jobs"},
    {"jobs", "jobs"},
    {"m", "merge"},
    {"me", "merge"},
    {"mer", "merge"},
    {"merg", "merge"},
    {"merge", "merge"},
    {"h", "help"},
    {"he", "help"},
    {"hel", "help"},
    {"help", "help"},
    {"v", "version"},
    {"ve", "version"},
    {"ver", "version"},
    {"vers", "version"},
    {"versi", "version"},
    {"versio", "version"},
    {"version", "version"},
};

/// Every abbreviation of the word-form options: what is left of each name once the earlier
/// abbreviations are taken.
constexpr Abbreviation kWordFormAbbreviations[] = {
    {"k", "keep-apostrophes-hyphens"},
    {"ke", "keep-apostrophes-hyphens"},
    {"kee", "keep-apostrophes-hyphens"},
    {"keep", "keep-apostrophes-hyphens"},
    {"keep-", "keep-apostrophes-hyphens"},
    {"keep-a", "keep-apostrophes-hyphens"},
    {"keep-ap", "keep-apostrophes-hyphens"},
    {"keep-apo", "keep-apostrophes-hyphens"},
    {"keep-apos", "keep-apostrophes-hyphens"},
    {"keep-apost", "keep-apostrophes-hyphens"},
    {"keep-apostr", "keep-apostrophes-hyphens"},
    {"keep-apostro", "keep-apostrophes-hyphens"},
    {"keep-apostrop", "keep-apostrophes-hyphens"},
    {"keep-apostroph", "keep-apostrophes-hyphens"},
    {"keep-apostrophe", "keep-apostrophes-hyphens"},
    {"keep-apostrophes", "keep-apostrophes-hyphens"},
    {"keep-apostrophes-", "keep-apostrophes-hyphens"},
    {"keep-apostrophes-h", "keep-apostrophes-hyphens"},
    {"keep-apostrophes-hy", "keep-apostrophes-hyphens"},
    {"keep-apostrophes-hyp", "keep-apostrophes-hyphens"},
    {"keep-apostrophes-hyph", "keep-apostrophes-hyphens"},
    {"keep-apostrophes-hyphe", "keep-apostrophes-hyphens"},
    {"keep-apostrophes-hyphen", "keep-apostrophes-hyphens"},
    {"keep-apostrophes-hyphens", "keep-apostrophes-hyphens"},
    {"n", "no-numbers"},
    {"no", "no-numbers"},
    {"no-", "no-numbers"},
    {"no-n", "no-numbers"},
    {"no-nu", "no-numbers"},
    {"no-num", "no-numbers"},
    {"no-numb", "no-numbers"},
    {"no-numbe", "no-numbers"},
    {"no-number", "no-numbers"},
    {"no-numbers", "no-numbers"},
    {"ma", "match-case"},
    {"mat", "match-case"},
    {"matc", "match-case"},
    {"match", "match-case"},
    {"match-", "match-case"},
    {"match-c", "match-case"},
    {"match-ca", "match-case"},
    {"match-cas", "match-case"},
    {"match-case", "match-case"},
    {"ste", "stem"},
    {"stem", "stem"},
    {"l", "lemmas"},
    {"le", "lemmas"},
    {"lem", "lemmas"},
    {"lemm", "lemmas"},
    {"lemma", "lemmas"},
    {"lemmas", "lemmas"},
    {"sto", "stop-list"},
    {"stop", "stop-list"},
    {"stop-", "stop-list"},
    {"stop-l", "stop-list"},
    {"stop-li", "stop-list"},
    {"stop-lis", "stop-list"},
    {"stop-list", "stop-list"},
    {"filter-", "filter-phrase-edges"},
    {"filter-p", "filter-phrase-edges"},
    {"filter-ph", "filter-phrase-edges"},
    {"filter-phr", "filter-phrase-edges"},
    {"filter-phra", "filter-phrase-edges"},
    {"filter-phras", "filter-phrase-edges"},
    {"filter-phrase", "filter-phrase-edges"},
    {"filter-phrase-", "filter-phrase-edges"},
    {"filter-phrase-e", "filter-phrase-edges"},
    {"filter-phrase-ed", "filter-phrase-edges"},
    {"filter-phrase-edg", "filter-phrase-edges"},
    {"filter-phrase-edge", "filter-phrase-edges"},
    {"filter-phrase-edges", "filter-phrase-edges"},
};

/// Every abbreviation of the collocates' options: what is left of each name once the earlier
/// abbreviations are taken (--c and --co stay --context, --me --merge, --sto to --stop-
/// --stop-list; --min-c and --min-co could be --min-count too).
constexpr Abbreviation kCollocatesAbbreviations[] = {
    {"col", "collocates"},
    {"coll", "collocates"},
    {"collo", "collocates"},
    {"colloc", "collocates"},
    {"colloca", "collocates"},
    {"collocat", "collocates"},
    {"collocate", "collocates"},
    {"collocates", "collocates"},
    {"sp", "span"},
    {"spa", "span"},
    {"span", "span"},
    {"mea", "measure"},
    {"meas", "measure"},
    {"measu", "measure"},
    {"measur", "measure"},
    {"measure", "measure"},
    {"min-coo", "min-cooccurrence"},
    {"min-cooc", "min-cooccurrence"},
    {"min-coocc", "min-cooccurrence"},
    {"min-cooccu", "min-cooccurrence"},
    {"min-cooccur", "min-cooccurrence"},
    {"min-cooccurr", "min-cooccurrence"},
    {"min-cooccurre", "min-cooccurrence"},
    {"min-cooccurren", "min-cooccurrence"},
    {"min-cooccurrenc", "min-cooccurrence"},
    {"min-cooccurrence", "min-cooccurrence"},
    {"min-f", "min-frequency"},
    {"min-fr", "min-frequency"},
    {"min-fre", "min-frequency"},
    {"min-freq", "min-frequency"},
    {"min-frequ", "min-frequency"},
    {"min-freque", "min-frequency"},
    {"min-frequen", "min-frequency"},
    {"min-frequenc", "min-frequency"},
    {"min-frequency", "min-frequency"},
    {"stop-a", "stop-at-line-ends"},
    {"stop-at", "stop-at-line-ends"},
    {"stop-at-", "stop-at-line-ends"},
    {"stop-at-l", "stop-at-line-ends"},
    {"stop-at-li", "stop-at-line-ends"},
    {"stop-at-lin", "stop-at-line-ends"},
    {"stop-at-line", "stop-at-line-ends"},
    {"stop-at-line-", "stop-at-line-ends"},
    {"stop-at-line-e", "stop-at-line-ends"},
    {"stop-at-line-en", "stop-at-line-ends"},
    {"stop-at-line-end", "stop-at-line-ends"},
    {"stop-at-line-ends", "stop-at-line-ends"},
};

/// The options that compare texts, each with its shortest abbreviation once the earlier ones
/// are taken (--k and --ke stay --keep-apostrophes-hyphens, --n stays --no-numbers): every
/// start of the name from there on abbreviates it.
constexpr Abbreviation kCompareShortest[] = {
    {"by", "by-text"},    {"key", "keywords"},      {"r", "reference"}, {"si", "significance"},
    {"bo", "bonferroni"}, {"min-cou", "min-count"}, {"ne", "negative"},
};

/// What a command line gives: its options, or the usage error's message.
using Parsed = std::variant<CountOptions, std::string>;

// Reads a command line inside the test's own process, without running the program. `args` holds
// the arguments alone, with no program name before them. A usage error becomes the string of the
// variant, so that callers can compare failures just as they compare options.
Parsed Parse(const QStringList& args) {
    std::vector<std::string> strings;
    for (const QString& arg : args)
        strings.push_back(arg.toStdString());
    // The pointers are taken only after all strings are stored. A vector that grows moves its
    // strings, and the characters of a short one lie inside the string object, so pointers taken
    // in the first loop could be left dangling. The strings must also outlive the call below.
    std::vector<char*> argv;
    for (std::string& arg : strings)
        argv.push_back(arg.data());
    try {
        return lexiquant::ParseCountOptions(int(argv.size()), argv.data());
    } catch (const lexiquant::UsageError& error) {
        // Only usage errors are turned into a result; another exception goes on to the test and
        // fails it.
        return error.message;
    }
}

// An empty list gives [], so it shows in the text as plainly as a filled one: references=[]
// against references=[r.txt,s.counts].
QString Joined(const std::vector<std::string>& texts) {
    QStringList list;
    for (const std::string& text : texts)
        list << QString::fromStdString(text);
    return "[" + list.join(",") + "]";
}

/// Every field of the options, or the error, as one text that QCOMPARE shows.
QString Described(const Parsed& parsed) {
    // The prefix tells the two cases apart for the tests: abbreviations() looks for "error" at the
    // start, usageErrors() for "error: " and the message.
    if (const std::string* error = std::get_if<std::string>(&parsed))
        return "error: " + QString::fromStdString(*error);
    // The error case has returned above, so this get cannot throw.
    const CountOptions& o = std::get<CountOptions>(parsed);
    // A dash stands for a value that was not given, which keeps it apart from an empty one.
    auto text = [](const std::optional<std::string>& value) {
        return value ? QString::fromStdString(*value) : QString("-");
    };
    // The text is made in five pieces, each filled by its own arg calls before they are joined, so
    // each counts its places from %1 again. Tests cut sections out by "collocates=", " compare="
    // and "keep=", and the last section runs to the end of the text: keep the names and the order.
    // A field added to the options goes unnoticed by these tests until it is added here.
    // Enumerations show as their numbers, so the expected texts depend on the order of their
    // values.
    return QString("files=%1 filters=%2 output=%3 sort=%4 format=%5 p=%6%7 jobs=%8 merge=%9 ")
               .arg(Joined(o.files), Joined(o.filterFiles), text(o.outputFile))
               .arg(int(o.sort))
               .arg(int(o.format))
               .arg(o.phraseLength)
               .arg(o.phraseLengthGiven ? "!" : "")
               .arg(o.jobs)
               .arg(o.merge) +
           QString("context=%1 width=%2 input=%3 totals=%4 stats=%5 help=%6 version=%7 ")
               .arg(text(o.contextWord))
               .arg(o.contextWidth)
               .arg(o.inputFormat ? int(*o.inputFormat) : -1)
               .arg(o.totals)
               .arg(o.stats)
               .arg(o.help)
               .arg(o.version) +
           QString("collocates=%1 span=%2,%3%4 measure=%5 minimums=%6,%7 ")
               .arg(text(o.collocatesWord))
               .arg(o.collocateSpan.left)
               .arg(o.collocateSpan.right)
               .arg(o.collocateSpan.stopAtLineEnds ? " stop" : "")
               .arg(int(o.collocateSelection.measure))
               .arg(o.collocateSelection.minimumCooccurrence)
               .arg(o.collocateSelection.minimumFrequency) +
           QString("compare=%1 references=%2 level=%3 bonferroni=%4 min=%5 negative=%6 ")
               .arg(int(o.compare.mode))
               .arg(Joined(o.compare.references))
               .arg(int(o.compare.keywordOptions.significance))
               .arg(o.compare.keywordOptions.bonferroni)
               .arg(o.compare.keywordOptions.minimumCount)
               .arg(o.compare.keywordOptions.negative) +
           QString("keep=%1 numbers-out=%2 case=%3 stem=%4 lemmas=%5 edges=%6 given=%7 stop=%8")
               .arg(o.forms.keepApostrophesHyphens)
               .arg(o.forms.leaveOutNumbers)
               .arg(o.forms.matchCase)
               .arg(QString::fromStdString(o.forms.stemLanguage), text(o.lemmasFile))
               .arg(o.forms.filterPhraseEdges)
               .arg(o.formsGiven)
               .arg(Joined(o.stopLists));
}

/// The value an option is given here, and what else it needs.
QStringList ValueOf(const QString& option) {
    // For an option that takes a value, the value has to be the first element, since it must
    // follow the option directly and abbreviations() drops it with mid(1). It must also give other
    // options than the default does, or the command line with the option would read like the one
    // without it.
    if (option == "phrases")
        return {"2"};
    if (option == "filter" || option == "output" || option == "lemmas")
        return {option + ".txt"};
    if (option == "sort")
        return {"count"};
    if (option == "format")
        return {"json"};
    if (option == "input-format")
        return {"html"};
    if (option == "context")
        return {"cat"};
    // A width is given together with a context word, which follows the value; 7 is the width and
    // "cat" belongs to --context.
    if (option == "width")
        return {"7", "--context", "cat"};
    if (option == "jobs")
        return {"3"};
    if (option == "stem" || option == "stop-list")
        return {"en"};
    if (option == "collocates")
        return {"cat"};
    // One number sets both sides, so 3 gives span=3,3 where the default is 5,5.
    if (option == "span")
        return {"3", "--collocates", "cat"};
    if (option == "measure")
        return {"mi", "--collocates", "cat"};
    // Both minimums are 3 by default, so 7 shows that the option was read, and which of the two it
    // changed.
    if (option == "min-cooccurrence" || option == "min-frequency")
        return {"7", "--collocates", "cat"};
    // This option takes no value: the list begins at once with the other option it is given with.
    if (option == "stop-at-line-ends")
        return {"--collocates", "cat"};
    if (option == "by-text")
        return {"b.txt"};
    if (option == "keywords")
        return {"--reference", "r.txt"};
    if (option == "reference")
        return {"r.txt", "--keywords"};
    // 0.01 reads as level 1, while the default level is 2 (see compareOptions_data).
    if (option == "significance")
        return {"0.01", "--keywords", "--reference", "r.txt"};
    // The default minimum is 3, so 5 is seen as a change.
    if (option == "min-count")
        return {"5", "--keywords", "--reference", "r.txt"};
    if (option == "bonferroni" || option == "negative")
        return {"--keywords", "--reference", "r.txt"};
    // Options that stand alone, such as --totals, --merge or --match-case, need nothing but the
    // text that the test adds.
    return {};
}

} // namespace

// The tests do not look at fields one by one: they turn the result of Parse into text with
// Described and compare that text, whole or one section of it. A difference then shows as two
// readable lines.
class TestCountOptions : public QObject {
    Q_OBJECT

private slots:
    // An abbreviation reads as the option it abbreviates: the same options as its full name,
    // and not those of the command line without it.
    void abbreviations_data() {
        // The tables hold C strings, which Qt Test turns into QString when they are added to a
        // row; the columns therefore have to be of type QString.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("option");
        for (const Abbreviation& row : kEarlierAbbreviations)
            QTest::newRow(qPrintable(QString("--") + row.typed)) << row.typed << row.option;
        for (const Abbreviation& row : kWordFormAbbreviations)
            QTest::newRow(qPrintable(QString("--") + row.typed)) << row.typed << row.option;
        for (const Abbreviation& row : kCollocatesAbbreviations)
            QTest::newRow(qPrintable(QString("--") + row.typed)) << row.typed << row.option;
        // This table gives only the shortest start of each name, and the loop makes the rest.
        for (const Abbreviation& row : kCompareShortest) {
            const QString option = row.option;
            // For "by-text" the lengths run from 2 to 7: --by, --by-, --by-t and so on to the full
            // name, six rows. For "min-count" they run from 7 to 9, as "min-cou" is the first
            // start that --min-cooccurrence does not share.
            for (qsizetype length = qstrlen(row.typed); length <= option.size(); ++length)
                QTest::newRow(qPrintable("--" + option.left(length)))
                    << option.left(length) << option;
        }
    }
    void abbreviations() {
        QFETCH(QString, typed);
        QFETCH(QString, option);
        // What follows the option in both command lines: its value, whatever it needs, and a text
        // to count.
        const QStringList rest = ValueOf(option) + QStringList{"a.txt"};
        const QString abbreviated = Described(Parse(QStringList{"--" + typed} + rest));
        // The whole description is compared, so an abbreviation that also changed an option it has
        // nothing to do with would fail here.
        QCOMPARE(abbreviated, Described(Parse(QStringList{"--" + option} + rest)));
        // Two command lines that fail with the same message would be equal too, so the comparison
        // above is not enough.
        QVERIFY(!abbreviated.startsWith("error"));
        // Guards against an option that is accepted but changes nothing. For --phrases, `rest` is
        // 2 and a.txt, and without its first element only a.txt remains: the default length
        // against p=2!.
        QVERIFY(abbreviated != Described(Parse(rest.mid(1))));
    }

    void wordFormChoices_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("choices");
        // `given` tells whether a choice was made that changes which words are counted as one or
        // left out of the count. The rows show it set by the first five choices, but not by the
        // phrase edges or the stop lists.
        const QString none = "keep=0 numbers-out=0 case=0 stem= lemmas=- edges=0 given=0 stop=[]";
        QTest::newRow("none") << QStringList{} << none;
        QTest::newRow("apostrophes and hyphens")
            << QStringList{"--keep-apostrophes-hyphens"}
            << "keep=1 numbers-out=0 case=0 stem= lemmas=- edges=0 given=1 stop=[]";
        QTest::newRow("no numbers, match case")
            << QStringList{"--no-numbers", "--match-case"}
            << "keep=0 numbers-out=1 case=1 stem= lemmas=- edges=0 given=1 stop=[]";
        // The code is turned into the stemmer's name, en into english. Stop lists go the other way
        // in the last row, where German becomes de.
        QTest::newRow("stem by code") << QStringList{"--stem", "en"}
                                      << "keep=0 numbers-out=0 case=0 stem=english lemmas=- "
                                         "edges=0 given=1 stop=[]";
        // A second --stem replaces the first, while stop lists add up.
        QTest::newRow("stem by name, any case, the last one given")
            << QStringList{"--stem", "en", "--stem=GERMAN"}
            << "keep=0 numbers-out=0 case=0 stem=german lemmas=- edges=0 given=1 stop=[]";
        QTest::newRow("lemma list, as given")
            << QStringList{"--lemmas", "../forms.txt"}
            << "keep=0 numbers-out=0 case=0 stem= lemmas=../forms.txt edges=0 given=1 stop=[]";
        // Only what is shown: partial counts are not checked for it.
        QTest::newRow("phrase edges")
            << QStringList{"--filter-phrase-edges"}
            << "keep=0 numbers-out=0 case=0 stem= lemmas=- edges=1 given=0 stop=[]";
        // EN names the list that en has already given, so it adds nothing; the others keep the
        // order in which they were first given. The last option is typed as --sto on purpose, to
        // show that the abbreviation adds to the same list.
        QTest::newRow("stop lists by code and name, each once, in order")
            << QStringList{"--stop-list", "en", "--stop-list=German", "--stop-list", "EN",
                           "--sto",       "fr"}
            << "keep=0 numbers-out=0 case=0 stem= lemmas=- edges=0 given=0 stop=[en,de,fr]";
    }
    void wordFormChoices() {
        QFETCH(QStringList, args);
        QFETCH(QString, choices);
        const QString described = Described(Parse(args + QStringList{"a.txt"}));
        // The section of the word forms is the last one, so everything from "keep=" on is
        // compared. In a usage error there is no "keep=", indexOf gives -1 and mid then returns
        // the whole text, so the failed comparison shows the message.
        QCOMPARE(described.mid(described.indexOf("keep=")), choices);
    }

    // The usage errors of the word-form options, and of the abbreviations kept, name the option
    // as GNU tools do.
    void usageErrors_data() {
        // Each message is compared as the start of the real one, so rows with long language lists
        // may stop early. Several rows give no text to count: the fault in the option has to be
        // reported before a missing text is.
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("message");
        // --f was ambiguous before the word-form options too, so it has no earlier meaning to
        // keep. --fi differs: it also begins --filter-phrase-edges but must go on meaning
        // --filter, as a row below checks.
        QTest::newRow("ambiguous --f")
            << QStringList{"--f", "x"}
            << "option '--f' is ambiguous; possibilities: '--filter' '--format' "
               "'--filter-phrase-edges'";
        // Both names came with the options that compare texts, so neither has an older claim to
        // --b.
        QTest::newRow("ambiguous --b")
            << QStringList{"--b", "a.txt", "b.txt"}
            << "option '--b' is ambiguous; possibilities: '--by-text' '--bonferroni'";
        // The option is typed short and reported by its full name. No reference is given either,
        // but the missing value is what has to be reported.
        QTest::newRow("--min-count without its value")
            << QStringList{"--keywords", "--min-cou"}
            << "option '--min-count' requires an argument";
        QTest::newRow("--negative with a value")
            << QStringList{"--ne=1"} << "option '--negative' doesn't allow an argument";
        QTest::newRow("--fi without its value")
            << QStringList{"--fi"} << "option '--filter' requires an argument";
        // --s begins many names; the message proves that it was read as --sort.
        QTest::newRow("--s without its value")
            << QStringList{"--s"} << "option '--sort' requires an argument";
        QTest::newRow("--st with a value")
            << QStringList{"--st=1"} << "option '--stats' doesn't allow an argument";
        QTest::newRow("--m with a value")
            << QStringList{"--m=1"} << "option '--merge' doesn't allow an argument";
        // --ma goes to --match-case, while the shorter --m of the row above stays --merge.
        QTest::newRow("--ma with a value")
            << QStringList{"--ma=1"} << "option '--match-case' doesn't allow an argument";
        QTest::newRow("--keep-apostrophes-hyphens with a value")
            << QStringList{"--keep-apostrophes-hyphens=yes"}
            << "option '--keep-apostrophes-hyphens' doesn't allow an argument";
        QTest::newRow("--ste without its value")
            << QStringList{"--ste"} << "option '--stem' requires an argument";
        QTest::newRow("--lemmas without its value")
            << QStringList{"--lemmas"} << "option '--lemmas' requires an argument";
        QTest::newRow("--stop-list without its value")
            << QStringList{"--stop-list"} << "option '--stop-list' requires an argument";
        // The whole list of codes is compared here, so adding or removing a stop list means
        // changing this row.
        QTest::newRow("unknown stop list")
            << QStringList{"--stop-list", "klingon", "a.txt"}
            << "invalid language 'klingon' for '--stop-list' (a name in English or an ISO 639-1 "
               "code: af, ar, bg, bn, br, ca, cs, da, de, el, en, eo, es, et, eu, fa, fi, fr, "
               "ga, gl, gu, ha, he, hi, hr, hu, hy, id, it, ja, ko, ku, la, lt, lv, mr, ms, nl, "
               "no, pl, pt, ro, ru, sk, sl, so, st, sv, sw, th, tl, tr, uk, ur, vi, yo, zh, zu)";
        // Only English names and codes are taken: German is accepted in wordFormChoices_data,
        // deutsch is not.
        QTest::newRow("a language's name in another language")
            << QStringList{"--stop-list", "deutsch", "a.txt"}
            << "invalid language 'deutsch' for '--stop-list' (a name in English or";
        QTest::newRow("unknown stem language")
            << QStringList{"--stem", "klingon", "a.txt"}
            << "invalid language 'klingon' for '--stem' (a libstemmer name or its ISO 639-1 "
               "code: arabic, ";
        // Stop lists and phrase edges leave out things when results are shown, and a partial count
        // holds all entries. Both options get the same message, whichever was given and in
        // whatever order.
        QTest::newRow("stop list in a partial count")
            << QStringList{"--format", "counts", "--stop-list", "en", "a.txt"}
            << "'--format counts' writes a partial count: it takes no '--stop-list' or "
               "'--filter-phrase-edges'";
        QTest::newRow("phrase edges in a partial count")
            << QStringList{"--filter-phrase-edges", "--format", "counts", "a.txt"}
            << "'--format counts' writes a partial count: it takes no '--stop-list' or "
               "'--filter-phrase-edges'";
        // --context's word is cut as the count cuts words.
        QTest::newRow("context of two words as written")
            << QStringList{"--context", "don't", "a.txt"}
            << "'don't' gives 2 words; --context needs one word";
        // Leaving out numbers takes away the only word there is, so 0 are left where --context
        // needs 1.
        QTest::newRow("context of a number left out")
            << QStringList{"--no-numbers", "--context", "2024", "a.txt"}
            << "'2024' gives 0 words; --context needs one word";
        // With -p 2 the context has to be a phrase of two words. "in 2024" loses its number and
        // only "in" is left, so the message asks for 2 words and names the length.
        QTest::newRow("context of phrases across a number left out")
            << QStringList{"--no-numbers", "-p", "2", "--context", "in 2024", "a.txt"}
            << "'in 2024' gives 1 word; --context needs 2 words with -p 2";
    }
    void usageErrors() {
        QFETCH(QStringList, args);
        QFETCH(QString, message);
        // Described puts "error: " before the message, so a command line that was wrongly accepted
        // fails here too, and its options are shown.
        QVERIFY2(Described(Parse(args)).startsWith("error: " + message),
                 qPrintable(Described(Parse(args))));
    }

    // The collocates' options as they are read: a span of one number or two, the measures by
    // their names, the minimums as given, and the defaults.
    void collocateChoices_data() {
        // The numbers of the measures are their places in the enumeration: 3 is the default and 4
        // is logdice. Putting a new measure before them changes these rows.
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("choices");
        QTest::newRow("defaults") << QStringList{"--collocates", "cat"}
                                  << "collocates=cat span=5,5 measure=3 minimums=3,3";
        // The later --span replaces both sides of the earlier one: 2,7 is gone and 10 stands for
        // left and right alike.
        QTest::newRow("one number for both sides, the last one given")
            << QStringList{"--collocates", "cat", "--span", "2,7", "--span=10"}
            << "collocates=cat span=10,10 measure=3 minimums=3,3";
        // A side may be 0, which leaves that side of the word out of the span.
        QTest::newRow("two sides, stopping at line ends")
            << QStringList{"--collocates", "cat", "--span=0,4", "--stop-at-line-ends"}
            << "collocates=cat span=0,4 stop measure=3 minimums=3,3";
        // A minimum of 0 is accepted. Leading zeros have no meaning: 000123 is the decimal 123 and
        // not an octal number, which would be 83.
        QTest::newRow("the measure and the minimums")
            << QStringList{"--collocates",       "cat", "--measure",       "logdice",
                           "--min-cooccurrence", "0",   "--min-frequency", "000123"}
            << "collocates=cat span=5,5 measure=4 minimums=0,123";
    }
    void collocateChoices() {
        QFETCH(QStringList, args);
        QFETCH(QString, choices);
        const QString described = Described(Parse(args + QStringList{"a.txt"}));
        const qsizetype from = described.indexOf("collocates=");
        // The cut ends before the blank in " compare=", so the expected texts have no blank at
        // their end. It relies on the comparison section coming right after that of the
        // collocates.
        QCOMPARE(described.mid(from, described.indexOf(" compare=") - from), choices);
    }

    void compareOptions_data() {
        // The mode is 0 without a comparison, 1 for --by-text and 2 for --keywords. Without their
        // options the level is 2 and the minimum 3.
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("compare");
        QTest::newRow("none") << QStringList{"a.txt"}
                              << "compare=0 references=[] level=2 bonferroni=0 min=3 negative=0";
        QTest::newRow("by text") << QStringList{"--by-text", "a.txt", "b.txt"}
                                 << "compare=1 references=[] level=2 bonferroni=0 min=3 negative=0";
        // References add up in the order given, whether the value follows a blank or an equals
        // sign. The level 0.0001 reads as 3, and a minimum of 0 is accepted.
        QTest::newRow("keywords, references in order, every level")
            << QStringList{"--keywords",           "--reference",    "r.txt",
                           "--reference=s.counts", "--significance", "0.0001",
                           "--bonferroni",         "--min-count",    "0",
                           "--negative",           "a.txt"}
            << "compare=2 references=[r.txt,s.counts] level=3 bonferroni=1 min=0 negative=1";
        // The level is not added up like the references: 0.01 replaces 0.05 and gives level 1.
        QTest::newRow("the last level given")
            << QStringList{"--keywords",
                           "--significance=0.05",
                           "--significance",
                           "0.01",
                           "--min-count=12",
                           "--reference",
                           "r",
                           "a"}
            << "compare=2 references=[r] level=1 bonferroni=0 min=12 negative=0";
    }
    void compareOptions() {
        QFETCH(QStringList, args);
        QFETCH(QString, compare);
        const QString described = Described(Parse(args));
        // Other sections follow this one, so the description is cut to the length of the expected
        // text.
        QCOMPARE(described.mid(described.indexOf("compare="), compare.size()), compare);
    }

    // A word joined by the choices is one word for --context.
    void contextOfAJoinedWord() {
        // The choice that joins the word stands after --context. The word must therefore be
        // checked only when all options have been read; checked at once, don't would give 2 words
        // and a usage error, as in usageErrors_data.
        const Parsed parsed = Parse({"--context", "don't", "--keep-apostrophes-hyphens", "a.txt"});
        // Checked first, so that a usage error is shown with its message; the get below would only
        // throw.
        QVERIFY2(std::holds_alternative<CountOptions>(parsed), qPrintable(Described(parsed)));
        QCOMPARE(*std::get<CountOptions>(parsed).contextWord, std::string("don't"));
    }
};

QTEST_GUILESS_MAIN(TestCountOptions)
#include "test_count_options.moc"
