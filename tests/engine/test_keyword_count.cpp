// The keywords of a target against a reference, counted: every word of both sides with its
// count in each (the target's texts together, the reference's together), as first met in the
// target, else in the reference, selected as SelectKeywords selects; the filter list, n of
// Bonferroni's correction, phrases, word forms, and sides without words.
#include <QTest>

#include <stdexcept>
#include <string>
#include <vector>

#include "analysis/compare/keyword_count.h"
#include "analysis/phrases/phrase_count.h"
#include "analysis/words/word_count.h"
#include "platform/collation.h"

using namespace lexiquant;

using Strings = std::vector<std::string>;
using Rows = std::vector<KeywordCounts>;
Q_DECLARE_METATYPE(KeywordOptions)
Q_DECLARE_METATYPE(Strings)
Q_DECLARE_METATYPE(Rows)

namespace {

WordCounter WordsOf(const std::string& text, const WordForms& forms = {}) {
    WordCounter counter(forms);
    counter.addText(text);
    return counter;
}

PhraseCounter PhrasesOf(const std::string& text, int length) {
    PhraseCounter counter(length);
    counter.addText(text, false);
    counter.breakPhrases();
    return counter;
}

KeywordOptions Options(Significance significance, bool bonferroni, std::int64_t minimum,
                       bool negative) {
    return KeywordOptions{significance, bonferroni, minimum, negative};
}

/// "word target reference" for every keyword, in order.
Strings Described(const std::vector<Keyword>& keywords) {
    Strings described;
    for (const Keyword& keyword : keywords)
        described.push_back(keyword.word + " " + std::to_string(keyword.targetCount) + " " +
                            std::to_string(keyword.referenceCount));
    return described;
}

} // namespace

class TestKeywordCount : public QObject {
    Q_OBJECT
    WordCollator collator{""};

    /// The texts repeated: "a b " x 3 gives "a b a b a b ".
    static std::string Times(const std::string& text, int times) {
        std::string repeated;
        for (int i = 0; i < times; ++i)
            repeated += text;
        return repeated;
    }

private slots:
    // The rows handed to SelectKeywords are every word of both sides with both counts, in word
    // order: the keywords are exactly SelectKeywords' on those rows and the sides' totals.
    void keywordsOfTheCountedRows_data() {
        QTest::addColumn<Strings>("target");
        QTest::addColumn<Strings>("reference");
        QTest::addColumn<Strings>("filter");
        QTest::addColumn<Rows>("rows");
        QTest::addColumn<KeywordOptions>("options");
        QTest::addColumn<Strings>("keywords");
        // Target 200 words: a 60, the 100, c 10, b 30; reference 300 words: the 150, b 120,
        // c 15, d 15. The target's two texts are one side, as are the reference's.
        const Strings target = {Times("a the ", 30) + Times("the b ", 20),
                                Times("c A ", 10) + Times("a ", 20) + Times("b ", 10) +
                                    Times("the ", 50)};
        const Strings reference = {Times("the b ", 100) + Times("c ", 15),
                                   Times("the ", 50) + Times("b ", 20) + Times("D ", 15)};
        const Rows rows = {
            {"a", 60, 0}, {"b", 30, 120}, {"c", 10, 15}, {"D", 0, 15}, {"the", 100, 150}};
        QTest::newRow("positive ones at p < 0.001")
            << target << reference << Strings{} << rows
            << Options(Significance::P001, false, 3, false) << Strings{"a 60 0"};
        QTest::newRow("negative ones too, at p < 0.05")
            << target << reference << Strings{} << rows
            << Options(Significance::P05, false, 3, true)
            << Strings{"a 60 0", "b 30 120", "D 0 15"};
        QTest::newRow("Bonferroni, a minimum count of 61")
            << target << reference << Strings{} << rows
            << Options(Significance::P05, true, 61, true) << Strings{"b 30 120"};
        // The filter hides rows: n is 3, the totals stay those of every word.
        QTest::newRow("a filter") << target << reference << Strings{"THE", "a"}
                                  << Rows{{"b", 30, 120}, {"c", 10, 15}, {"D", 0, 15}}
                                  << Options(Significance::P05, true, 3, true)
                                  << Strings{"b 30 120", "D 0 15"};
    }
    void keywordsOfTheCountedRows() {
        QFETCH(Strings, target);
        QFETCH(Strings, reference);
        QFETCH(Strings, filter);
        QFETCH(Rows, rows);
        QFETCH(KeywordOptions, options);
        QFETCH(Strings, keywords);
        KeywordCounter counter;
        // The sides in any order: the reference's texts come between the target's here.
        counter.addTarget(WordsOf(target[0]));
        counter.addReference(WordsOf(reference[0]));
        counter.addReference(WordsOf(reference[1]));
        counter.addTarget(WordsOf(target[1]));
        const KeywordTable table = counter.finish(filter, collator, options, ".");

        const KeywordTotals totals{200, 300};
        QCOMPARE(table.totals, totals);
        QCOMPARE(table.words, std::int64_t(rows.size()));
        const KeywordSelection expected = SelectKeywords(rows, totals, options, ".");
        QCOMPARE(table.selection.criticalValue, expected.criticalValue);
        QCOMPARE(table.selection.keywords, expected.keywords);
        QCOMPARE(Described(table.selection.keywords), keywords);
    }

