// Cutting text into words under the word-form choices: apostrophes and hyphens joining the words
// on both their sides, words of decimal digits left out, and the apostrophes and hyphens made
// one each in the comparison.
#include <QTest>

#include "analysis/words/form_keys.h"
#include "analysis/words/form_words.h"
#include "platform/collation.h"

using namespace lexiquant;

using Words = std::vector<std::string>;
// The test tables hold each column as a QVariant, and this makes the vector a type that one can
// carry. The macro has to stand at global scope, so it comes before the unnamed namespace.
Q_DECLARE_METATYPE(Words)

namespace {

// Only these two choices are set; the other fields of WordForms keep their defaults. A test that
// needs another one, such as matchCase, sets it on the result.
WordForms Choices(bool join, bool leaveOutNumbers) {
    WordForms forms;
    forms.keepApostrophesHyphens = join;
    forms.leaveOutNumbers = leaveOutNumbers;
    return forms;
}

/// The words as a sink that takes them in batches gets them.
Words InBatches(std::string_view text, const WordForms& forms) {
    Words words;
    // A batch is n words given as 2 * n pointers: word i runs from edges[2 * i] up to, but not
    // including, edges[2 * i + 1]. The bytes are copied into strings here, so nothing depends on
    // the edges once the sink returns.
    SplitFormWords(text, forms, [&](const unsigned char* const* edges, std::size_t n) {
        for (std::size_t i = 0; i < n; ++i)
            words.emplace_back(reinterpret_cast<const char*>(edges[2 * i]),
                               static_cast<std::size_t>(edges[2 * i + 1] - edges[2 * i]));
    });
    return words;
}

} // namespace

