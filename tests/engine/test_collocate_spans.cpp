// The spans around a node's occurrences: their left and right words at the text's start and end,
// at line ends with and without stopping there, across files, for overlapping occurrences and
// phrases, under the word-form choices and the filter list; the same from the counter's files
// and from the Context window's listing, whose occurrences holding a collocate are found too.
#include <QTest>

#include <algorithm>

#include "analysis/collocates/count_rows.h"
#include "analysis/forms/lemma_list.h"
#include "analysis/words/word_count.h"
#include "tests/engine/collocate_fixture.h"
#include "tests/engine/mixed_text.h"

using namespace lexiquant;
using lexiquant::test::CounterTally;
using lexiquant::test::Described;
using lexiquant::test::Span;
using lexiquant::test::WindowSpans;

Q_DECLARE_METATYPE(lexiquant::CollocateSpan)
Q_DECLARE_METATYPE(lexiquant::WordForms)

namespace {

std::vector<std::string> Files(const QStringList& texts) {
    std::vector<std::string> files;
    for (const QString& text : texts)
        files.push_back(text.toStdString());
    return files;
}

/// Choices by letter: j keeps apostrophes and hyphens, n leaves out numbers, c matches case,
/// s stems in English, l groups by a lemma list of "go -> went, gone".
WordForms Choices(const char* letters) {
    WordForms forms;
    for (const char* c = letters; *c; ++c) {
        forms.keepApostrophesHyphens |= *c == 'j';
        forms.leaveOutNumbers |= *c == 'n';
        forms.matchCase |= *c == 'c';
        if (*c == 's')
            forms.stemLanguage = "english";
        if (*c == 'l')
            forms.lemmas = std::make_shared<const LemmaList>(
                LemmaList::Parse("go -> went, gone\n", "lemmas.txt"));
    }
    return forms;
}

} // namespace

