// Counting groups of written forms (stems, a lemma list): a row per group showing its headword or
// its most frequent written form, the group's count, its written forms listed, the order of the
// rows' texts, the statistics, the filter on written forms, phrases of groups, the occurrences
// of every form of a group, and the same count however the text is fed.
#include <QTest>

#include "analysis/context/occurrences.h"
#include "analysis/forms/lemma_list.h"
#include "analysis/phrases/count_entries.h"
#include "analysis/phrases/phrase_count.h"
#include "analysis/phrases/sliced_count.h"
#include "analysis/words/word_count.h"
#include "platform/collation.h"
#include "platform/operation_progress.h"

using namespace lexiquant;

using Strings = std::vector<std::string>;
using Forms = std::vector<WrittenForm>;
// Needed for the variants in which Qt holds the test columns; the macro must be used outside any
// namespace.
Q_DECLARE_METATYPE(Strings)
Q_DECLARE_METATYPE(WordForms)

namespace {

/// Stems in `language` (none when empty), the lemma list `lemmas` (none when empty), and more
/// choices by letter: j keeps apostrophes and hyphens, n leaves out numbers, c matches case,
/// e filters phrases at their edges.
WordForms Groups(const char* language, const char* lemmas, const char* letters = "") {
    WordForms forms;
    forms.stemLanguage = language;
    // The pointer stays null when no lemmas are given. When they are, it is shared, so copies of
    // the choices made for the test columns refer to the same parsed list.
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

// One headword a line, then its forms. "runs" and "running" are not listed under run, which the
// tests that combine the list with stems depend on.
const char* const kLemmas = "go -> went, gone, goes, going\n"
                            "run -> ran\n";

/// "text count" for every row, and "text:count" for every written form listed, in order.
Strings Described(const CountResult& result) {
    Strings described;
    // Takes rows and written forms by the same index; at() throws if a row has no list. A row with
    // an empty list becomes just text and count, such as "zoo 1", so the expected strings also
    // state which rows list nothing.
    for (std::size_t i = 0; i < result.rows.size(); ++i) {
        std::string row = result.rows[i].word + " " + result.rows[i].count;
        for (const WrittenForm& form : result.writtenForms.at(i))
            row += " " + form.text + ":" + std::to_string(form.count);
        described.push_back(row);
    }
    return described;
}

std::vector<TextRow> RowsOf(std::string_view text) {
    return TextToRows(text);
}

} // namespace

// The tests turn a whole count into strings through Described(), so one comparison covers the
// rows, their order, their counts and the written forms.
class TestFormGroupCounts : public QObject {
    Q_OBJECT
    WordCollator root{""};

private slots:
    // The filter column is a plain list of strings, handed to the count as it is. In the expected
    // strings the written forms stand in the order in which the text first has them, not by
    // frequency.
    void words_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<WordForms>("forms");
        QTest::addColumn<Strings>("filter");
        QTest::addColumn<Strings>("rows");
        // Case is folded within a form: running twice, runs three times, run once, six in all. The
        // most frequent, runs, names the row although running comes first in the list.
        QTest::newRow("a stem's row shows its most frequent written form")
            << QByteArray("running runs Running run RUNS runs") << Groups("english", "")
            << Strings{} << Strings{"runs 6 running:2 runs:3 run:1"};
        QTest::newRow("among equals the first met")
            << QByteArray("walked walking walks") << Groups("english", "") << Strings{}
            << Strings{"walked 3 walked:1 walking:1 walks:1"};
        // Rows are sorted by the text they show, not by the stem or by first appearance: walks is
        // met first but follows apples. Both groups are ties of one each, so each shows its first
        // form.
        QTest::newRow("rows in the order of what they show")
            << QByteArray("walks apples walked zoo apple") << Groups("english", "") << Strings{}
            << Strings{"apples 2 apples:1 apple:1", "walks 2 walks:1 walked:1", "zoo 1"};
        // The row is called go although the text never has that word, and only the forms that do
        // occur are listed, without gone. A row of a single written form, like home, lists
        // nothing.
        QTest::newRow("a lemma's row shows the headword")
            << QByteArray("went home, goes home, going") << Groups("", kLemmas) << Strings{}
            << Strings{"go 3 went:1 goes:1 going:1", "home 2"};
        QTest::newRow("a headword of one written form lists none")
            << QByteArray("went") << Groups("", kLemmas) << Strings{} << Strings{"go 1"};
        // The list decides first: gone goes to go and ran to run. The words it lacks are stemmed,
        // and their stem group stays apart from the headword run, hence the two rows "run 1" and
        // "runs 2".
        QTest::newRow("the lemma list first, then stems")
            << QByteArray("ran runs running gone") << Groups("english", kLemmas) << Strings{}
            << Strings{"go 1", "run 1", "runs 2 runs:1 running:1"};
        // Matching case separates the written forms but not the groups: Apples and apple still
        // share a stem and a row, which shows apple with its 2 of 3.
        QTest::newRow("case matched: the written forms of a stem apart")
            << QByteArray("Apples apple apple") << Groups("english", "", "c") << Strings{}
            << Strings{"apple 3 Apples:1 apple:2"};
        // The spellings of "don't" with either apostrophe are one written form, so that row has a
        // count of 2 and no list.
        QTest::newRow("joined words and numbers left out, stemmed")
            << QByteArray("don't don\xe2\x80\x99t 12 hopes hoped") << Groups("english", "", "jn")
            << Strings{} << Strings{"don't 2", "hopes 2 hopes:1 hoped:1"};
        // The entry matches just one of the three forms, in another letter case, and yet the whole
        // group goes, with runs and run.
        QTest::newRow("the filter hides a row by one of its written forms")
            << QByteArray("running runs run walk") << Groups("english", "") << Strings{"RUNNING"}
            << Strings{"walk 1"};
        QTest::newRow("the filter hides a row by its headword")
            << QByteArray("went walk") << Groups("", kLemmas) << Strings{"go"} << Strings{"walk 1"};
        // The entry gone belongs to the headword go but is not in the text, so it does not reach
        // the row. Nor is walks reduced to walk, as no stems are chosen here.
        QTest::newRow("a form the text lacks hides nothing")
            << QByteArray("went walk") << Groups("", kLemmas) << Strings{"gone", "walks"}
            << Strings{"go 1", "walk 1"};
    }
    void words() {
        QFETCH(QByteArray, text);
        QFETCH(WordForms, forms);
        QFETCH(Strings, filter);
        QFETCH(Strings, rows);
        const CountResult result =
            CountWords(std::string_view(text.constData(), static_cast<std::size_t>(text.size())),
                       filter, root, ".", forms);
        QCOMPARE(Described(result), rows);
    }