// The table tests pair a _data slot that fills the rows with a slot of the same name that Qt Test
// runs once per row. Splitting, the check for number words and the comparison keys are tested
// apart, so a failure points to one of the three.
class TestFormWords : public QObject {
    Q_OBJECT

private slots:
    // Each row gives the text, the two choices in the order Choices takes them, and the words
    // expected in text order.
    void splits_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("join");
        QTest::addColumn<bool>("leaveOutNumbers");
        QTest::addColumn<Words>("words");
        QTest::newRow("as written: the apostrophe separates")
            << QByteArray("don't") << false << false << Words{"don", "t"};
        QTest::newRow("apostrophe inside")
            << QByteArray("don't") << true << false << Words{"don't"};
        // U+2019 joins as the ASCII apostrophe does, and the word keeps its three bytes as
        // written; the two are made one only in the comparison keys.
        QTest::newRow("right single quotation mark inside")
            << QByteArray("don\xe2\x80\x99t") << true << false << Words{"don\xe2\x80\x99t"};
        // A join needs a word character on both sides. Here only the right side has one, so the
        // apostrophe is dropped and the word starts at the t.
        QTest::newRow("apostrophe at the start")
            << QByteArray("'tis so") << true << false << Words{"tis", "so"};
        QTest::newRow("apostrophe at the end")
            << QByteArray("dogs' tails") << true << false << Words{"dogs", "tails"};
        QTest::newRow("hyphen at the end")
            << QByteArray("rock- and") << true << false << Words{"rock", "and"};
        // Each hyphen has the other one as a neighbour instead of a letter, so neither joins.
        QTest::newRow("doubled hyphen") << QByteArray("a--b") << true << false << Words{"a", "b"};
        QTest::newRow("doubled apostrophe")
            << QByteArray("rock''n") << true << false << Words{"rock", "n"};
        QTest::newRow("apostrophe next to a hyphen")
            << QByteArray("a'-b a-'b") << true << false << Words{"a", "b", "a", "b"};
        QTest::newRow("a run of joins")
            << QByteArray("a-b-c rock'n'roll") << true << false << Words{"a-b-c", "rock'n'roll"};
        QTest::newRow("blanks around a hyphen")
            << QByteArray("a - b") << true << false << Words{"a", "b"};
        // The literal is cut after \x99 because a hexadecimal escape takes every hex digit that
        // follows, and the a and b of "abord" would be read as part of it.
        QTest::newRow("French elision") << QByteArray("l'homme d\xe2\x80\x99"
                                                      "abord")
                                        << true << false
                                        << Words{"l'homme", "d\xe2\x80\x99"
                                                            "abord"};
        QTest::newRow("Italian elision")
            << QByteArray("dell'arte un'altra") << true << false << Words{"dell'arte", "un'altra"};
        // U+2010 and U+2011 join like the ASCII hyphen, and each word keeps the hyphen it was
        // written with.
        QTest::newRow("hyphen and non-breaking hyphen")
            << QByteArray("Jean\xe2\x80\x90Luc non\xe2\x80\x91stop well-known") << true << false
            << Words{"Jean\xe2\x80\x90Luc", "non\xe2\x80\x91stop", "well-known"};
        // The characters beside the hyphen take two bytes here, so looking for ASCII letters next
        // to it would not be enough.
        QTest::newRow("letters beyond ASCII")
            << QByteArray("Gr\xc3\xbc\xc3\x9f-Gott \xd0\x96-\xd0\x96") << true << false
            << Words{"Gr\xc3\xbc\xc3\x9f-Gott", "\xd0\x96-\xd0\x96"};
        // Em dash, en dash, U+2018, fullwidth apostrophe and double quote: five separators between
        // x and y, hence ten words even with joining on.
        QTest::newRow("dashes and other quotes stay separators")
            << QByteArray("x\xe2\x80\x94y x\xe2\x80\x93y x\xe2\x80\x98y x\xef\xbc\x87y x\"y")
            << true << false << Words{"x", "y", "x", "y", "x", "y", "x", "y", "x", "y"};
        // U+02BC is a letter in Unicode, so it stays inside the word even with joining off.
        QTest::newRow("modifier letter apostrophe is a letter either way")
            << QByteArray("ma\xca\xbc"
                          "am")
            << false << false
            << Words{"ma\xca\xbc"
                     "am"};
        QTest::newRow("no join across a line break") << QByteArray("well-\r\nknown a'\nb") << true
                                                     << false << Words{"well", "known", "a", "b"};
        // The first two bytes of U+2019 followed by a b are no apostrophe. The splitter has to see
        // all three bytes before it joins.
        QTest::newRow("cut-off right quotation mark separates") << QByteArray("a\xe2\x80"
                                                                              "b")
                                                                << true << false << Words{"a", "b"};
        QTest::newRow("numbers left out")
            << QByteArray("in 2024 we") << false << true << Words{"in", "we"};
        // An Arabic-Indic 3, a fullwidth 12 and a Devanagari 12, all decimal digits outside ASCII.
        QTest::newRow("digits of other scripts")
            << QByteArray("\xd9\xa3 \xef\xbc\x91\xef\xbc\x92 \xe0\xa5\xa7\xe0\xa5\xa8 x") << false
            << true << Words{"x"};
        // One character that is no digit keeps the whole word, wherever it stands.
        QTest::newRow("words with digits stay") << QByteArray("mp3 4th 1a \xd9\xa3x") << false
                                                << true << Words{"mp3", "4th", "1a", "\xd9\xa3x"};
        // The point separates, which leaves 3 and 14; each is a number by itself and goes.
        QTest::newRow("a decimal point parts two numbers")
            << QByteArray("3.14 pi") << false << true << Words{"pi"};
        // Joining comes before the check for numbers: 2024-25 is one word with a hyphen in it, so
        // it stays, while 7 goes. In the other order 2024 and 25 would both be lost.
        QTest::newRow("a number with a hyphen is joined first")
            << QByteArray("in 2024-25 and 7 we") << true << true
            << Words{"in", "2024-25", "and", "we"};
        QTest::newRow("numbers only") << QByteArray("1 22 333") << true << true << Words{};
        QTest::newRow("numbers as written")
            << QByteArray("1 22 x") << true << false << Words{"1", "22", "x"};
    }
    void splits() {
        QFETCH(QByteArray, text);
        QFETCH(bool, join);
        QFETCH(bool, leaveOutNumbers);
        QFETCH(Words, words);
        const std::string_view view(text.constData(), static_cast<std::size_t>(text.size()));
        const WordForms forms = Choices(join, leaveOutNumbers);
        // The overload that returns the words and the one that hands out batches must agree on
        // every row.
        QCOMPARE(SplitFormWords(view, forms), words);
        QCOMPARE(InBatches(view, forms), words);
    }

    // Joined words that reach across the batches in which the plain splitter hands words on,
    // and across its 16-byte windows, are still whole; the words are the text's own bytes.
    void joinsAcrossBatches() {
        std::string text;
        // Three rounds add 25 + 4 + 4 = 33 bytes, one more than two 16-byte windows, so the long
        // word starts one byte further into a window each time and meets every offset. At 21 bytes
        // it never fits in one window.
        for (int i = 0; i < 500; ++i)
            text += (i % 3 ? "a-b " : "ab'cd-efghijklmnopq'r 12 ");
        const WordForms forms = Choices(true, true);
        std::size_t words = 0;
        SplitFormWords(text, forms, [&](std::string_view word) {
            // Pointers are compared, not only contents, so a word handed over from a copy or a
            // buffer would fail. A failed QVERIFY returns from the lambda before the word is
            // counted.
            QVERIFY(word.data() >= text.data() &&
                    word.data() + word.size() <= text.data() + text.size());
            QVERIFY(word == "a-b" || word == "ab'cd-efghijklmnopq'r");
            ++words;
        });
        // Each of the 500 pieces gives one word, since the 12 after each long word is left out.
        QCOMPARE(words, std::size_t(500));
    }

    void numberWords_data() {
        QTest::addColumn<QByteArray>("word");
        QTest::addColumn<bool>("number");
        QTest::newRow("ASCII digits") << QByteArray("2024") << true;
        QTest::newRow("Arabic-Indic") << QByteArray("\xd9\xa3\xd9\xa4") << true;
        QTest::newRow("fullwidth") << QByteArray("\xef\xbc\x91\xef\xbc\x92") << true;
        QTest::newRow("mixed scripts of digits") << QByteArray("1\xd9\xa3") << true;
        // A digit of four bytes in UTF-8, outside the Basic Multilingual Plane.
        QTest::newRow("mathematical bold digit")
            << QByteArray("\xf0\x9d\x9f\x8e") << true; // U+1D7CE is Nd too
        QTest::newRow("letter first") << QByteArray("x1") << false;
        QTest::newRow("letter last") << QByteArray("1x") << false;
        // The letter follows a digit of two bytes, so the check has to go on through the whole
        // word after the first digit.
        QTest::newRow("letter after other digits") << QByteArray("\xd9\xa3x") << false;
        QTest::newRow("Roman numeral letter") << QByteArray("\xe2\x85\xa0") << false; // Nl
    }
    void numberWords() {
        QFETCH(QByteArray, word);
        QFETCH(bool, number);
        QCOMPARE(IsNumberWord(std::string_view(word.constData(), word.size())), number);
    }

    void apostrophesAndHyphensCompareAsOne_data() {
        QTest::addColumn<QByteArray>("a");
        QTest::addColumn<QByteArray>("b");
        QTest::addColumn<bool>("matchCase");
        QTest::addColumn<bool>("same");
        QTest::newRow("two apostrophes")
            << QByteArray("don't") << QByteArray("don\xe2\x80\x99t") << false << true;
        QTest::newRow("three hyphens") << QByteArray("a-b")
                                       << QByteArray("a\xe2\x80\x90"
                                                     "b")
                                       << false << true;
        QTest::newRow("non-breaking hyphen") << QByteArray("a\xe2\x80\x91"
                                                           "b")
                                             << QByteArray("a-b") << false << true;
        QTest::newRow("case ignored")
            << QByteArray("DON'T") << QByteArray("don\xe2\x80\x99t") << false << true;
        // The apostrophes are still made one; it is D against d that keeps the keys apart.
        QTest::newRow("case matched")
            << QByteArray("DON'T") << QByteArray("don\xe2\x80\x99t") << true << false;
        QTest::newRow("apostrophe is no hyphen")
            << QByteArray("a'b") << QByteArray("a-b") << false << false;
        // U+2018 is not among the apostrophes that are made one, just as it does not join words.
        QTest::newRow("other quotes stay apart") << QByteArray("a'b")
                                                 << QByteArray("a\xe2\x80\x98"
                                                               "b")
                                                 << false << false;
    }
    void apostrophesAndHyphensCompareAsOne() {
        QFETCH(QByteArray, a);
        QFETCH(QByteArray, b);
        QFETCH(bool, matchCase);
        QFETCH(bool, same);
        const WordCollator root("");
        WordForms forms = Choices(true, false);
        // Set before the keys object is built from the forms, so that it takes effect.
        forms.matchCase = matchCase;
        const FormKeys keys(forms, root);
        // Equal keys are what makes two spellings one word. Rows with false check that the keys do
        // differ, so keys that fold too much fail as well.
        QCOMPARE(keys.key(a.toStdString()) == keys.key(b.toStdString()), same);
    }
};

// Runs the slots under a QCoreApplication, without a display. The .moc file is included after it
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestFormWords)
#include "test_form_words.moc"