class TestCollocateSpans : public QObject {
    Q_OBJECT
    WordCollator root{""};

private slots:
    void spans_data() {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("node");
        QTest::addColumn<CollocateSpan>("span");
        QTest::addColumn<QString>("tally");
        QTest::newRow("the text's start and end cut the spans")
            << QStringList{"x y n z"} << "n" << Span(5, 5)
            << "N 4, node 1: x 1/0 f1; y 1/0 f1; z 0/1 f1;";
        QTest::newRow("the node's other occurrences count, not itself")
            << QStringList{"a b a"} << "a" << Span(2, 2) << "N 3, node 2: a 1/1 f2; b 1/1 f1;";
        QTest::newRow("overlapping spans count a word once for each occurrence")
            << QStringList{"a x a"} << "a" << Span(2, 2) << "N 3, node 2: a 1/1 f2; x 1/1 f1;";
        // At 0..3: the left sides hold 0 + 1 + 2 + 2 words, the right 2 + 2 + 1 + 0.
        QTest::newRow("a node that is every word")
            << QStringList{"a a a a"} << "a" << Span(2, 2) << "N 4, node 4: a 5/5 f4;";
        QTest::newRow("line ends crossed")
            << QStringList{"w x y\nn z\nv"} << "n" << Span(2, 2)
            << "N 6, node 1: v 0/1 f1; x 1/0 f1; y 1/0 f1; z 0/1 f1;";
        QTest::newRow("line ends stop the span when asked")
            << QStringList{"w x y\nn z\nv"} << "n" << Span(2, 2, true) << "N 6, node 1: z 0/1 f1;";
        QTest::newRow("CR LF, a lone CR and blank lines are line ends")
            << QStringList{"x\r\n\r\nn y\rz\n"} << "n" << Span(5, 5, true)
            << "N 4, node 1: y 0/1 f1;";
        // 76 x's, " a " and then "b n c": the line is wrapped after "a ".
        QTest::newRow("a wrapped line is one line")
            << QStringList{QString(76, 'x') + " a b n c"} << "n" << Span(5, 5, true)
            << "N 5, node 1: a 1/0 f1; b 1/0 f1; c 0/1 f1; " + QString(76, 'x') + " 1/0 f1;";
        QTest::newRow("a span never crosses into another file")
            << QStringList{"x y", "n z", "w"} << "n" << Span(5, 5) << "N 5, node 1: z 0/1 f1;";
        QTest::newRow("one side only")
            << QStringList{"x n y"} << "n" << Span(1, 0) << "N 3, node 1: x 1/0 f1;";
        QTest::newRow("no span") << QStringList{"x n y"} << "n" << Span(0, 0) << "N 3, node 1:";
        QTest::newRow("a phrase's span starts at its first and last word")
            << QStringList{"in new york city new york"} << "new york" << Span(1, 1)
            << "N 6, node 2: city 1/1 f1; in 1/0 f1;";
        QTest::newRow("a phrase across a sentence end or a line end is none")
            << QStringList{"new. york new\nyork new york x"} << "new york" << Span(1, 1)
            << "N 7, node 1: x 0/1 f1; york 1/0 f3;";
        QTest::newRow("overlapping phrases")
            << QStringList{"a a a"} << "a a" << Span(1, 1) << "N 3, node 2: a 1/1 f3;";
        QTest::newRow("a phrase's own words are not in its span")
            << QStringList{"a b c"} << "a b c" << Span(5, 5) << "N 3, node 1:";
        QTest::newRow("a phrase never runs from one file into the next")
            << QStringList{"x new", "york new york"} << "new york" << Span(5, 5)
            << "N 5, node 1: york 1/0 f2;";
    }
    void spans() {
        QFETCH(QStringList, files);
        QFETCH(QString, node);
        QFETCH(CollocateSpan, span);
        QFETCH(QString, tally);
        const CollocateTally counted = CounterTally(Files(files), node.toStdString(), span, root);
        QCOMPARE(Described(counted), tally);
        // The Context window's text is one text: its tally is the counter's of one file.
        if (files.size() == 1)
            QCOMPARE(WindowSpans(files[0].toStdString(), node.toStdString(), root).tally(span),
                     counted);
    }

