// Counting phrases under the word-form choices: phrases of joined words, phrases that run on
// across a number left out, letter case matched, the filter on the phrases' edges, and the same
// count however the rows are fed.
#include <QTest>

#include "analysis/phrases/count_entries.h"
#include "analysis/phrases/editor_phrases.h"
#include "analysis/phrases/phrase_count.h"
#include "analysis/phrases/sliced_count.h"
#include "platform/collation.h"
#include "platform/operation_progress.h"

using namespace lexiquant;

using Rows = std::vector<ResultRow>;
using Marks = std::vector<bool>;
// Values in QTest columns travel as metatypes, so a type needs this declaration before the first
// addColumn or QFETCH that uses it.
Q_DECLARE_METATYPE(Rows)
Q_DECLARE_METATYPE(Marks)
Q_DECLARE_METATYPE(FilterList)
Q_DECLARE_METATYPE(WordForms)

namespace {

/// Choices by letter: j keeps apostrophes and hyphens, n leaves out numbers, c matches case,
/// e filters phrases at their edges.
WordForms Choices(const char* letters) {
    // Each letter can only switch a choice on, never off, so order and repeats do not matter.
    // Other letters are ignored, and an empty string leaves the defaults.
    WordForms forms;
    for (const char* c = letters; *c; ++c) {
        forms.keepApostrophesHyphens |= *c == 'j';
        forms.leaveOutNumbers |= *c == 'n';
        forms.matchCase |= *c == 'c';
        forms.filterPhraseEdges |= *c == 'e';
    }
    return forms;
}

/// A row with its count; the percentages are left to the count.
struct Counted {
    // The count is text because the result rows carry theirs as text, and the two are compared
    // directly.
    std::string text;
    std::string count;
};

std::vector<TextRow> RowsOf(const QByteArray& text) {
    return TextToRows(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
}

} // namespace

// Stands outside the unnamed namespace because the macro specialises a Qt template, and after
// Counted because it needs the finished type.
Q_DECLARE_METATYPE(std::vector<Counted>)

class TestFormPhrases : public QObject {
    Q_OBJECT
    WordCollator root{""};

