// Words in context under the word-form choices: the search cuts words as counting does (joined
// words, numbers left out, so that a phrase runs on across one), matches every form of the
// target's word, respects letter case when it is matched, and finds exactly what a row counts.
#include <QTest>

#include "analysis/context/listed_occurrences.h"
#include "analysis/context/occurrences.h"
#include "analysis/phrases/phrase_count.h"
#include "analysis/text/text_store.h"
#include "analysis/words/word_count.h"
#include "platform/collation.h"
#include "platform/operation_progress.h"

using namespace lexiquant;

using Strings = std::vector<std::string>;
// Qt keeps test columns as variants, so the types used in addColumn and QFETCH have to be declared
// here, at global scope and ahead of the test class.
Q_DECLARE_METATYPE(Strings)
Q_DECLARE_METATYPE(WordForms)

namespace {

/// Choices by letter: j keeps apostrophes and hyphens, n leaves out numbers, c matches case.
WordForms Choices(const char* letters) {
    WordForms forms;
    for (const char* c = letters; *c; ++c) {
        // Each letter can only switch a choice on, so order and repeats make no difference and
        // other letters are passed over: "jn" sets the first two and leaves matchCase as it was.
        forms.keepApostrophesHyphens |= *c == 'j';
        forms.leaveOutNumbers |= *c == 'n';
        forms.matchCase |= *c == 'c';
    }
    return forms;
}

std::vector<TextRow> Rows(const QByteArray& text) {
    return TextToRows(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
}

// Keeps the order of the occurrences, so comparing the result checks their sequence as well as
// their texts.
Strings Matches(const std::vector<Occurrence>& found) {
    Strings matches;
    for (const Occurrence& occurrence : found)
        matches.push_back(occurrence.match);
    return matches;
}

} // namespace

// One collator serves counting, searching and ordering alike, so a difference between their
// results cannot come from different comparison rules.
class TestFormContext : public QObject {
    Q_OBJECT
    WordCollator root{""};

private slots:
    // The column names and types must agree with the QFETCH lines of matches(). The matches are
    // listed in text order and spelled as in the text, not as in the target.
    void matches_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<Strings>("target");
        QTest::addColumn<WordForms>("forms");
        QTest::addColumn<Strings>("matches");
        QTest::newRow("both apostrophes, any case")
            << QByteArray("don't dont don\xe2\x80\x99t DON'T don t") << Strings{"don't"}
            << Choices("j") << Strings{"don't", "don\xe2\x80\x99t", "DON'T"};
        // Without j the target is two words, and the match runs from the start of the first to the
        // end of the second, so the apostrophe between them comes back with it.
        QTest::newRow("as written the apostrophe parts the words")
            << QByteArray("don't don t") << Strings{"don", "t"} << Choices("")
            << Strings{"don't", "don t"};
        QTest::newRow("a part of a joined word is no word")
            << QByteArray("don't don t") << Strings{"don"} << Choices("j") << Strings{"don"};
        // With 2024 skipped, "in" and "we" are neighbours, yet the match still holds the number.
        // The last "in" is followed by an Arabic-Indic digit, also left out, and then by x, so it
        // gives no match.
        QTest::newRow("a phrase across a number left out")
            << QByteArray("in 2024 we; in we, in \xd9\xa3 x") << Strings{"in", "we"} << Choices("n")
            << Strings{"in 2024 we", "in we"};
        QTest::newRow("a number left out is not found")
            << QByteArray("in 2024 we") << Strings{"2024"} << Choices("n") << Strings{};
        QTest::newRow("a break beside a number left out still breaks")
            << QByteArray("in 2024. we") << Strings{"in", "we"} << Choices("n") << Strings{};
        QTest::newRow("match case") << QByteArray("Apple apple APPLE Apple") << Strings{"Apple"}
                                    << Choices("c") << Strings{"Apple", "Apple"};
        // Matching case does not tell hyphens apart: the target's plain hyphen finds U+2010. The
        // first phrase fails on its W and the third on its A.
        QTest::newRow("joined phrase, case matched")
            << QByteArray("Well-known art, well\xe2\x80\x90known art, well-known Art")
            << Strings{"well-known", "art"} << Choices("jc")
            << Strings{"well\xe2\x80\x90known art"};
        // Ten times eleven bytes without a line break make one long line; a phrase must be found
        // even where the line is wrapped between or inside its words.
        QTest::newRow("a phrase of joined words across wrapped rows")
            << QByteArray(QByteArray("don't stop ").repeated(10)) << Strings{"don't", "stop"}
            << Choices("jn") << Strings(10, "don't stop");
    }
    void matches() {
        QFETCH(QByteArray, text);
        QFETCH(Strings, target);
        QFETCH(WordForms, forms);
        QFETCH(Strings, matches);
        const std::vector<TextRow> rows = Rows(text);
        const std::vector<Occurrence> found = FindOccurrences(rows, target, root, 40, forms);
        QCOMPARE(Matches(found), matches);
        // The editor's store, chunk by chunk, finds the same.
        for (std::size_t chunkSize : {std::size_t{1}, std::size_t{64} << 10}) {
            TextStore store(chunkSize);
            // The continuation flag has to go along with the text, since it tells a wrapped line
            // from a new one.
            for (const TextRow& row : rows)
                store.appendRow(row.text, row.continuation);
            OperationProgress progress;
            const ListedOccurrences listed =
                FindListedOccurrences(store.snapshot(), target, root, progress, 0, 40, forms);
            // The sizes are compared first because the loop runs over found alone: extra listed
            // entries would go unnoticed, and missing ones would be asked for.
            QCOMPARE(listed.size(), found.size());
            for (std::size_t i = 0; i < found.size(); ++i)
                QCOMPARE(listed.at(i), found[i]);
        }
    }

