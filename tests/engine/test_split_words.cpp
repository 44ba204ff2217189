// Cutting text into words.
#include <QTest>

#include "analysis/split_words.h"

using namespace lexiquant;

using Words = std::vector<std::string>;
Q_DECLARE_METATYPE(Words)

class TestSplitWords : public QObject {
    Q_OBJECT
private slots:
    void splits_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<Words>("words");
        QTest::newRow("empty") << QByteArray() << Words{};
        QTest::newRow("blanks and punctuation") << QByteArray(" \t\r\n!!! ???") << Words{};
        QTest::newRow("word to the last byte") << QByteArray("abc") << Words{"abc"};
        QTest::newRow("single letter") << QByteArray("a") << Words{"a"};
        QTest::newRow("digits") << QByteArray("2024 was") << Words{"2024", "was"};
        QTest::newRow("letters and digits") << QByteArray("abc123") << Words{"abc123"};
        QTest::newRow("apostrophe") << QByteArray("don't") << Words{"don", "t"};
        QTest::newRow("hyphen") << QByteArray("e-mail") << Words{"e", "mail"};
        QTest::newRow("underscore") << QByteArray("snake_case") << Words{"snake", "case"};
        QTest::newRow("full stop") << QByteArray("3.14") << Words{"3", "14"};
        QTest::newRow("line break") << QByteArray("one\r\ntwo") << Words{"one", "two"};
        QTest::newRow("case kept, every occurrence") << QByteArray("a a A") << Words{"a", "a", "A"};
        QTest::newRow("accented letter inside")
            << QByteArray("caf\xc3\xa9s na\xc3\xafve") << Words{"caf\xc3\xa9s", "na\xc3\xafve"};
        QTest::newRow("combining mark continues")
            << QByteArray("e\xcc\x81t\xc3\xa9") << Words{"e\xcc\x81t\xc3\xa9"};
        QTest::newRow("no-break space separates") << QByteArray("a\xc2\xa0"
                                                                "b")
                                                  << Words{"a", "b"};
        QTest::newRow("superscript two is no decimal digit")
            << QByteArray("m\xc2\xb2x") << Words{"m", "x"};
        QTest::newRow("Arabic-Indic digits")
            << QByteArray("\xd9\xa1\xd9\xa2") << Words{"\xd9\xa1\xd9\xa2"};
        QTest::newRow("CJK letters")
            << QByteArray("\xe6\x97\xa5\xe6\x9c\xac") << Words{"\xe6\x97\xa5\xe6\x9c\xac"};
        QTest::newRow("supplementary letter")
            << QByteArray("x\xf0\x90\x90\x80y") << Words{"x\xf0\x90\x90\x80y"};
        QTest::newRow("emoji separates") << QByteArray("a\xf0\x9f\x98\x80"
                                                       "b")
                                         << Words{"a", "b"};
        QTest::newRow("invalid bytes separate") << QByteArray("ab\xff\xc3z") << Words{"ab", "z"};
        QTest::newRow("cut-off sequence at the end") << QByteArray("ab\xe6\x97") << Words{"ab"};
    }
    void splits() {
        QFETCH(QByteArray, text);
        QFETCH(Words, words);
        QCOMPARE(SplitWords(std::string_view(text.constData(), text.size())), words);
    }
};

QTEST_GUILESS_MAIN(TestSplitWords)
#include "test_split_words.moc"
