// The order of a phrase count's rows, found from the order of the phrases' words, against the
// order of the phrases' own collation keys: the same rows in every locale, with accents, letters
// that sort as one (contractions), characters that collation ignores and marks that begin a
// word, and where the locale's order of a whole phrase is not that of its words (French
// accents read from the end), which the count finds and sorts by the keys instead.
#include <QTest>

#include <algorithm>
#include <string>
#include <vector>

#include "analysis/phrases/phrase_count.h"
#include "platform/collation.h"

using namespace lexiquant;

namespace {

using Words = std::vector<std::string>;

/// Every phrase of `length` of the words, each on a line of its own, in a scrambled order, some
/// of them twice: phrases of all the pairs of words meet side by side in the sort.
std::string AllPhrases(const Words& words, int length) {
    std::vector<std::string> lines;
    std::vector<std::size_t> at(static_cast<std::size_t>(length), 0);
    for (;;) {
        std::string line;
        for (std::size_t k = 0; k < at.size(); ++k)
            line += (k ? " " : "") + words[at[k]];
        lines.push_back(line);
        std::size_t k = 0;
        while (k < at.size() && ++at[k] == words.size())
            at[k++] = 0;
        if (k == at.size())
            break;
    }
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[(i * 7919) % lines.size()];
        text += line + (i % 3 == 0 ? ".\n" + line + "\n" : "\n");
    }
    return text;
}

const Words kWords = {
    "cote",
    "c\xc3\xb4te",
    "cot\xc3\xa9",
    "c\xc3\xb4t\xc3\xa9",
    "Cote", // accents, case
    "chata",
    "cukr",
    "hrad",
    "ch", // ch (Czech, Slovak)
    "aa",
    "\xc3\xa5",
    "ab",
    "z",
    "\xc3\xb6",
    "o\xcc\x88", // aa (Danish), ö twice (NFC, NFD)
    "e\xcd\x8f"
    "a",
    "ea", // an ignorable joiner inside a word
    "\xcc\x81x",
    "x", // a word that begins with a mark
    "1",
    "10",
    "2",
    "Stra\xc3\x9f"
    "e",
    "strasse",
    "\xef\xac\x81",
    "fi", // digits, ß, the fi ligature
    "\xd0\xb5",
    "\xd1\x91",
    "\xd0\xb2\xd1\x81\xd0\xb5",
    "\xd0\xb2\xd1\x81\xd1\x91", // е ё все всё
    "\xe0\xb9\x80\xe0\xb8\x81",
    "\xe0\xb8\x81\xe0\xb8\xb2", // Thai: a vowel written first
    "\xc4\xb1",
    "i",
    "I",
    "\xc4\xb0", // Turkish i
};

} // namespace

class TestPhraseOrder : public QObject {
    Q_OBJECT

private slots:
    void rowsAsTheKeysOrderThem_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("length");
        for (const char* locale : {"", "de", "de@collation=phonebook", "ru", "sv", "da", "cs",
                                   "es@collation=traditional", "fr_CA", "th", "tr", "ja"})
            for (int length : {2, 3})
                QTest::addRow("%s, %d words", *locale ? locale : "root", length)
                    << QString(locale) << length;
    }
    void rowsAsTheKeysOrderThem() {
        QFETCH(QString, locale);
        QFETCH(int, length);
        const WordCollator collator(locale.toStdString());
        // Fewer words for three, so that the text stays small.
        const Words words = length == 2 ? kWords : Words(kWords.begin(), kWords.begin() + 20);
        const std::string text = AllPhrases(words, length);
        const CountResult byWords = CountPhrases(TextToRows(text), length, {}, collator, ".");
        // An entry that hides nothing: the phrases' keys are made, and the rows sorted by them.
        const FilterList nothing = {"qqqq zzzz"};
        const CountResult byKeys = CountPhrases(TextToRows(text), length, nothing, collator, ".");
        QCOMPARE(byWords.rows.size(), byKeys.rows.size());
        for (std::size_t i = 0; i < byKeys.rows.size(); ++i)
            QCOMPARE(byWords.rows[i], byKeys.rows[i]);
        QCOMPARE(byWords.totals, byKeys.totals);
        for (std::size_t i = 1; i < byKeys.rows.size(); ++i)
            QVERIFY(collator.wordKey(byKeys.rows[i - 1].word) <=
                    collator.wordKey(byKeys.rows[i].word));
    }

    // French Canadian accents weigh from the end of the whole phrase: "côte cote" sorts before
    // "cote côte", though côte follows cote as a word. Equal phrases keep the order met.
    void wholePhraseOrderThatWordsDoNotGive_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("fr_CA") << "fr_CA"
                               << QStringList{"cote cote", "c\xc3\xb4te cote", "cote c\xc3\xb4te"};
        QTest::newRow("fr") << "fr"
                            << QStringList{"cote cote", "cote c\xc3\xb4te", "c\xc3\xb4te cote"};
    }
    void wholePhraseOrderThatWordsDoNotGive() {
        QFETCH(QString, locale);
        QFETCH(QStringList, rows);
        const std::string text = "cote c\xc3\xb4te. c\xc3\xb4te cote. cote cote";
        const CountResult result =
            CountPhrases(TextToRows(text), 2, {}, WordCollator(locale.toStdString()), ".");
        QStringList got;
        for (const ResultRow& row : result.rows)
            got << QString::fromStdString(row.word);
        QCOMPARE(got, rows);
    }

    // Many phrases are sorted, and compared, by several threads, each its part of the order: the
    // order is the same, and a pair out of place is found there too.
    void threadsCompareEveryPair() {
        std::string text;
        for (int i = 0; i < 70000; ++i)
            text += "w" + std::to_string(i) + (i % 2 ? " cote" : " c\xc3\xb4te") + ".\n";
        text += "cote c\xc3\xb4te. c\xc3\xb4te cote\n";
        const WordCollator collator("fr_CA");
        PhraseCounter counter(2);
        counter.addText(text, false);
        const CountResult one = counter.finish({}, collator, ".", 1);
        const CountResult four = counter.finish({}, collator, ".", 4);
        const CountResult byKeys = counter.finish({"qqqq zzzz"}, collator, ".", 1);
        QCOMPARE(one.rows.size(), byKeys.rows.size());
        QVERIFY(one.rows == byKeys.rows);
        QVERIFY(four.rows == byKeys.rows);
    }
};

QTEST_GUILESS_MAIN(TestPhraseOrder)
#include "test_phrase_order.moc"