    void wordForms_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("node");
        QTest::addColumn<WordForms>("forms");
        QTest::addColumn<QStringList>("filter");
        QTest::addColumn<QString>("tally");
        QTest::newRow("numbers as words")
            << "x 2024 n 7 y"
            << "n" << Choices("") << QStringList{} << "N 5, node 1: 2024 1/0 f1; 7 0/1 f1;";
        QTest::newRow("numbers left out of the word stream")
            << "x 2024 n 7 y"
            << "n" << Choices("n") << QStringList{} << "N 3, node 1: x 1/0 f1; y 0/1 f1;";
        QTest::newRow("apostrophes and hyphens parting words")
            << "don't n well-known"
            << "n" << Choices("") << QStringList{} << "N 5, node 1: t 1/0 f1; well 0/1 f1;";
        QTest::newRow("apostrophes and hyphens kept")
            << "don't n well-known"
            << "n" << Choices("j") << QStringList{}
            << "N 3, node 1: don't 1/0 f1; well-known 0/1 f1;";
        QTest::newRow("letter case ignored")
            << "N a n b"
            << "n" << Choices("") << QStringList{} << "N 4, node 2: a 1/1 f1; b 0/1 f1;";
        QTest::newRow("letter case matched")
            << "N a n b"
            << "n" << Choices("c") << QStringList{} << "N 4, node 1: a 1/0 f1; b 0/1 f1;";
        // The node's group holds runs, running and run; the collocate's group shows its most
        // frequent written form, the first met among equals.
        QTest::newRow("stems group the node")
            << "runs fast running fast run"
            << "run" << Choices("s") << QStringList{} << "N 5, node 3: fast 2/2 f2;";
        QTest::newRow("stems group a collocate")
            << "n runs n running"
            << "n" << Choices("s") << QStringList{} << "N 4, node 2: runs 1/2 f2;";
        QTest::newRow("a lemma list groups under the headword")
            << "n went n gone go"
            << "n" << Choices("l") << QStringList{} << "N 5, node 2: go 1/2 f3;";
        // The filter list leaves a word out of the collocates, not out of the spans.
        QTest::newRow("a filtered word keeps its place")
            << "the big cat sat"
            << "cat" << Choices("") << QStringList{"big"} << "N 4, node 1: sat 0/1 f1;";
        QTest::newRow("the node's row filtered")
            << "cat x cat"
            << "cat" << Choices("") << QStringList{"CAT"} << "N 3, node 2: x 1/1 f1;";
        QTest::newRow("a group filtered by one of its written forms")
            << "n runs n running x n"
            << "n" << Choices("s") << QStringList{"running"} << "N 6, node 3: x 1/0 f1;";
    }
    void wordForms() {
        QFETCH(QString, text);
        QFETCH(QString, node);
        QFETCH(WordForms, forms);
        QFETCH(QStringList, filter);
        QFETCH(QString, tally);
        FilterList entries;
        for (const QString& entry : filter)
            entries.push_back(entry.toStdString());
        const CollocateTally counted = CounterTally({text.toStdString()}, node.toStdString(),
                                                    Span(1, 1), root, forms, entries);
        QCOMPARE(Described(counted), tally);
        QCOMPARE(WindowSpans(text.toStdString(), node.toStdString(), root, forms, entries)
                     .tally(Span(1, 1)),
                 counted);
    }

    // A text with every turn (all three line ends, wrapped lines, tabs, sentence ends, words of
    // many spellings): the counter finds the occurrences the Context window lists, and both
    // tally the same spans.
    void mixedText_data() {
        QTest::addColumn<QString>("node");
        QTest::addColumn<WordForms>("forms");
        QTest::addColumn<CollocateSpan>("span");
        QTest::newRow("a word") << "the" << Choices("") << Span(5, 5);
        QTest::newRow("a word, stopping at line ends")
            << "the" << Choices("") << Span(10, 10, true);
        QTest::newRow("a word of matched case") << "The" << Choices("c") << Span(3, 1, true);
        QTest::newRow("a phrase") << "cat sat" << Choices("") << Span(5, 5);
        QTest::newRow("a phrase, stopping at line ends")
            << "the cat" << Choices("j") << Span(2, 7, true);
        QTest::newRow("a long phrase") << "the the" << Choices("") << Span(10, 10);
    }
    void mixedText() {
        QFETCH(QString, node);
        QFETCH(WordForms, forms);
        QFETCH(CollocateSpan, span);
        const QByteArray bytes = lexiquant::test::MixedText(200000);
        const std::string text(bytes.constData(), std::size_t(bytes.size()));
        const std::vector<std::string> words = WordsOf(node.toStdString(), forms);
        const CollocateTally counted = CounterTally({text}, node.toStdString(), span, root, forms);
        const std::vector<TextRow> rows = TextToRows(text);
        std::vector<bool> continuations;
        for (const TextRow& row : rows)
            continuations.push_back(row.continuation);
        const std::size_t occurrences =
            FindOccurrencesInRows(TextForCounting(rows), continuations, words, root,
                                  kDefaultContextWidth, forms)
                .size();
        QVERIFY(occurrences > 100);
        QCOMPARE(counted.nodeFrequency, std::int64_t(occurrences));
        QVERIFY(counted.collocates.size() > 5);
        QCOMPARE(WindowSpans(text, node.toStdString(), root, forms).tally(span), counted);
    }

    // The collocates are the count's rows: the same texts and counts in the same order as the
    // count shows them, the filter's rows marked.
    void countRows_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<WordForms>("forms");
        QTest::addColumn<QStringList>("filter");
        const QString text = "The cat's THE don’t don't Cat 12 run runs Running went go b a";
        for (const char* letters : {"", "j", "n", "c", "s", "l", "jncsl"}) {
            QTest::newRow(letters) << text << Choices(letters) << QStringList{};
            QTest::newRow(qPrintable(QString(letters) + ", filtered"))
                << text << Choices(letters) << QStringList{"the", "running", "go", "don't"};
        }
    }
    void countRows() {
        QFETCH(QString, text);
        QFETCH(WordForms, forms);
        QFETCH(QStringList, filter);
        FilterList entries;
        for (const QString& entry : filter)
            entries.push_back(entry.toStdString());
        WordCounter counter(forms);
        counter.addText(text.toStdString());
        const CountResult result = counter.finish(entries, root, ".");
        const CountRows rows = CountRowsOf(counter, entries, root);
        QCOMPARE(std::int64_t(rows.size()), result.totals.uniqueWords);
        std::vector<ResultRow> shown;
        for (std::size_t row = 0; row < rows.size(); ++row)
            if (!rows.hidden[row])
                shown.push_back(
                    ResultRow{rows.texts[row], std::to_string(rows.counts[row]),
                              PercentageText(rows.counts[row], result.totals.totalWords, ".")});
        QCOMPARE(shown, result.rows);
        for (std::uint32_t form = 0; form < counter.distinctForms(); ++form)
            QVERIFY(rows.rowOfForm[form] < rows.size());
    }

    // Clicking a collocate lists the occurrences whose span, as chosen, holds it.
    void occurrencesHolding() {
        const NodeSpans spans = WindowSpans("x a y b a\nx z a", "a", root);
        QCOMPARE(spans.occurrences(), std::size_t(3));
        const CollocateTally tally = spans.tally(Span(1, 1));
        auto rowOf = [&](const char* word) {
            const auto found = std::find_if(tally.collocates.begin(), tally.collocates.end(),
                                            [&](const Collocate& c) { return c.word == word; });
            return found == tally.collocates.end() ? std::uint32_t(-1) : found->row;
        };
        using Found = std::vector<std::size_t>;
        QCOMPARE(spans.occurrencesHolding(rowOf("x"), Span(1, 1)), (Found{0, 1}));
        QCOMPARE(spans.occurrencesHolding(rowOf("x"), Span(0, 1)), (Found{1}));
        QCOMPARE(spans.occurrencesHolding(rowOf("x"), Span(1, 1, true)), (Found{0}));
        QCOMPARE(spans.occurrencesHolding(rowOf("z"), Span(1, 1)), (Found{2}));
        QCOMPARE(spans.occurrencesHolding(rowOf("b"), Span(0, 0)), Found{});
        // A span changed is tallied again from the spans kept: the counter's tally of it.
        QCOMPARE(spans.tally(Span(3, 0, true)),
                 CounterTally({"x a y b a\nx z a"}, "a", Span(3, 0, true), root));
    }

    void windowErrors() {
        OperationProgress progress;
        const ListedOccurrences listed =
            FindListedOccurrences(lexiquant::test::EditorText("a b a"), {"a"}, root, progress);
        // Listed for one word, read as a phrase of two: the last has no second word.
        QVERIFY_THROWS_EXCEPTION(Error, GatherNodeSpans(listed, 2, root, {}, {}, progress));
        QVERIFY_THROWS_EXCEPTION(Error, GatherNodeSpans(listed, 6, root, {}, {}, progress));
        QVERIFY_THROWS_EXCEPTION(
            Error, GatherNodeSpans(listed, 1, root, {}, {}, progress).tally(Span(11, 0)));
        progress.cancel();
        QVERIFY_THROWS_EXCEPTION(OperationCancelled,
                                 GatherNodeSpans(listed, 1, root, {}, {}, progress));
    }
};

QTEST_GUILESS_MAIN(TestCollocateSpans)
#include "test_collocate_spans.moc"
