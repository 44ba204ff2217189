// lexiquant-count's word-form options from the outside: each choice to the byte, stop lists and
// the filter on phrases' edges, lemma lists read or refused, the written forms of a row in JSON,
// --context finding every form, and a count of several threads equal to one of one thread.
#include <QTemporaryDir>
#include <QTest>

#include "tests/engine/counter_process.h"

using lexiquant::test::Count;
using lexiquant::test::kResultsHeader;
using lexiquant::test::Launch;
using lexiquant::test::Run;

class TestCountForms : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

    QString write(const QString& name, const QByteArray& bytes) {
        return lexiquant::test::WriteFile(dir, name, bytes);
    }

private slots:
    // Each choice against the count as written, the CSV's rows after its header.
    void choices_data() {
        // Qt Test runs this function to its end before the first row is tested, so the filter and
        // lemma files written inside the rows exist by then, even when a single row is asked for.
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("rows");
        // The text has one straight and one typographic apostrophe. Separated, it gives six words,
        // so don and t are 2 of 6 each. Kept, it gives three, and both spellings fall into one row
        // at 66.67%, shown as first written.
        const QByteArray joined = "don't don\xe2\x80\x99t well-known";
        QTest::newRow("as written, apostrophes and hyphens separate")
            << QStringList{} << joined
            << QByteArray("don,2,   33.33%\r\nknown,1,   16.67%\r\nt,2,   33.33%\r\n"
                          "well,1,   16.67%\r\n");
        QTest::newRow("apostrophes and hyphens kept, the apostrophes as one")
            << QStringList{"--keep-apostrophes-hyphens"} << joined
            << QByteArray("don't,2,   66.67%\r\nwell-known,1,   33.33%\r\n");
        QTest::newRow("phrases across a number as written")
            << QStringList{"-p", "2"} << QByteArray("in 2024 we")
            << QByteArray("2024 we,1,   50.00%\r\nin 2024,1,   50.00%\r\n");
        // The number is taken out before phrases are formed, so its neighbours meet: "in we" is
        // the only phrase, where the row above has two.
        QTest::newRow("phrases over a number left out")
            << QStringList{"--no-numbers", "-p", "2"} << QByteArray("in 2024 we")
            << QByteArray("in we,1,  100.00%\r\n");
        // The Arabic digit is dropped like 2024, while 4th and mp3 stay because they hold letters.
        // The four words left are 25.00% each, so numbers left out are missing from the total too.
        QTest::newRow("numbers of any script left out, words with digits kept")
            << QStringList{"--no-numbers"} << QByteArray("in 2024 we 4th \xd9\xa3 mp3")
            << QByteArray("4th,1,   25.00%\r\nin,1,   25.00%\r\nmp3,1,   25.00%\r\n"
                          "we,1,   25.00%\r\n");
        QTest::newRow("letter case matched")
            << QStringList{"--match-case"} << QByteArray("Apple apple APPLE apple")
            << QByteArray("apple,2,   50.00%\r\nApple,1,   25.00%\r\nAPPLE,1,   25.00%\r\n");
        // Words on a stop list are hidden but still counted: cat is 1 of 5 words, 20.00%, not 1 of
        // 2.
        QTest::newRow("a stop list")
            << QStringList{"--stop-list", "en"} << QByteArray("The cat and the dog")
            << QByteArray("cat,1,   20.00%\r\ndog,1,   20.00%\r\n");
        QTest::newRow("a stop list by name beside a filter file")
            << QStringList{"--stop-list", "English", "-f", write("cat.txt", "cat")}
            << QByteArray("The cat and the dog") << QByteArray("dog,1,   20.00%\r\n");
        // Both phrases of three, "a cup of" and "cup of tea", contain the filter word, so nothing
        // but the header is left.
        QTest::newRow("a phrase with a filter word inside it hidden")
            << QStringList{"-p", "3", "-f", write("of.txt", "of")} << QByteArray("a cup of tea")
            << QByteArray();
        // "a cup of" ends in the filter word and goes; "cup of tea" has it only in the middle and
        // stays, as 1 of 2 phrases. The file of.txt is the one written by the row above.
        QTest::newRow("only phrases with a filter word at an edge hidden")
            << QStringList{"-p", "3", "-f", dir.filePath("of.txt"), "--filter-phrase-edges"}
            << QByteArray("a cup of tea") << QByteArray("cup of tea,1,   50.00%\r\n");
        // In a phrase of two, both words are edges, so "cup of" and "of tea" are hidden and "a
        // cup" remains as 1 of 3.
        QTest::newRow("edges of phrases of two: every phrase with a filter word")
            << QStringList{"-p", "2", "-f", dir.filePath("of.txt"), "--filter-phrase-edges"}
            << QByteArray("a cup of tea") << QByteArray("a cup,1,   33.33%\r\n");
        // The row is shown under its commonest form: with letter case ignored, "running" occurs
        // twice, "run" and "runs" once each.
        QTest::newRow("stems") << QStringList{"--stem", "en"}
                               << QByteArray("run runs running Running")
                               << QByteArray("running,4,  100.00%\r\n");
        // The list also holds a comment and a blank line, which must be skipped. "goes" is not
        // listed, so it keeps a row of its own, 1 of 4.
        QTest::newRow("a lemma list")
            << QStringList{"--lemmas", write("go.txt", "# verbs\ngo -> went, gone\n\n")}
            << QByteArray("went gone go goes")
            << QByteArray("go,3,   75.00%\r\ngoes,1,   25.00%\r\n");
    }
    void choices() {
        QFETCH(QStringList, options);
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, rows);
        const Run run = Count(options + QStringList{write("text.txt", text)});
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, kResultsHeader + rows);
    }

    // A lemma list that cannot be read ends the count before it writes anything.
    void badLemmaList_data() {
        // The three rows cover different kinds of output, since each must read the lemma list
        // before it opens its output file.
        QTest::addColumn<QStringList>("options");
        QTest::newRow("table") << QStringList{};
        QTest::newRow("partial count") << QStringList{"--format", "counts"};
        QTest::newRow("context") << QStringList{"--context", "go"};
    }
    void badLemmaList() {
        QFETCH(QStringList, options);
        const QString list = write("bad.txt", "go -> went\n\n# no arrow below\nbe, is\n");
        const QString out = dir.filePath("not-written.txt");
        const Run run =
            Count(options + QStringList{"--lemmas", list, "-o", out, write("go.txt", "go went")});
        QCOMPARE(run.exitCode, 3);
        QCOMPARE(run.err, "lexiquant-count: Cannot read the lemma list \"" + list.toUtf8() +
                              "\". Line 4: no \"->\".\n");
        QVERIFY(run.out.isEmpty());
        QVERIFY(!QFile::exists(out));
    }

    // JSON lists the written forms of each row that merges several; a row of one form has none.
    void jsonListsTheWrittenForms() {
        // "Running" and "running" differ only in case and make one form with a count of 2, beside
        // "runs" with 1. "cat" was written one way only, so its row has no list of forms.
        const Run run = Count({"--stem", "en", "--format", "json",
                               write("run.txt", "Running cat running cat runs cat cat")});
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.out,
                 QByteArray("{\"words\": 7, \"unique\": 2, \"rows\": [{\"word\": \"cat\", "
                            "\"count\": 4, \"percentage\": \"   57.14%\"}, {\"word\": "
                            "\"Running\", \"count\": 3, \"percentage\": \"   42.86%\", "
                            "\"forms\": [{\"form\": \"Running\", \"count\": 2}, {\"form\": "
                            "\"runs\", \"count\": 1}]}]}\n"));
    }

    // Sorted by count, each row keeps its own written forms.
    void sortedRowsKeepTheirForms() {
        // By count the row of 5 moves ahead of "apple", which comes first in word order, so the
        // forms must move along with their row. The forms themselves are not sorted by count:
        // "run" with 1 stands before "runs" with 2.
        const Run run = Count({"--stem", "en", "--format", "json", "-s", "count",
                               write("order.txt", "apple run runs runs running Running")});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out,
                 QByteArray("{\"words\": 6, \"unique\": 2, \"rows\": [{\"word\": \"runs\", "
                            "\"count\": 5, \"percentage\": \"   83.33%\", \"forms\": [{\"form\": "
                            "\"run\", \"count\": 1}, {\"form\": \"runs\", \"count\": 2}, "
                            "{\"form\": \"running\", \"count\": 2}]}, {\"word\": \"apple\", "
                            "\"count\": 1, \"percentage\": \"   16.67%\"}]}\n"));
    }

    // --context finds every occurrence of any form of the row.
    void contextOfEveryForm_data() {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QByteArray>("matches");
        QTest::newRow("apostrophes as one")
            << QStringList{"--keep-apostrophes-hyphens", "--context", "don't"}
            << QByteArray("don't|don\xe2\x80\x99t|Don't|");
        QTest::newRow("case matched")
            << QStringList{"--match-case", "--context", "Don't", "--keep-apostrophes-hyphens"}
            << QByteArray("Don't|");
        // The word asked for does not occur in the text itself; it is found only through the stem
        // it shares with "running" and "runs".
        QTest::newRow("stems") << QStringList{"--stem", "en", "--context", "run"}
                               << QByteArray("running|runs|");
    }
    void contextOfEveryForm() {
        QFETCH(QStringList, options);
        QFETCH(QByteArray, matches);
        const Run run = Count(
            options + QStringList{write("context.txt", "don't running\ndon\xe2\x80\x99t don t "
                                                       "runs Don't")});
        QCOMPARE(run.err, QByteArray());
        QByteArray found;
        // The fields are file, line, column, text before, match and text after, parted by tabs, so
        // the match has index 4. The split leaves an empty piece after the last line feed, which
        // is skipped.
        for (const QByteArray& line : run.out.split('\n'))
            if (!line.isEmpty())
                found += line.split('\t').value(4) + "|";
        QCOMPARE(found, matches);
    }

    // The threads of a large file cut words as one thread does.
    void threadsCutWordsAsOne_data() {
        QTest::addColumn<QStringList>("options");
        QTest::newRow("words") << QStringList{"--keep-apostrophes-hyphens", "--no-numbers"};
        QTest::newRow("phrases") << QStringList{
            "--keep-apostrophes-hyphens", "--no-numbers", "-p", "2", "-s", "count"};
    }
    void threadsCutWordsAsOne() {
        QFETCH(QStringList, options);
        QByteArray text;
        // Some 65,000 lines put joined words, a three-byte apostrophe, numbers and a hyphen with
        // no letter after it near wherever the threads divide the file. The literal is split
        // before "clock" because its c would be read as another digit of the hex escape.
        for (int line = 0; text.size() < 3'500'000; ++line)
            text += "don't stop at " + QByteArray::number(line % 97) +
                    ", the well-known o\xe2\x80\x99"
                    "clock rock- roll\n";
        const QString file = write("large.txt", text);
        const Run one = Count(options + QStringList{"-j", "1", file});
        const Run four = Count(options + QStringList{"-j", "4", file});
        QCOMPARE(one.exitCode, 0);
        // These two checks prove the options took effect, as equal outputs alone would not. The
        // numbers run from 0 to 96, so if they were kept, some row would begin with a 5.
        QVERIFY(one.out.contains("don't"));
        QVERIFY(!one.out.contains("\r\n5")); // no row of a number
        QVERIFY(four.out == one.out);
    }
};

QTEST_GUILESS_MAIN(TestCountForms)
#include "test_count_forms.moc"