    // For every row of a count under the choices, the occurrences of its text number exactly
    // its count.
    void occurrencesEqualCounts_data() {
        QTest::addColumn<int>("length");
        QTest::addColumn<WordForms>("forms");
        QTest::newRow("words, joined") << 1 << Choices("j");
        QTest::newRow("words, all choices") << 1 << Choices("jnc");
        QTest::newRow("pairs, numbers left out") << 2 << Choices("n");
        QTest::newRow("threes, all choices") << 3 << Choices("jnc");
    }
    void occurrencesEqualCounts() {
        QFETCH(int, length);
        QFETCH(WordForms, forms);
        // The block ends in a space, so phrases also run from one repeat into the next. In the
        // last line, pairs without numbers give "in we" three times: across the 12, as written,
        // and as "In we".
        const QByteArray text =
            QByteArray("Don't stop 2024 the well-known ART; don\xe2\x80\x99t STOP the 7 "
                       "well\xe2\x80\x90known art. 'tis rock- a--b rock''n \xd9\xa3 don't stop ")
                .repeated(5) +
            "\nin 12 we in we. In we";
        const std::vector<TextRow> rows = Rows(text);
        const CountResult count = length == 1
                                      ? CountWords(TextForCounting(rows), {}, root, ".", forms)
                                      : CountPhrases(rows, length, {}, root, ".", forms);
        // Guards the loop below, which would pass without checking anything if the count came back
        // empty.
        QVERIFY(count.rows.size() > 3);
        for (const ResultRow& row : count.rows) {
            // The row's text must be cut under the same choices as the count: "don't" is one word
            // with j but two without, and the search would then look for a phrase.
            const Strings target = WordsOf(row.word, forms);
            QCOMPARE(target.size(), std::size_t(length));
            const std::vector<Occurrence> found = FindOccurrences(rows, target, root, 40, forms);
            QCOMPARE(std::to_string(found.size()), row.count);
        }
    }

    // The nearest words, which order the occurrences, are cut as counting cuts them.
    void nearestWords() {
        // In the first line the 12 is left out and no word follows, so the right neighbour is
        // empty; the next line's "b's" is not taken in its place.
        const std::vector<TextRow> rows = Rows("x don't cat 12\nb's cat it's\ncat a-b");
        const WordForms forms = Choices("jn");
        const std::vector<Occurrence> found = FindOccurrences(rows, {"cat"}, root, 40, forms);
        QCOMPARE(found.size(), std::size_t(3));
        QCOMPARE(NearestWordLeft(found[0], forms), std::string_view("don't"));
        QCOMPARE(NearestWordRight(found[0], forms), std::string_view(""));
        QCOMPARE(NearestWordRight(found[1], forms), std::string_view("it's"));
        QCOMPARE(NearestWordRight(found[2], forms), std::string_view("a-b"));
        // Without the choices the word is cut at its apostrophe, leaving only "t" next to the
        // match.
        QCOMPARE(NearestWordLeft(found[0]), std::string_view("t"));
        // By the left word: none (the third), b's, don't.
        QCOMPARE(OrderByNearestWord(found, true, root, forms), (std::vector<std::size_t>{2, 1, 0}));
    }

    void wordsOfATarget() {
        QCOMPARE(WordsOf("don't 2024 stop", Choices("jn")), (Strings{"don't", "stop"}));
        QCOMPARE(WordsOf("don't 2024 stop"), (Strings{"don", "t", "2024", "stop"}));
    }
};

// Runs the tests under a core application, without a display. The moc include below is needed
// because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestFormContext)
#include "test_form_context.moc"