    // Order matters as well as content: rows come sorted by text and not by count. The size is
    // checked first, and a failing QCOMPARE leaves this helper, so the loop cannot run past the
    // shorter list. The calling test itself goes on.
    void compareRows(const CountResult& result, const std::vector<Counted>& expected) {
        QCOMPARE(result.rows.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            QCOMPARE(result.rows[i].word, expected[i].text);
            QCOMPARE(result.rows[i].count, expected[i].count);
        }
    }

private slots:
    // The total counts every phrase of the given length in the text, including those that the
    // filter hides, so it can be larger than the sum of the rows.
    void phrases_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("length");
        QTest::addColumn<WordForms>("forms");
        QTest::addColumn<FilterList>("filter");
        QTest::addColumn<std::vector<Counted>>("rows");
        QTest::addColumn<qint64>("total");
        QTest::newRow("a phrase runs on across a number left out")
            << QByteArray("in 2024 we") << 2 << Choices("n") << FilterList{}
            << std::vector<Counted>{{"in we", "1"}} << qint64(1);
        QTest::newRow("as written the number is a word")
            << QByteArray("in 2024 we") << 2 << Choices("") << FilterList{}
            << std::vector<Counted>{{"2024 we", "1"}, {"in 2024", "1"}} << qint64(2);
        // Only the number goes, not the full stop after it. That leaves in alone before the break,
        // too short for a pair, and we go after it.
        QTest::newRow("a break beside a number left out still breaks")
            << QByteArray("in 2024. we go") << 2 << Choices("n") << FilterList{}
            << std::vector<Counted>{{"we go", "1"}} << qint64(1);
        QTest::newRow("numbers of other scripts, three words")
            << QByteArray("a \xd9\xa3 b \xef\xbc\x91 c") << 3 << Choices("n") << FilterList{}
            << std::vector<Counted>{{"a b c", "1"}} << qint64(1);
        // The semicolon breaks the phrase, so there is no third pair made of stop and don't.
        QTest::newRow("joined words, both apostrophes one phrase")
            << QByteArray("don't stop; Don\xe2\x80\x99t stop") << 2 << Choices("j") << FilterList{}
            << std::vector<Counted>{{"don't stop", "2"}} << qint64(2);
        QTest::newRow("match case")
            << QByteArray("The cat. the cat. The cat") << 2 << Choices("c") << FilterList{}
            << std::vector<Counted>{{"the cat", "1"}, {"The cat", "2"}} << qint64(3);
        // The filter leaves no row, yet the total stays 1, since the phrase is still in the text.
        QTest::newRow("a stop word inside hides the phrase by default")
            << QByteArray("state of the art") << 4 << Choices("") << FilterList{"of", "the"}
            << std::vector<Counted>{} << qint64(1);
        // The edges are state and art, and neither is in the filter. The words of and the stand
        // inside, where this choice does not look.
        QTest::newRow("a stop word inside stays at the edges")
            << QByteArray("state of the art") << 4 << Choices("e") << FilterList{"of", "the"}
            << std::vector<Counted>{{"state of the art", "1"}} << qint64(1);
        QTest::newRow("the same with a word-form choice")
            << QByteArray("state of the art") << 4 << Choices("je") << FilterList{"of", "the"}
            << std::vector<Counted>{{"state of the art", "1"}} << qint64(1);
        // Of the two phrases, the art of begins with a filtered word and goes, whatever the case
        // of the entry. The other keeps its row, and both stay in the total.
        QTest::newRow("a stop word first hides it at the edges")
            << QByteArray("the art of war") << 3 << Choices("e") << FilterList{"THE"}
            << std::vector<Counted>{{"art of war", "1"}} << qint64(2);
        QTest::newRow("a stop word last hides it at the edges")
            << QByteArray("the art of war") << 3 << Choices("jne") << FilterList{"war"}
            << std::vector<Counted>{{"the art of", "1"}} << qint64(2);
        // An entry of several words is held against the whole phrase, ignoring case, and this
        // works with the edges choice on too.
        QTest::newRow("the whole phrase as an entry, edges or not")
            << QByteArray("state of the art. state of the art") << 4 << Choices("e")
            << FilterList{"State of the Art"} << std::vector<Counted>{} << qint64(2);
        // The joined word counts as one, so the text is a single pair. The entry is written with
        // another hyphen and in capitals and still has to match.
        QTest::newRow("the whole phrase as an entry, with a choice")
            << QByteArray("well-known art") << 2 << Choices("je")
            << FilterList{"well\xe2\x80\x90known ART"} << std::vector<Counted>{} << qint64(1);
        // Without the edges choice an entry hides a phrase wherever it stands: last in so
        // well-known, first in well-known art.
        QTest::newRow("an entry of a joined word hides the phrases it is in")
            << QByteArray("so well-known art") << 2 << Choices("j") << FilterList{"well-known"}
            << std::vector<Counted>{} << qint64(2);
    }
    void phrases() {
        QFETCH(QByteArray, text);
        QFETCH(int, length);
        QFETCH(WordForms, forms);
        QFETCH(FilterList, filter);
        QFETCH(std::vector<Counted>, rows);
        QFETCH(qint64, total);
        const CountResult result = CountPhrases(RowsOf(text), length, filter, root, ".", forms);
        compareRows(result, rows);
        QCOMPARE(result.totals.totalWords, total);
        // Written forms come one for each visible row, and only when some word-form choice is on.
        // Otherwise the list stays empty.
        QCOMPARE(result.writtenForms.size(), forms.anyFormChoice() ? rows.size() : 0);
    }

    // A row that carries on the line above: the phrase runs on across the wrap and the number
    // left out at its end.
    void acrossAWrapAndANumber() {
        // The first row leaves in, and the second carries on from it and leaves we, which makes
        // the pair. The third row is not marked as carrying on, so we go is not counted.
        PhraseCounter counter(2, Choices("n"));
        counter.addRow("in 2024", false);
        counter.addRow("99 we", true);
        counter.addRow("go", false);
        const CountResult result = counter.finish({}, root, ".");
        compareRows(result, {{"in we", "1"}});
    }

