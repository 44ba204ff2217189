// Texts counted side by side: the rows are those of the texts counted together, each row's
// count in a text is what counting that text alone gives its words, under every word-form
// choice, for words and phrases, a filter hiding rows only, texts added or fed in place; DP on
// a case worked by hand; a text added in parts; the errors.
#include <QTest>

#include <map>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "analysis/compare/by_text_count.h"
#include "analysis/forms/lemma_list.h"
#include "analysis/phrases/count_entries.h"
#include "analysis/phrases/phrase_count.h"
#include "analysis/words/form_keys.h"
#include "analysis/words/word_count.h"
#include "platform/collation.h"

using namespace lexiquant;

using Strings = std::vector<std::string>;
Q_DECLARE_METATYPE(Strings)
Q_DECLARE_METATYPE(WordForms)

namespace {

/// Stems in `language` (none when empty), the lemma list `lemmas` (none when empty), and more
/// choices by letter: j keeps apostrophes and hyphens, n leaves out numbers, c matches case,
/// e filters phrases at their edges.
WordForms Forms(const char* language = "", const char* lemmas = "", const char* letters = "") {
    WordForms forms;
    forms.stemLanguage = language;
    if (*lemmas)
        forms.lemmas = std::make_shared<LemmaList>(LemmaList::Parse(lemmas, "lemmas.txt"));
    for (const char* c = letters; *c; ++c) {
        forms.keepApostrophesHyphens |= *c == 'j';
        forms.leaveOutNumbers |= *c == 'n';
        forms.matchCase |= *c == 'c';
        forms.filterPhraseEdges |= *c == 'e';
    }
    return forms;
}

const char* const kLemmas = "go -> went, gone, goes, going\n"
                            "run -> ran\n";

/// Forms of one word first met in different texts and in other letter case, apostrophes,
/// hyphens and numbers, forms of a stem and of a headword spread over the texts, a text of
/// punctuation only, phrases broken by sentence ends and line ends.
const Strings kTexts = {
    "The cat sat on the mat. Running runs; the CAT ran\nDon't stop, don\xe2\x80\x99t go "
    "well-known went 2024",
    "cat Cat dog, the dog RAN running 2024 2024\ngoes going gone the mat",
    "!!! ???",
    "Mat the mat, the runs don't run on the mat well-known\nr\xc3\xa9sum\xc3\xa9 RESUME "
    "r\xc3\xa9sum\xc3\xa9",
};

WordCounter WordsOf(const std::string& text, const WordForms& forms) {
    WordCounter counter(forms);
    counter.addText(text);
    return counter;
}

PhraseCounter PhrasesOf(const std::string& text, int length, const WordForms& forms) {
    PhraseCounter counter(length, forms);
    counter.addText(text, false);
    counter.breakPhrases();
    return counter;
}

/// The count of all the texts together, as the counter counts its FILEs.
CountResult Together(const Strings& texts, int length, const WordForms& forms,
                     const FilterList& filter, const WordCollator& collator) {
    if (length == 1) {
        WordCounter counter(forms);
        for (const std::string& text : texts)
            counter.addText(text);
        return counter.finish(filter, collator, ".");
    }
    PhraseCounter counter(length, forms);
    for (const std::string& text : texts) {
        counter.addText(text, false);
        counter.breakPhrases();
    }
    return counter.finish(filter, collator, ".");
}

/// How a text joins the others: counted alone and added, or fed into the count of them all.
enum class Joining { Added, Fed, Alternating };

ByTextResult SideBySide(const Strings& texts, int length, const WordForms& forms,
                        const FilterList& filter, const WordCollator& collator,
                        Joining joining = Joining::Added) {
    ByTextCounter counter(length, forms);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const std::string& text = texts[i];
        if (joining == Joining::Fed || (joining == Joining::Alternating && i % 2 == 1)) {
            counter.beginText();
            counter.feed([&](auto& count) {
                if constexpr (std::is_same_v<std::decay_t<decltype(count)>, WordCounter>) {
                    count.addText(text);
                } else {
                    count.addText(text, false);
                    count.breakPhrases();
                }
            });
        } else if (length == 1) {
            counter.addText(WordsOf(text, forms));
        } else {
            counter.addText(PhrasesOf(text, length, forms));
        }
    }
    return counter.finish(filter, collator, ".");
}

