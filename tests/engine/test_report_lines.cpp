// The printed report's lines and fields.
#include <QTest>

#include "output/report_lines.h"

using namespace lexiquant;

// Checks the report that is built from three column captions and the rows, first as whole lines
// and joined text, then through the padding of a single field. The fixed column positions tie the
// two tests together: fields 30 characters wide with one blank between them start at 0, 31 and 62.
class TestReportLines : public QObject {
    Q_OBJECT
private slots:
    void workedExample() {
        auto lines = ReportLines(ResultsColumnCaptions(),
                                 {{"and", "1", "   20.00%"}, {"the", "2", "   40.00%"}});
        QCOMPARE(lines.size(), std::size_t(5));
        QCOMPARE(lines[0], ReportLine{"Zuri Davoviv Report "});
        QCOMPARE(lines[1], ReportLine{"___________________ "});
        QCOMPARE(lines[2].size(), std::size_t(6));
        // The caption line is 3 × 31 = 93 characters long, while a row ends with its last field:
        // 30 + 1 + 30 + 1 + 30 = 92.
        QCOMPARE(JoinPieces(lines[2]).size(), std::size_t(93));
        QCOMPARE(JoinPieces(lines[2]).substr(0, 36),
                 std::string("Words" + std::string(26, ' ') + "Count"));
        std::string row = JoinPieces(lines[3]);
        QCOMPARE(row.size(), std::size_t(92));
        QCOMPARE(row.find('1'), std::size_t(31));
        QCOMPARE(row.substr(62, 9), std::string("   20.00%"));
    }

    void fieldWidths_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("characters");
        QTest::newRow("short is padded") << "abc" << 30;
        QTest::newRow("exactly 30 unchanged") << QString(30, 'x') << 30;
        QTest::newRow("35 sent whole") << QString(35, 'y') << 35;
        QTest::newRow("accented letters count once")
            << QString::fromUtf8("\xc3\xa9t\xc3\xa9") << 30;
    }
    void fieldWidths() {
        QFETCH(QString, text);
        QFETCH(int, characters);
        QCOMPARE(QString::fromStdString(MakeFieldWide(text.toStdString())).size(), characters);
    }
};

QTEST_GUILESS_MAIN(TestReportLines)
#include "test_report_lines.moc"