    // Rows one by one, the text for counting with its marks, slices of it, and counts merged
    // from its halves: the same rows and totals.
    void sameHoweverFed_data() {
        QTest::addColumn<WordForms>("forms");
        QTest::addColumn<int>("length");
        QTest::addColumn<FilterList>("filter");
        QTest::newRow("joined, pairs") << Choices("j") << 2 << FilterList{};
        QTest::newRow("numbers left out, threes, filtered at the edges")
            << Choices("ne") << 3 << FilterList{"the", "don't"};
        QTest::newRow("all, case matched, fives") << Choices("jnc") << 5 << FilterList{"a"};
    }
    void sameHoweverFed() {
        QFETCH(WordForms, forms);
        QFETCH(int, length);
        QFETCH(FilterList, filter);
        // Mixes two spellings of one word, both letter cases, numbers, and apostrophes and hyphens
        // inside, before and after words, so that each choice has something to act on.
        static const char* const kWords[] = {"don't", "Don\xe2\x80\x99t",
                                             "the",   "The",
                                             "a-b",   "a",
                                             "b",     "2024",
                                             "7",     "x",
                                             "rock-", "'tis",
                                             "l'art", "y"};
        // Three of the seven gaps are plain spaces, so that runs of words long enough for the
        // longest phrases still occur.
        static const char* const kGaps[] = {" ", " ", " ", ", ", ". ", " - ", "'"};
        std::string text;
        Marks marks;
        // The fixed seed gives the same text on every run, so a failure can be repeated.
        unsigned state = 99;
        // The comma steps the state first and then returns its upper bits, a number from 0 to
        // 32767. Unsigned overflow wraps by definition, and the low bits are avoided because they
        // repeat quickly in such a generator.
        auto next = [&] { return state = state * 1103515245u + 12345u, (state >> 16) & 0x7FFF; };
        for (int row = 0; row < 300; ++row) {
            // The number of words is drawn once per row, from 0 to 8, so empty rows occur too.
            for (unsigned w = 0, words = next() % 9; w < words; ++w) {
                if (w)
                    text += kGaps[next() % std::size(kGaps)];
                text += kWords[next() % std::size(kWords)];
            }
            // Every row ends this way, the last included. The splitting loops below rely on it:
            // while start is inside the text, find always meets a line end.
            text += "\r\n";
            marks.push_back(next() % 3 == 0);
        }
        const CountResult whole = CountPhrasesOfRows(text, marks, length, filter, root, ".", forms);
        // Guards against an empty comparison: with hardly any rows the checks below would pass
        // without showing much.
        QVERIFY(whole.rows.size() > 5);

        OperationProgress progress;
        const CountResult sliced =
            CountPhrasesOfRowsInSlices(text, marks, length, filter, root, ".", progress, 50, forms);
        QCOMPARE(sliced.rows, whole.rows);
        QCOMPARE(sliced.totals, whole.totals);
        QCOMPARE(sliced.statistics, whole.statistics);
        QCOMPARE(sliced.writtenForms, whole.writtenForms);

        // The rows fed to two counters, one after the other, then merged in their order.
        PhraseCounter first(length, forms), second(length, forms), merged(length, forms);
        std::size_t start = 0;
        for (std::size_t row = 0; start < text.size(); ++row) {
            const std::size_t end = text.find("\r\n", start);
            // With 300 rows the first 150 go to one counter and the rest to the other. The index
            // also picks the row's mark, so rows and marks have to be stepped together.
            PhraseCounter& into = row < marks.size() / 2 ? first : second;
            into.addRow(std::string_view(text).substr(start, end - start), marks[row]);
            start = end + 2;
        }
        for (const PhraseCounter* part : {&first, &second}) {
            const CountEntries entries(*part);
            entries.addTo(merged, 0, entries.size());
            merged.markText();
        }
        // The halves break where they meet, and a count of the whole need not: compare with the
        // whole count of the halves' rows apart.
        PhraseCounter apart(length, forms);
        start = 0;
        for (std::size_t row = 0; start < text.size(); ++row) {
            const std::size_t end = text.find("\r\n", start);
            // The second counter never saw the first one's rows, so even a row marked as carrying
            // on starts afresh there. Breaking before row 150 gives this counter the same
            // boundary.
            if (row == marks.size() / 2)
                apart.breakPhrases();
            apart.addRow(std::string_view(text).substr(start, end - start), marks[row]);
            start = end + 2;
        }
        // The filter is given only here, so the parts were merged unfiltered and the hidden
        // phrases are still there for the totals.
        const CountResult fromParts = merged.finish(filter, root, ".");
        const CountResult expected = apart.finish(filter, root, ".");
        QCOMPARE(fromParts.rows, expected.rows);
        QCOMPARE(fromParts.totals, expected.totals);
        QCOMPARE(fromParts.writtenForms, expected.writtenForms);
    }
};

QTEST_GUILESS_MAIN(TestFormPhrases)
#include "test_form_phrases.moc"