/// For each row (by index) the count of its words in each text, found apart from the engine:
/// every exact entry of a text counted alone goes to the row one of whose written forms (or
/// whose text, for a row of one) it equals under the comparison of the choices.
std::vector<std::vector<std::int64_t>> CountsByKey(const ByTextResult& result, const Strings& texts,
                                                   int length, const WordForms& forms,
                                                   const WordCollator& collator) {
    const FormKeys keys(forms, collator);
    std::unordered_map<std::string, std::size_t> rowOfKey;
    for (std::size_t row = 0; row < result.rows.size(); ++row) {
        if (result.rows[row].writtenForms.empty())
            rowOfKey[keys.key(result.rows[row].word)] = row;
        for (const WrittenForm& form : result.rows[row].writtenForms)
            rowOfKey[keys.key(form.text)] = row;
    }
    std::vector<std::vector<std::int64_t>> counts(result.rows.size(),
                                                  std::vector<std::int64_t>(texts.size(), 0));
    for (std::size_t text = 0; text < texts.size(); ++text) {
        auto tally = [&](const CountEntries& entries) {
            for (std::size_t entry = 0; entry < entries.size(); ++entry) {
                std::string spelled;
                for (int k = 0; k < entries.phraseLength(); ++k)
                    spelled += (k ? " " : "") + std::string(entries.word(entry, k));
                if (const auto row = rowOfKey.find(keys.key(spelled)); row != rowOfKey.end())
                    counts[row->second][text] += entries.count(entry);
            }
        };
        if (length == 1) {
            const WordCounter alone = WordsOf(texts[text], forms);
            tally(CountEntries(alone));
        } else {
            const PhraseCounter alone = PhrasesOf(texts[text], length, forms);
            tally(CountEntries(alone));
        }
    }
    return counts;
}

} // namespace

