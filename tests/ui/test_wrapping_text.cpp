// Wrapping a message: between words where it can, inside a word too long for a line (a file
// path), and at each line feed.
#include <QFontMetrics>
#include <QTest>
#include <cmath>

#include "ui/common/WrappingText.h"

class TestWrappingText : public QObject {
    Q_OBJECT
private slots:
    void wrap_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("widthOf"); // the text whose width the lines may take
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("fits") << "two words"
                              << "two words" << QStringList{"two words"};
        QTest::newRow("breaks between words") << "two words"
                                              << "two word" << QStringList{"two ", "words"};
        QTest::newRow("a word longer than a line is cut")
            << QString(30, 'x') << QString(10, 'x')
            << QStringList{QString(10, 'x'), QString(10, 'x'), QString(10, 'x')};
        QTest::newRow("a path after a word")
            << "file " + QString(12, 'y') << QString(8, 'y')
            << QStringList{"file ", QString(8, 'y'), QString(4, 'y')};
        QTest::newRow("line feeds") << "one\ntwo"
                                    << "one two three" << QStringList{"one", "two"};
    }
    void wrap() {
        QFETCH(QString, text);
        QFETCH(QString, widthOf);
        QFETCH(QStringList, lines);
        const QFont font;
        const int width = int(std::ceil(QFontMetricsF(font).horizontalAdvance(widthOf)));
        const QStringList wrapped = WrapText(text, font, width);
        QCOMPARE(wrapped, lines);
        for (const QString& line : wrapped)
            QVERIFY(QFontMetricsF(font).horizontalAdvance(line.trimmed()) <= width);
    }
};

QTEST_MAIN(TestWrappingText)
#include "test_wrapping_text.moc"
