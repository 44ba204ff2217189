// Loading a stop list into the filter list: only the words the list lacks, compared as written,
// each as a new last line in the way Add to filter list adds one.
#include <QtTest>
#include <algorithm>
#include <set>

#include "analysis/stoplists/stop_list_addition.h"
#include "analysis/stoplists/stop_lists.h"
#include "analysis/words/filter_list.h"

using lexiquant::FilterList;

// StopListAddition returns only the text to append, never the whole list. The table pins down its
// form and which words it leaves out; the last test appends real stop lists and reads the result
// back with FilterEntriesOf.
class TestStopListAddition : public QObject {
    Q_OBJECT
private slots:
    // The end of the list decides the form. If the list is empty or ends with a line break, each
    // word is followed by CR LF; otherwise each is preceded by one, so that the first word does
    // not run into the last line. Either way the list keeps its kind of ending.
    void addition_data() {
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QByteArray>("addition");
        const QStringList ab{"a", "b"};
        QTest::newRow("empty list: each word then a line break")
            << QByteArray() << ab << QByteArray("a\r\nb\r\n");
        QTest::newRow("list ending with a line break")
            << QByteArray("x\r\n") << ab << QByteArray("a\r\nb\r\n");
        // "x" and the addition make the lines x, a and b, again without a line break at the end.
        QTest::newRow("list ending inside a line: a line break before each word")
            << QByteArray("x") << ab << QByteArray("\r\na\r\nb");
        QTest::newRow("list ending with a lone LF")
            << QByteArray("x\n") << ab << QByteArray("a\r\nb\r\n");
        QTest::newRow("list ending with a lone CR")
            << QByteArray("x\r") << ab << QByteArray("a\r\nb\r\n");
        QTest::newRow("list of blank lines")
            << QByteArray("\r\n\r\n") << QStringList{"a"} << QByteArray("a\r\n");
        QTest::newRow("a word in the list is left out")
            << QByteArray("b\r\nx") << QStringList{"a", "b", "c"} << QByteArray("\r\na\r\nc");
        QTest::newRow("the last line, without a line break, is in the list")
            << QByteArray("x\r\nb") << ab << QByteArray("\r\na");
        // LF and CR each end a line on their own, so a, b and c are found and only d is new. The
        // list ends inside the line "c", hence the CR LF in front.
        QTest::newRow("lines broken by lone LF and lone CR")
            << QByteArray("a\nb\rc") << QStringList{"a", "b", "c", "d"} << QByteArray("\r\nd");
        // E2 80 A8 is the line separator U+2028 in UTF-8, which parts a from b. The literal is cut
        // in two because the b would otherwise be read as another hex digit of \xA8.
        QTest::newRow("pieces between line separators are entries")
            << QByteArray("a\xE2\x80\xA8"
                          "b\r\n")
            << QStringList{"a", "b", "c"} << QByteArray("c\r\n");
        QTest::newRow("every word in the list: nothing")
            << QByteArray("b\r\na") << ab << QByteArray();
        QTest::newRow("no words: nothing") << QByteArray("x") << QStringList{} << QByteArray();
        // The second "a" is not in the list either, so words already added must be remembered as
        // well.
        QTest::newRow("a word twice in the stop list goes in once")
            << QByteArray() << QStringList{"a", "a", "b", "a"} << QByteArray("a\r\nb\r\n");
        QTest::newRow("an empty word is never added")
            << QByteArray() << QStringList{"", "a"} << QByteArray("a\r\n");
        // Compared as written: the list may be read with letter case counting.
        QTest::newRow("another letter case is another entry")
            << QByteArray("The\r\n") << QStringList{"the"} << QByteArray("the\r\n");
        // Entries are not trimmed: "the " and " the" both differ from "the", which is therefore
        // added.
        QTest::newRow("a line with a blank is another entry")
            << QByteArray("the \r\n the\r\n") << QStringList{"the"} << QByteArray("the\r\n");
        QTest::newRow("a part of a line is no entry")
            << QByteArray("of the\r\n") << QStringList{"of", "the"} << QByteArray("of\r\nthe\r\n");
        QTest::newRow("UTF-8 words") << QByteArray("f\xC3\xBCr\r\n")
                                     << QStringList{"f\xC3\xBCr", "\xC3\xBC"
                                                                  "ber"}
                                     << QByteArray("\xC3\xBC"
                                                   "ber\r\n");
    }
    // The table holds the words as QString; toStdString turns them into UTF-8, the form in which
    // they are compared with the bytes of the list.
    void addition() {
        QFETCH(QByteArray, list);
        QFETCH(QStringList, words);
        QFETCH(QByteArray, addition);
        FilterList stopList;
        for (const QString& word : words)
            stopList.push_back(word.toStdString());
        QCOMPARE(
            QByteArray::fromStdString(lexiquant::StopListAddition(list.toStdString(), stopList)),
            addition);
    }

    // A real stop list after the user's lines: those lines stay as they were, then the words
    // the list lacks in the stop list's order; loading it again adds nothing.
    void realStopListAppendedOnce() {
        const FilterList english = lexiquant::StopListOf("en");
        // The text ends inside the line "of the", so each added word brings its line break in
        // front, and that line stays an entry of its own.
        const std::string typed = "Zebra\r\nthe\r\nof the";
        std::string list = typed + lexiquant::StopListAddition(typed, english);

        // "the" is skipped because it was typed already. The comparison covers order too, and it
        // holds only if the English list has no word twice, since the addition takes each word
        // once.
        FilterList expected{"Zebra", "the", "of the"};
        for (const std::string& word : english)
            if (word != "the")
                expected.push_back(word);
        QVERIFY(lexiquant::FilterEntriesOf(list) == expected);
        QCOMPARE(lexiquant::StopListAddition(list, english), std::string());

        // A second language after the first: only its words that English lacks.
        const FilterList german = lexiquant::StopListOf("de");
        // The right-hand side is worked out from the list as it stands, English words included,
        // before anything is appended.
        list += lexiquant::StopListAddition(list, german);
        const FilterList entries = lexiquant::FilterEntriesOf(list);
        // A set drops duplicates, so equal sizes show that words common to both languages went in
        // only once.
        QCOMPARE(std::set<std::string>(entries.begin(), entries.end()).size(), entries.size());
        // Exactly one: 0 would be a German word lost, 2 a word added although English had brought
        // it.
        for (const std::string& word : german)
            QVERIFY(std::ranges::count(entries, word) == 1);
    }
};

QTEST_GUILESS_MAIN(TestStopListAddition)
#include "test_stop_list_addition.moc"