class TestByTextCount : public QObject {
    Q_OBJECT
    WordCollator collator{""};

private slots:
    void rowsOfTheTextsTogetherSplitByText_data() {
        QTest::addColumn<int>("length");
        QTest::addColumn<WordForms>("forms");
        QTest::addColumn<Strings>("filter");
        QTest::newRow("words as written") << 1 << Forms() << Strings{};
        QTest::newRow("words, a filter") << 1 << Forms() << Strings{"the", "DOG", "mat"};
        QTest::newRow("words, case matched") << 1 << Forms("", "", "c") << Strings{};
        QTest::newRow("words, apostrophes, hyphens, no numbers")
            << 1 << Forms("", "", "jn") << Strings{"well-known"};
        QTest::newRow("words, stems") << 1 << Forms("english") << Strings{};
        QTest::newRow("words, stems, a filter on a written form")
            << 1 << Forms("english") << Strings{"runs"};
        QTest::newRow("words, a lemma list") << 1 << Forms("", kLemmas) << Strings{};
        QTest::newRow("words, a lemma list and stems, case matched")
            << 1 << Forms("english", kLemmas, "c") << Strings{};
        QTest::newRow("phrases of 2") << 2 << Forms() << Strings{};
        QTest::newRow("phrases of 2, a filter") << 2 << Forms() << Strings{"cat", "on the mat"};
        QTest::newRow("phrases of 2, stems, apostrophes")
            << 2 << Forms("english", "", "j") << Strings{};
        QTest::newRow("phrases of 3, edges filtered") << 3 << Forms("", "", "e") << Strings{"the"};
    }
    void rowsOfTheTextsTogetherSplitByText() {
        QFETCH(int, length);
        QFETCH(WordForms, forms);
        QFETCH(Strings, filter);
        const CountResult together = Together(kTexts, length, forms, filter, collator);
        const ByTextResult result = SideBySide(kTexts, length, forms, filter, collator);

        QCOMPARE(result.phraseLength, length);
        QCOMPARE(result.totals, together.totals);
        QCOMPARE(result.rows.size(), together.rows.size());
        QVERIFY(!result.rows.empty());
        for (std::size_t row = 0; row < result.rows.size(); ++row) {
            QCOMPARE(result.rows[row].word, together.rows[row].word);
            QCOMPARE(std::to_string(result.rows[row].total), together.rows[row].count);
            const std::vector<WrittenForm> noForms;
            QCOMPARE(result.rows[row].writtenForms,
                     row < together.writtenForms.size() ? together.writtenForms[row] : noForms);
        }

        const std::vector<std::vector<std::int64_t>> expected =
            CountsByKey(result, kTexts, length, forms, collator);
        std::vector<std::int64_t> sizes;
        for (const std::string& text : kTexts)
            sizes.push_back(length == 1 ? WordsOf(text, forms).totalWords()
                                        : PhrasesOf(text, length, forms).totalPhrases());
        QCOMPARE(result.textTotals, sizes);
        const TextSizes textSizes(sizes);
        for (std::size_t row = 0; row < result.rows.size(); ++row) {
            const ByTextRow& shown = result.rows[row];
            std::vector<std::int64_t> byText;
            for (std::size_t text = 0; text < kTexts.size(); ++text)
                byText.push_back(CountInText(shown, text));
            QVERIFY2(byText == expected[row], shown.word.c_str());
            QCOMPARE(shown.dispersion, DispersionAcrossTexts(byText, textSizes, "."));
            for (const TextCount& count : shown.counts)
                QVERIFY(count.count > 0);
        }

        // Texts fed into the count of them all, some or every one, give the same.
        for (const Joining joining : {Joining::Fed, Joining::Alternating}) {
            const ByTextResult fed = SideBySide(kTexts, length, forms, filter, collator, joining);
            QCOMPARE(fed.rows, result.rows);
            QCOMPARE(fed.textTotals, result.textTotals);
            QCOMPARE(fed.totals, result.totals);
        }
    }

    // Texts of 3, 5 and 2 words hold 0.3, 0.5 and 0.2 of all 10. x occurs 2, 1, 0 times: its
    // shares 2/3, 1/3, 0 give DP = 0.5 x (|2/3 - 0.3| + |1/3 - 0.5| + |0 - 0.2|) = 0.5 x 22/30
    // = 11/30 = 0.36666..., DP_norm = DP / (1 - 0.2) = 11/24 = 0.458333... y occurs 1, 3, 0
    // times: 0.5 x (0.05 + 0.25 + 0.2) = 0.25, DP_norm 0.3125. z occurs 0, 1, 2 times:
    // 0.5 x (0.3 + 1/6 + 7/15) = 7/15 = 0.4666..., DP_norm 7/12 = 0.58333...
    void dispersionWorkedByHand() {
        const ByTextResult result = SideBySide({"x X y", "x y z y Y", "Z z"}, 1, {}, {}, collator);
        QCOMPARE(result.textTotals, (std::vector<std::int64_t>{3, 5, 2}));
        QCOMPARE(result.rows.size(), std::size_t{3});
        auto expect = [&](std::size_t row, const char* word, std::vector<TextCount> counts,
                          const char* dp, const char* dpNorm) {
            const ByTextRow& shown = result.rows[row];
            QCOMPARE(shown.word, std::string(word));
            QCOMPARE(shown.counts, counts);
            QCOMPARE(shown.dispersion.range, std::int64_t{2});
            QCOMPARE(shown.dispersion.dp.text, std::string(dp));
            QCOMPARE(shown.dispersion.dpNorm.text, std::string(dpNorm));
        };
        expect(0, "x", {{0, 2}, {1, 1}}, "0.3667", "0.4583");
        expect(1, "y", {{0, 1}, {1, 3}}, "0.2500", "0.3125");
        expect(2, "z", {{1, 1}, {2, 2}}, "0.4667", "0.5833");
        QCOMPARE(result.rows[2].total, std::int64_t{3});
        QCOMPARE(CountInText(result.rows[2], 0), std::int64_t{0});
        QCOMPARE(CountInText(result.rows[2], 7), std::int64_t{0});
    }