    // A word shows as first met in the target, however often the reference writes it
    // otherwise and whichever side was added first; a word of the reference alone as there.
    void wordAsFirstMetInTheTarget() {
        KeywordCounter counter;
        counter.addReference(WordsOf(Times("CAT Dog ", 50) + Times("x ", 100)));
        counter.addTarget(WordsOf(Times("cat Cat ", 20) + "dog"));
        const KeywordTable table =
            counter.finish({}, collator, Options(Significance::P05, false, 1, true), ".");
        QCOMPARE(Described(table.selection.keywords),
                 (Strings{"cat 40 50", "x 0 100", "dog 1 50"}));
        counter.addTarget(WordsOf("DOG"));
        const KeywordTable more =
            counter.finish({}, collator, Options(Significance::P05, false, 1, true), ".");
        QCOMPARE(more.totals, (KeywordTotals{42, 200}));
        QCOMPARE(more.words, std::int64_t{3});
    }

    // Phrases are compared as words are. Under stems a group shows its most frequent written
    // form of both sides, the first met among equals.
    void phrasesAndWordForms() {
        KeywordCounter phrases(2);
        phrases.addTarget(PhrasesOf(Times("new york. ", 20) + "old town", 2));
        phrases.addReference(PhrasesOf(Times("old town. ", 40) + "New York", 2));
        const KeywordTable table =
            phrases.finish({}, collator, Options(Significance::P05, false, 3, true), ".");
        QCOMPARE(table.phraseLength, 2);
        QCOMPARE(table.totals, (KeywordTotals{21, 41}));
        QCOMPARE(Described(table.selection.keywords), (Strings{"new york 20 1", "old town 1 40"}));

        WordForms stems;
        stems.stemLanguage = "english";
        KeywordCounter groups(1, stems);
        groups.addTarget(WordsOf(Times("runs running ", 10) + "walk", stems));
        groups.addReference(WordsOf(Times("walked walks ", 20) + "run", stems));
        const KeywordTable grouped =
            groups.finish({}, collator, Options(Significance::P05, false, 3, true), ".");
        QCOMPARE(Described(grouped.selection.keywords), (Strings{"runs 20 1", "walked 1 40"}));
    }

    void sidesWithoutWords() {
        const KeywordOptions options;
        KeywordCounter nothing;
        QVERIFY_THROWS_EXCEPTION(NoTextError, nothing.finish({}, collator, options, "."));
        KeywordCounter blank;
        blank.addTarget(WordsOf(" \n "));
        blank.addReference(WordsOf("a"));
        QVERIFY_THROWS_EXCEPTION(NoTextError, blank.finish({}, collator, options, "."));
        KeywordCounter punctuation;
        punctuation.addTarget(WordsOf("!!!"));
        punctuation.addReference(WordsOf("a"));
        QVERIFY_THROWS_EXCEPTION(NoWordsError, punctuation.finish({}, collator, options, "."));
        KeywordCounter noReference;
        noReference.addTarget(WordsOf("a"));
        QVERIFY_THROWS_EXCEPTION(NoWordsError, noReference.finish({}, collator, options, "."));
        noReference.addReference(WordsOf(""));
        QVERIFY_THROWS_EXCEPTION(NoWordsError, noReference.finish({}, collator, options, "."));
    }

    void countsOfAnotherKind() {
        KeywordCounter words;
        WordForms matchCase;
        matchCase.matchCase = true;
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, words.addTarget(WordsOf("a", matchCase)));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, words.addReference(PhrasesOf("a b", 2)));
        KeywordCounter phrases(3);
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, phrases.addTarget(PhrasesOf("a b", 2)));
        QVERIFY_THROWS_EXCEPTION(Error, KeywordCounter(0));
    }
};

QTEST_GUILESS_MAIN(TestKeywordCount)
#include "test_keyword_count.moc"