    // The totals and statistics are over the groups, but for the average word length, which is
    // over the words as written.
    void statistics() {
        // The list puts three of the four words under run, while go, which it does not name, makes
        // a row of its own.
        const CountResult result = CountWords("ran runs running go", {}, root, ".",
                                              Groups("", "run -> ran, runs, running"));
        QCOMPARE(Described(result), (Strings{"go 1", "run 3 ran:1 runs:1 running:1"}));
        QCOMPARE(result.totals.totalWords, qint64(4));
        // Unique words are groups: go and run, of which only go has a count of 1 and so is the one
        // word met once.
        QCOMPARE(result.totals.uniqueWords, qint64(2));
        QCOMPARE(result.statistics.hapaxLegomena, qint64(1));
        // Taken from the texts that the rows show, so it is run with 3 letters, although running
        // with 7 is in the text.
        QCOMPARE(result.statistics.longestWord, std::string("run"));
        // The sum is over ran, runs, running and go as written, 16 characters for 4 words; by the
        // rows' texts it would be 3 times 3 plus 2, which is 11.
        QCOMPARE(result.statistics.totalCharacters, __int128(3 + 4 + 7 + 2));
    }

    // The full stops in these texts keep phrases from running on, so that each sentence gives just
    // the phrases meant and no pair such as "fast runs" turns up.
    void phrases_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("length");
        QTest::addColumn<WordForms>("forms");
        QTest::addColumn<Strings>("filter");
        QTest::addColumn<Strings>("rows");
        // The most frequent phrase is chosen as a whole, not word by word: "runs fast" was written
        // twice and "running fast" once.
        QTest::newRow("a phrase of stems shows its most frequent written phrase")
            << QByteArray("running fast. runs fast. runs fast") << 2 << Groups("english", "")
            << Strings{} << Strings{"runs fast 3 running fast:1 runs fast:2"};
        QTest::newRow("among equals the first met")
            << QByteArray("running fast. runs fasts") << 2 << Groups("english", "") << Strings{}
            << Strings{"running fast 2 running fast:1 runs fasts:1"};
        // A headword stands in for went and goes, while home has none and is shown as written. The
        // written phrases fold case, so "goes HOME" counts with "goes home".
        QTest::newRow("words with a headword show it")
            << QByteArray("went home. goes home. goes HOME") << 2 << Groups("", kLemmas)
            << Strings{} << Strings{"go home 3 went home:1 goes home:2"};
        QTest::newRow("the filter hides a phrase by a written form inside")
            << QByteArray("went home. a b") << 2 << Groups("", kLemmas) << Strings{"went"}
            << Strings{"a b 1"};
        QTest::newRow("the filter hides a phrase by a headword inside")
            << QByteArray("went home. a b") << 2 << Groups("", kLemmas) << Strings{"GO"}
            << Strings{"a b 1"};
        // The middle word belongs to go, but with the e choice only the first and last words are
        // tested, so the phrase stays. Without it the entry would hide the phrase, as in the rows
        // above.
        QTest::newRow("at the edges a word inside stays")
            << QByteArray("home went away") << 3 << Groups("", kLemmas, "e") << Strings{"go"}
            << Strings{"home go away 1"};
        // An entry of several words is compared with the written phrases. It matches one of the
        // two in the group, which hides the whole row and leaves none.
        QTest::newRow("a written phrase as a whole entry")
            << QByteArray("went home. goes home") << 2 << Groups("", kLemmas)
            << Strings{"goes home"} << Strings{};
        // The number drops out between hoping and dogs, making them neighbours. Both phrases have
        // the same stems and one occurrence each, so the first met is shown.
        QTest::newRow("phrases across a number left out, stemmed")
            << QByteArray("hoping 2024 dogs. hoped dog") << 2 << Groups("english", "", "n")
            << Strings{} << Strings{"hoping dogs 2 hoping dogs:1 hoped dog:1"};
    }
    void phrases() {
        QFETCH(QByteArray, text);
        QFETCH(int, length);
        QFETCH(WordForms, forms);
        QFETCH(Strings, filter);
        QFETCH(Strings, rows);
        const CountResult result =
            CountPhrases(RowsOf(std::string_view(text.constData(), text.size())), length, filter,
                         root, ".", forms);
        QCOMPARE(Described(result), rows);
    }

    void occurrences_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<Strings>("target");
        QTest::addColumn<WordForms>("forms");
        QTest::addColumn<Strings>("matches");
        // The form ran has another stem and no lemma list links it here, so it is not found;
        // Running is, as case is not matched.
        QTest::newRow("every form of a stem")
            << QByteArray("run runs ran running Running") << Strings{"run"} << Groups("english", "")
            << Strings{"run", "runs", "running", "Running"};
        QTest::newRow("every form of a headword")
            << QByteArray("go went goes walked gone") << Strings{"go"} << Groups("", kLemmas)
            << Strings{"go", "went", "goes", "gone"};
        // The target need not be the headword: WENT is taken to its group go, in any letter case,
        // and every form of that group matches.
        QTest::newRow("a form finds its headword's others")
            << QByteArray("go went goes walked") << Strings{"WENT"} << Groups("", kLemmas)
            << Strings{"go", "went", "goes"};
        // Each word of the phrase is matched by its own group: went and goes through the lemma
        // list, homes through its stem.
        QTest::newRow("a phrase of groups")
            << QByteArray("went home, goes homes. go home") << Strings{"go", "home"}
            << Groups("english", kLemmas) << Strings{"went home", "goes homes", "go home"};
    }
    void occurrences() {
        QFETCH(QByteArray, text);
        QFETCH(Strings, target);
        QFETCH(WordForms, forms);
        QFETCH(Strings, matches);
        // Case and form are ignored only in the search; each match is the text's own spelling,
        // which is what the expected lists hold.
        const std::vector<Occurrence> found = FindOccurrences(
            RowsOf(std::string_view(text.constData(), text.size())), target, root, 40, forms);
        Strings got;
        for (const Occurrence& occurrence : found)
            got.push_back(occurrence.match);
        QCOMPARE(got, matches);
    }

    // For every row of a count of groups, the occurrences of its text number its count; row by
    // row, in slices and merged from halves, the same rows.
    void occurrencesAndFeeding_data() {
        // The three rows cover stems and lemmas together, stems alone and lemmas alone, at lengths
        // 1 to 3. Only length 1 also takes the path of merged halves.
        QTest::addColumn<int>("length");
        QTest::addColumn<WordForms>("forms");
        QTest::newRow("words, stems and lemmas") << 1 << Groups("english", kLemmas, "jn");
        QTest::newRow("pairs, stems, case matched") << 2 << Groups("english", "", "c");
        QTest::newRow("threes, lemmas") << 3 << Groups("", kLemmas, "n");
    }
    void occurrencesAndFeeding() {
        QFETCH(int, length);
        QFETCH(WordForms, forms);
        const std::string line = "He went home, running; she goes homes and runs. They ran 3 "
                                 "miles, gone running home. Going home? RUNS home! ";
        std::string text;
        // Lines with an even index end in an extra x and those with an odd one do not, so the
        // phrases at the line ends differ from line to line.
        for (int i = 0; i < 6; ++i)
            text += line + (i % 2 ? "\r\n" : "x\r\n");
        const std::vector<TextRow> rows = RowsOf(text);
        // The flat text is made from the same rows that the search uses, so counts and occurrences
        // start from the same division into lines.
        const std::string counting = TextForCounting(rows);
        const CountResult whole = length == 1 ? CountWords(counting, {}, root, ".", forms)
                                              : CountPhrases(rows, length, {}, root, ".", forms);
        QVERIFY(whole.rows.size() > 3);
        // The text of a row may be a word that the text lacks. Each of the six lines has went,
        // goes, gone and Going, so with lemmas the row go has 24, and searching for go must find
        // 24.
        for (const ResultRow& row : whole.rows) {
            const std::vector<Occurrence> found =
                FindOccurrences(rows, WordsOf(row.word, forms), root, 40, forms);
            QCOMPARE(std::to_string(found.size()), row.count);
        }

        OperationProgress progress;
        // The flat text does not tell a wrapped line from a new one, so phrases need one mark per
        // row, in row order, saying whether it continues the row before.
        std::vector<bool> marks;
        for (const TextRow& row : rows)
            marks.push_back(row.continuation);
        const CountResult sliced =
            length == 1 ? CountWordsInSlices(counting, {}, root, ".", progress, 33, forms)
                        : CountPhrasesOfRowsInSlices(counting, marks, length, {}, root, ".",
                                                     progress, 33, forms);
        // Comparing the described rows also covers the written forms, so slices must merge in text
        // order for the lists and for the choice among equals to come out the same.
        QCOMPARE(Described(sliced), Described(whole));
        QCOMPARE(sliced.statistics, whole.statistics);

        if (length == 1) {
            // The cut falls right after a CR LF, so both halves consist of whole rows and no word
            // is divided.
            const std::size_t half = counting.find("\r\n", counting.size() / 2) + 2;
            WordCounter first(forms), second(forms), merged(forms);
            first.addText(std::string_view(counting).substr(0, half));
            second.addText(std::string_view(counting).substr(half));
            // The first half has to be merged first. Among equally frequent forms the one met
            // first names the row, and each list follows the order of first appearance.
            for (const WordCounter* part : {&first, &second}) {
                const CountEntries entries(*part);
                entries.addTo(merged, 0, entries.size());
                merged.markText();
            }
            const CountResult fromParts = merged.finish({}, root, ".");
            QCOMPARE(Described(fromParts), Described(whole));
            QCOMPARE(fromParts.statistics, whole.statistics);
        }
    }
};

// Starts the tests with a core application only, so they also run where there is no display.
QTEST_GUILESS_MAIN(TestFormGroupCounts)
#include "test_form_group_counts.moc"
