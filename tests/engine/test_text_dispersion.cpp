// A word's dispersion over several texts: range, DP and DP_norm, exact and rounded half away
// from zero, on cases worked by hand and on totals near the limits of 64 bits.
#include <QTest>

#include <stdexcept>
#include <vector>

#include "analysis/compare/text_dispersion.h"
#include "platform/errors.h"

using namespace lexiquant;

using Numbers = std::vector<std::int64_t>;
Q_DECLARE_METATYPE(Numbers)

namespace {

constexpr std::int64_t kTwoTo44 = std::int64_t{1} << 44;
constexpr std::int64_t kTwoTo62 = std::int64_t{1} << 62;

Numbers Times(Numbers numbers, std::int64_t factor) {
    for (std::int64_t& number : numbers)
        number *= factor;
    return numbers;
}

} // namespace

class TestTextDispersion : public QObject {
    Q_OBJECT

private slots:
    void dispersion_data() {
        QTest::addColumn<Numbers>("counts");
        QTest::addColumn<Numbers>("sizes");
        QTest::addColumn<qint64>("range");
        QTest::addColumn<QString>("dp");
        QTest::addColumn<QString>("dpNorm");
        // Texts of 100, 300 and 600 words hold 0.1, 0.3 and 0.6 of all words; the word occurs
        // 5, 0 and 5 times, so 0.5, 0 and 0.5 of it. DP = 0.5 x (|0.5 - 0.1| + |0 - 0.3| +
        // |0.5 - 0.6|) = 0.5 x (0.4 + 0.3 + 0.1) = 0.4; DP_norm = 0.4 / (1 - 0.1) = 0.4444...
        QTest::newRow("worked by hand")
            << Numbers{5, 0, 5} << Numbers{100, 300, 600} << 2LL << "0.4000"
            << "0.4444";
        // 1, 3 and 6 of 10 are the texts' shares exactly: every difference is 0.
        QTest::newRow("spread as the sizes")
            << Numbers{1, 3, 6} << Numbers{100, 300, 600} << 3LL << "0.0000"
            << "0.0000";
        // All in the smallest: 0.5 x (|1 - 0.1| + 0.3 + 0.6) = 0.9, the most DP can be here,
        // so DP_norm = 0.9 / 0.9 = 1.
        QTest::newRow("all in the smallest text")
            << Numbers{10, 0, 0} << Numbers{100, 300, 600} << 1LL << "0.9000"
            << "1.0000";
        // Two halves; 12469 of 20000 occurrences in the first: DP = |0.62345 - 0.5| = 0.12345
        // exactly, written 0.1235 (a half away from zero), DP_norm = 0.12345 / 0.5 = 0.2469.
        QTest::newRow("an exact half")
            << Numbers{12469, 7531} << Numbers{20000, 20000} << 2LL << "0.1235"
            << "0.2469";
        // The same shares times 2^44: C x S passes 2^117 and 2 x 10^4 x P would pass 2^128.
        QTest::newRow("an exact half, in large texts")
            << Times({12469, 7531}, kTwoTo44) << Times({20000, 20000}, kTwoTo44) << 2LL << "0.1235"
            << "0.2469";
        // Words 0, 100, 300 of 400; 4 occurrences all in the second: DP = 0.5 x (0 + |1 - 0.25|
        // + |0 - 0.75|) = 0.75; the empty text's share 0 leaves DP_norm = DP.
        QTest::newRow("an empty text among them")
            << Numbers{0, 4, 0} << Numbers{0, 100, 300} << 1LL << "0.7500"
            << "0.7500";
        // S = 2^63 - 1, all of the word in the first text of 2^62 words: DP = 1 - 2^62 / S =
        // (2^62 - 1) / (2^63 - 1), just under a half; DP_norm = DP / (2^62 / S) = 1 - 2^-62.
        QTest::newRow("totals at 64 bits")
            << Numbers{kTwoTo62, 0} << Numbers{kTwoTo62, kTwoTo62 - 1} << 1LL << "0.5000"
            << "1.0000";
        QTest::newRow("a single text") << Numbers{7} << Numbers{50} << 1LL << "0.0000"
                                       << "0.0000";
    }
    void dispersion() {
        QFETCH(Numbers, counts);
        QFETCH(Numbers, sizes);
        QFETCH(qint64, range);
        QFETCH(QString, dp);
        QFETCH(QString, dpNorm);
        const TextDispersion dispersion = DispersionAcrossTexts(counts, TextSizes(sizes), ".");
        QCOMPARE(dispersion.range, range);
        QCOMPARE(QString::fromStdString(dispersion.dp.text), dp);
        QCOMPARE(QString::fromStdString(dispersion.dpNorm.text), dpNorm);
    }

