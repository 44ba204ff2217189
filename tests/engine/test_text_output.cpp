// The counter's plain-text writers on their own: the report's lines for words and phrases, the
// statistics lines with the decimal separator given, and the two totals.
#include <QTest>

#include "output/count_totals.h"
#include "output/report_text.h"
#include "output/statistics_text.h"
#include "tests/engine/written_bytes.h"

using namespace lexiquant;

namespace {

// Pads to a column of 30 characters. The caller gives the width in characters because bytes would
// mislead: "café" is 5 bytes but 4 characters, so it gets 26 blanks and makes 31 bytes.
QByteArray Wide(const QByteArray& text, int characters) {
    return text + QByteArray(30 - characters, ' ');
}

} // namespace

// Each test passes a writer function a FileWriter and compares the bytes that come out, so blanks,
// line ends and separators count as much as the figures.
class TestTextOutput : public QObject {
    Q_OBJECT

private slots:
    void reportCaptions_data() {
        QTest::addColumn<int>("phraseLength");
        QTest::addColumn<QByteArray>("caption");
        QTest::newRow("words") << 1 << QByteArray("Words");
        QTest::newRow("phrases") << 2 << QByteArray("Phrases");
    }
    void reportCaptions() {
        QFETCH(int, phraseLength);
        QFETCH(QByteArray, caption);
        // Count and percentage go in as finished text; the writer lays them out and does no
        // arithmetic.
        const std::vector<ResultRow> rows{{"caf\xc3\xa9", "2", "   66.67%"}};
        // caption.size() counts bytes, which equals characters here as both captions are ASCII.
        // The caption line ends in a blank before its line feed, the row's line does not.
        QCOMPARE(WrittenBytes([&](FileWriter& w) { WriteReportText(rows, phraseLength, w); }),
                 "Zuri Davoviv Report \n___________________ \n" + Wide(caption, caption.size()) +
                     " " + Wide("Count", 5) + " " + Wide("Percentage", 10) + " \n" +
                     Wide("caf\xc3\xa9", 4) + " " + Wide("2", 1) + " " + Wide("   66.67%", 9) +
                     "\n");
    }

    // The figures follow from the values set in statisticsLines: 2 unique of 3 gives 0.6667, 1
    // hapax of 2 unique gives 50.00%, and 11 characters over 3 words give 3.67.
    void statisticsLines_data() {
        QTest::addColumn<int>("phraseLength");
        QTest::addColumn<QByteArray>("separator");
        QTest::addColumn<QByteArray>("lines");
        QTest::newRow("words")
            << 1 << QByteArray(".")
            << QByteArray("Total Word Count: 3\nTotal Unique Words: 2\nType/Token Ratio: 0.6667\n"
                          "Hapax Legomena: 1 (50.00%)\nAverage Word Length: 3.67\n"
                          "Longest Word: caf\xc3\xa9 (4 characters)\n");
        QTest::newRow("words, decimal comma")
            << 1 << QByteArray(",")
            << QByteArray("Total Word Count: 3\nTotal Unique Words: 2\nType/Token Ratio: 0,6667\n"
                          "Hapax Legomena: 1 (50,00%)\nAverage Word Length: 3,67\n"
                          "Longest Word: caf\xc3\xa9 (4 characters)\n");
        // For phrases the lines on average length and longest word are left out, not written with
        // empty values.
        QTest::newRow("phrases") << 2 << QByteArray(",")
                                 << QByteArray(
                                        "Total Phrase Count: 3\nTotal Unique Phrases: 2\n"
                                        "Type/Token Ratio: 0,6667\nHapax Legomena: 1 (50,00%)\n");
    }
    void statisticsLines() {
        QFETCH(int, phraseLength);
        QFETCH(QByteArray, separator);
        QFETCH(QByteArray, lines);
        CountResult result;
        result.totals = {3, 2};
        // In order: words that occur once, characters in all, the longest word and its length in
        // characters. The 11 and the 4 are set for phrases too, where no line may show them.
        result.statistics = {1, 11, phraseLength == 1 ? "caf\xc3\xa9" : "", 4};
        QCOMPARE(WrittenBytes([&](FileWriter& w) {
                     WriteStatisticsText(result, phraseLength, separator.toStdString(), w);
                 }),
                 lines);
    }

    void totals_data() {
        QTest::addColumn<int>("phraseLength");
        QTest::addColumn<QByteArray>("lines");
        QTest::newRow("words") << 1 << QByteArray("Total Word Count: 12\nTotal Unique Words: 7\n");
        // Four words rather than two, so that the phrase wording is shown not to depend on a
        // length of 2.
        QTest::newRow("phrases") << 4
                                 << QByteArray("Total Phrase Count: 12\nTotal Unique Phrases: 7\n");
    }
    void totals() {
        QFETCH(int, phraseLength);
        QFETCH(QByteArray, lines);
        QCOMPARE(WrittenBytes([&](FileWriter& w) {
                     // The totals are 12 occurrences and 7 different ones; just these two lines
                     // are written, without the statistics.
                     WriteCountTotals(WordTotals{12, 7}, phraseLength, w);
                 }),
                 lines);
    }
};

// The writers need no window system, so the guiless main is enough.
QTEST_GUILESS_MAIN(TestTextOutput)
#include "test_text_output.moc"
