// The counter's JSON on its own: texts as string literals, the results object of words and of
// phrases, and the statistics object with and without the word length figures.
#include <QTest>

#include "output/json_text.h"
#include "output/results_json.h"
#include "output/statistics_json.h"
#include "tests/engine/written_bytes.h"

using namespace lexiquant;

namespace {

/// Three words, two distinct, "café" the longest; its rows as the counter makes them.
CountResult WordsResult() {
    // Built by value on each call, so a test can change its copy without touching the others.
    CountResult result;
    // The second word holds quotes and a backslash so that escaping is tested through the whole
    // writer, and the percentages keep their leading spaces. Counts are strings here but come out
    // as bare JSON numbers.
    result.rows = {{"caf\xc3\xa9", "2", "   66.67%"}, {"say \"hi\"\\", "1", "   33.33%"}};
    result.totals = {3, 2};
    // Set by hand: one word that occurs once, a summed length of 11 (11 / 3 words gives the 3.67
    // expected below), and the longest word's length in characters, 4, though "café" takes five
    // bytes.
    result.statistics = {1, 11, "caf\xc3\xa9", 4};
    return result;
}

} // namespace

// Output is compared byte for byte, so key order, spacing, number of decimals and the final
// newline are all part of what these tests fix.
class TestJsonOutput : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs stringLiterals() once per row added here; the column names must match its
    // QFETCH variables.
    void stringLiterals_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("literal");
        QTest::newRow("plain") << QByteArray("cat") << QByteArray("\"cat\"");
        QTest::newRow("empty") << QByteArray("") << QByteArray("\"\"");
        QTest::newRow("quote and backslash")
            << QByteArray("a\"b\\c") << QByteArray("\"a\\\"b\\\\c\"");
        QTest::newRow("named controls") << QByteArray("\n\r\t") << QByteArray("\"\\n\\r\\t\"");
        QTest::newRow("other controls")
            << QByteArray("\x01\x1f\x08", 3) << QByteArray("\"\\u0001\\u001f\\u0008\"");
        // The explicit size 3 matters: without it QByteArray would stop at the NUL and hold only
        // "a".
        QTest::newRow("nul") << QByteArray("a\0b", 3) << QByteArray("\"a\\u0000b\"");
        QTest::newRow("UTF-8 and DEL as they are")
            << QByteArray("\xc3\xa9\xe2\x80\xa6\x7f") << QByteArray("\"\xc3\xa9\xe2\x80\xa6\x7f\"");
    }
    void stringLiterals() {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, literal);
        // Passing the size keeps the bytes after an embedded NUL, which a conversion from a bare
        // char pointer would drop.
        const std::string json = JsonString(std::string_view(text.constData(), text.size()));
        QCOMPARE(QByteArray::fromStdString(json), literal);
    }

    void resultsOfWords() {
        QCOMPARE(WrittenBytes([](FileWriter& w) { WriteResultsJson(WordsResult(), 1, w); }),
                 QByteArray("{\"words\": 3, \"unique\": 2, \"rows\": [{\"word\": \"caf\xc3\xa9\", "
                            "\"count\": 2, \"percentage\": \"   66.67%\"}, {\"word\": "
                            "\"say \\\"hi\\\"\\\\\", \"count\": 1, \"percentage\": \"   33.33%\"}]}"
                            "\n"));
    }

    void resultsOfPhrases() {
        CountResult result;
        result.rows = {{"the cat", "1", "  100.00%"}};
        result.totals = {1, 1};
        // A length of 2 changes the keys of the totals and adds "phrase_length", while each row
        // still names its text "word".
        QCOMPARE(WrittenBytes([&](FileWriter& w) { WriteResultsJson(result, 2, w); }),
                 QByteArray("{\"phrases\": 1, \"unique_phrases\": 1, \"phrase_length\": 2, "
                            "\"rows\": [{\"word\": \"the cat\", \"count\": 1, \"percentage\": "
                            "\"  100.00%\"}]}\n"));
    }

    // A row that merges several written forms lists them; a row of one form (or of none
    // listed, as without a word-form choice) keeps the row as it was.
    void writtenFormsOfTheRows() {
        CountResult result = WordsResult();
        // Entries match the rows by index. The first has two forms (1 + 1 = the row's 2), so
        // "forms" appears; the second has one, so "say" is not written.
        result.writtenForms = {{{"Caf\xc3\xa9", 1}, {"cafe\"", 1}}, {{"say", 1}}};
        QCOMPARE(
            WrittenBytes([&](FileWriter& w) { WriteResultsJson(result, 1, w); }),
            QByteArray("{\"words\": 3, \"unique\": 2, \"rows\": [{\"word\": \"caf\xc3\xa9\", "
                       "\"count\": 2, \"percentage\": \"   66.67%\", \"forms\": [{\"form\": "
                       "\"Caf\xc3\xa9\", \"count\": 1}, {\"form\": \"cafe\\\"\", \"count\": 1}]}, "
                       "{\"word\": \"say \\\"hi\\\"\\\\\", \"count\": 1, \"percentage\": "
                       "\"   33.33%\"}]}\n"));
    }

    void noRows() {
        CountResult result;
        QCOMPARE(WrittenBytes([&](FileWriter& w) { WriteResultsJson(result, 1, w); }),
                 QByteArray("{\"words\": 0, \"unique\": 0, \"rows\": []}\n"));
    }

    void statisticsOfWords() {
        // 2 / 3 gives 0.6667 to four decimals; the hapax share is a percentage of the distinct
        // words, 1 / 2 = 50.00, not of all three.
        QCOMPARE(WrittenBytes([](FileWriter& w) { WriteStatisticsJson(WordsResult(), 1, w); }),
                 QByteArray("{\"words\": 3, \"unique\": 2, \"type_token_ratio\": 0.6667, "
                            "\"hapax_legomena\": 1, \"hapax_share\": 50.00, "
                            "\"average_word_length\": 3.67, \"longest_word\": \"caf\xc3\xa9\", "
                            "\"longest_word_length\": 4}\n"));
    }

    // Phrases have no word length figures.
    void statisticsOfPhrases() {
        CountResult result = WordsResult();
        // Zero figures alone do not remove "average_word_length": statisticsOfNoWords() still
        // expects it at length 1.
        result.statistics = {1, 0, "", 0};
        QCOMPARE(WrittenBytes([&](FileWriter& w) { WriteStatisticsJson(result, 3, w); }),
                 QByteArray("{\"phrases\": 3, \"unique_phrases\": 2, \"phrase_length\": 3, "
                            "\"type_token_ratio\": 0.6667, \"hapax_legomena\": 1, "
                            "\"hapax_share\": 50.00}\n"));
    }

    // A text without words has no longest word.
    void statisticsOfNoWords() {
        CountResult result;
        // With zero words the ratios have a zero divisor; they must come out as 0, since JSON has
        // no NaN.
        QCOMPARE(WrittenBytes([&](FileWriter& w) { WriteStatisticsJson(result, 1, w); }),
                 QByteArray("{\"words\": 0, \"unique\": 0, \"type_token_ratio\": 0.0000, "
                            "\"hapax_legomena\": 0, \"hapax_share\": 0.00, "
                            "\"average_word_length\": 0.00}\n"));
    }
};

// Supplies a main() without a GUI application. The .moc include after it is needed because the
// Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestJsonOutput)
#include "test_json_output.moc"