    void valuesAreUnrounded() {
        const TextDispersion dispersion =
            DispersionAcrossTexts(Numbers{5, 0, 5}, TextSizes({100, 300, 600}), ",");
        QCOMPARE(dispersion.dp.value, 0.4);
        QCOMPARE(dispersion.dpNorm.value, 4.0 / 9.0);
        QCOMPARE(QString::fromStdString(dispersion.dpNorm.text), QString("0,4444"));
    }

    void manyTexts() {
        // 10,000 texts of 2^49 words, the word 2^40 times in each of the first half: shares
        // 1/5000 where the sizes give 1/10000, so DP = 0.5 x (5000 x 1/10000 + 5000 x 1/10000)
        // = 0.5, and the smallest share is 1/10000: DP_norm = 0.5 / 0.9999 = 0.50005...
        Numbers counts(10000, 0);
        std::fill(counts.begin(), counts.begin() + 5000, std::int64_t{1} << 40);
        const TextDispersion dispersion =
            DispersionAcrossTexts(counts, TextSizes(Numbers(10000, std::int64_t{1} << 49)), ".");
        QCOMPARE(dispersion.range, 5000);
        QCOMPARE(QString::fromStdString(dispersion.dp.text), QString("0.5000"));
        QCOMPARE(QString::fromStdString(dispersion.dpNorm.text), QString("0.5001"));
    }

    void refusals() {
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, TextSizes(Numbers{}));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, TextSizes(Numbers{5, -1}));
        QVERIFY_THROWS_EXCEPTION(Error, TextSizes(Numbers{kTwoTo62, kTwoTo62}));
        const TextSizes sizes(Numbers{10, 20});
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                                 DispersionAcrossTexts(Numbers{1}, sizes, "."));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                                 DispersionAcrossTexts(Numbers{11, 0}, sizes, "."));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                                 DispersionAcrossTexts(Numbers{-1, 2}, sizes, "."));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                                 DispersionAcrossTexts(Numbers{0, 0}, sizes, "."));
        // The texts a word occurs in, listed: each once, in order, among those compared.
        using Listed = std::vector<TextCount>;
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                                 DispersionOfOccurrences(Listed{{1, 2}, {0, 2}}, sizes, "."));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                                 DispersionOfOccurrences(Listed{{1, 2}, {1, 2}}, sizes, "."));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                                 DispersionOfOccurrences(Listed{{2, 1}}, sizes, "."));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                                 DispersionOfOccurrences(Listed{}, sizes, "."));
    }

    // The texts a word occurs in give the figures of all the texts' counts.
    void occurrencesListed() {
        const TextSizes sizes(Numbers{100, 300, 600, 50});
        const TextDispersion listed =
            DispersionOfOccurrences(std::vector<TextCount>{{0, 5}, {2, 5}}, sizes, ".");
        QCOMPARE(listed, DispersionAcrossTexts(Numbers{5, 0, 5, 0}, sizes, "."));
        QCOMPARE(listed.range, 2);
    }
};

QTEST_GUILESS_MAIN(TestTextDispersion)
#include "test_text_dispersion.moc"