    // A text added in parts is the text counted whole; the row shows the word as first met in
    // the first text that holds it, whichever form later texts hold more of.
    void textAddedInParts() {
        ByTextCounter parts;
        parts.addText(WordsOf("Zebra", {}));
        parts.beginText();
        parts.add(WordsOf("apple APPLE", {}));
        parts.add(WordsOf("APPLE zebra", {}));
        const ByTextResult inParts = parts.finish({}, collator, ".");
        const ByTextResult whole =
            SideBySide({"Zebra", "apple APPLE APPLE zebra"}, 1, {}, {}, collator);
        QCOMPARE(inParts.rows, whole.rows);
        QCOMPARE(inParts.textTotals, whole.textTotals);
        QCOMPARE(inParts.rows[0].word, std::string("apple"));
        QCOMPARE(inParts.rows[0].counts, (std::vector<TextCount>{{1, 3}}));
        QCOMPARE(inParts.rows[1].word, std::string("Zebra"));
        QCOMPARE(inParts.rows[1].counts, (std::vector<TextCount>{{0, 1}, {1, 1}}));
    }

    // Texts without words count as texts of no words: their share is 0, DP is unchanged.
    void textsWithoutWords() {
        const ByTextResult result = SideBySide({"", "a b", "!!!", "a"}, 1, {}, {}, collator);
        QCOMPARE(result.textTotals, (std::vector<std::int64_t>{0, 2, 0, 1}));
        QCOMPARE(result.rows.size(), std::size_t{2});
        QCOMPARE(result.rows[0].counts, (std::vector<TextCount>{{1, 1}, {3, 1}}));
        QCOMPARE(result.rows[0].dispersion.dp.text, std::string("0.1667"));
        QCOMPARE(result.rows[0].dispersion.dpNorm.text, std::string("0.1667"));
    }

    void sortedByTotal() {
        ByTextResult result = SideBySide({"b c c", "a c b"}, 1, {}, {}, collator);
        SortRowsByTotal(result);
        Strings words;
        for (const ByTextRow& row : result.rows)
            words.push_back(row.word);
        QCOMPARE(words, (Strings{"c", "b", "a"}));
    }

    void errors() {
        ByTextCounter blank;
        QVERIFY_THROWS_EXCEPTION(NoTextError, blank.finish({}, collator, "."));
        blank.addText(WordsOf(" \n ", {}));
        QVERIFY_THROWS_EXCEPTION(NoTextError, blank.finish({}, collator, "."));

        ByTextCounter words;
        QVERIFY_THROWS_EXCEPTION(std::logic_error, words.add(WordsOf("a", {})));
        QVERIFY_THROWS_EXCEPTION(std::logic_error, words.feed([](auto&) {}));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                                 words.addText(WordsOf("a", Forms("", "", "c"))));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, words.addText(PhrasesOf("a b", 2, {})));
        ByTextCounter phrases(2);
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, phrases.addText(PhrasesOf("a b c", 3, {})));
        QVERIFY_THROWS_EXCEPTION(Error, ByTextCounter(6));

        // Counts that add up past 2^63 - 1 words.
        WordCounter half;
        half.addCounted("a", std::int64_t{1} << 62);
        half.markText();
        ByTextCounter large;
        large.addText(half);
        QVERIFY_THROWS_EXCEPTION(Error, large.addText(half));
    }
};

QTEST_GUILESS_MAIN(TestByTextCount)
#include "test_by_text_count.moc"
