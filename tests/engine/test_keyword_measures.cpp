// A word's measures in a target against a reference: frequencies per million, log-likelihood,
// Log Ratio and sign, on 2x2 tables worked by hand and on corpora of 2^60 words.
#include <QTest>

#include <cmath>
#include <stdexcept>

#include "analysis/compare/keyword_measures.h"
#include "platform/errors.h"

using namespace lexiquant;

Q_DECLARE_METATYPE(KeywordSign)

namespace {

const double kLn2 = std::log(2.0);

/// Within `relative` of `expected`, or both zero.
bool Near(double actual, double expected, double relative) {
    return std::fabs(actual - expected) <= relative * std::fabs(expected);
}

} // namespace

class TestKeywordMeasures : public QObject {
    Q_OBJECT

private slots:
    void workedByHand_data() {
        QTest::addColumn<qint64>("a"); // the word in the target
        QTest::addColumn<qint64>("b"); // the word in the reference
        QTest::addColumn<qint64>("c"); // the target's words
        QTest::addColumn<qint64>("d"); // the reference's words
        QTest::addColumn<double>("logLikelihood");
        QTest::addColumn<double>("logRatio");
        QTest::addColumn<KeywordSign>("sign");
        QTest::addColumn<QStringList>("figures");
        // E1 = 100 x 10 / 200 = 5, E2 = 100 x 10 / 200 = 5; G2 = 2 x (10 ln(10/5) + 0, the zero
        // count adding nothing) = 20 ln 2 = 13.8629. Log Ratio with 0.5 for the zero:
        // log2((10/100) / (0.5/100)) = log2 20 = 4.3219.
        QTest::newRow("none in the reference")
            << 10LL << 0LL << 100LL << 100LL << 20 * kLn2 << std::log2(20.0)
            << KeywordSign::Positive << QStringList{"100000.0000", "0.0000", "13.8629", "4.3219"};
        // E1 = 300 x 6 / 400 = 4.5, E2 = 100 x 6 / 400 = 1.5; G2 = 2 x (0 + 6 ln(6/1.5)) =
        // 12 ln 4 = 24 ln 2 = 16.6355. log2((0.5/300) / (6/100)) = log2(50/1800) = -log2 36.
        QTest::newRow("none in the target")
            << 0LL << 6LL << 300LL << 100LL << 24 * kLn2 << -std::log2(36.0)
            << KeywordSign::Negative << QStringList{"0.0000", "60000.0000", "16.6355", "-5.1699"};
        // E1 = 1000 x 25 / 5000 = 5, E2 = 4000 x 25 / 5000 = 20; G2 = 2 x (20 ln 4 + 5 ln(1/4))
        // = 30 ln 4 = 60 ln 2 = 41.5888. log2((20/1000) / (5/4000)) = log2 16 = 4.
        QTest::newRow("both counts")
            << 20LL << 5LL << 1000LL << 4000LL << 60 * kLn2 << 4.0 << KeywordSign::Positive
            << QStringList{"20000.0000", "1250.0000", "41.5888", "4.0000"};
        // 3/100 = 6/200: O = E on both sides.
        QTest::newRow("equal frequencies")
            << 3LL << 6LL << 100LL << 200LL << 0.0 << 0.0 << KeywordSign::Even
            << QStringList{"30000.0000", "30000.0000", "0.0000", "0.0000"};
        // Both counts 0.5: log2((0.5/100) / (0.5/400)) = 2, though the frequencies are equal.
        QTest::newRow("in neither")
            << 0LL << 0LL << 100LL << 400LL << 0.0 << 2.0 << KeywordSign::Even
            << QStringList{"0.0000", "0.0000", "0.0000", "2.0000"};
        // 3 x 10^6 / (2 x 10^10) = 0.00015 exactly, where the double 0.00015 is just below it.
        // E1 = 3 x 2 10^10 / (2 10^10 + 10^6), so G2 = 6 ln(1 + 10^6 / (2 10^10)); Log Ratio
        // log2((3 / (2 10^10)) / (0.5 / 10^6)) = log2(3 10^-4), below 0 though the target uses
        // the word more: the 0.5 standing for the reference's zero is large in a small reference.
        QTest::newRow("a frequency at an exact half")
            << 3LL << 0LL << 20000000000LL << 1000000LL << 6 * std::log1p(1e6 / 2e10)
            << std::log2(3e-4) << KeywordSign::Positive
            << QStringList{"0.0002", "0.0000", "0.0003", "-11.7027"};
    }
    void workedByHand() {
        QFETCH(qint64, a);
        QFETCH(qint64, b);
        QFETCH(qint64, c);
        QFETCH(qint64, d);
        QFETCH(double, logLikelihood);
        QFETCH(double, logRatio);
        QFETCH(KeywordSign, sign);
        QFETCH(QStringList, figures);
        const KeywordTotals totals{c, d};
        const KeywordMeasures measures = MeasureKeyword(a, b, totals);
        QVERIFY2(Near(measures.logLikelihood, logLikelihood, 1e-15),
                 qPrintable(QString::number(measures.logLikelihood, 'g', 17)));
        QVERIFY2(Near(measures.logRatio, logRatio, 1e-15),
                 qPrintable(QString::number(measures.logRatio, 'g', 17)));
        QCOMPARE(measures.sign, sign);
        QCOMPARE(measures.targetPerMillion, 1e6 * double(a) / double(c));
        QCOMPARE(measures.referencePerMillion, 1e6 * double(b) / double(d));
        const KeywordFigures texts = KeywordFiguresOf(a, b, totals, measures, ".");
        QCOMPARE((QStringList{QString::fromStdString(texts.targetPerMillion),
                              QString::fromStdString(texts.referencePerMillion),
                              QString::fromStdString(texts.logLikelihood),
                              QString::fromStdString(texts.logRatio)}),
                 figures);
    }

    void largeCorpora_data() {
        QTest::addColumn<qint64>("a");
        QTest::addColumn<qint64>("b");
        QTest::addColumn<qint64>("c");
        QTest::addColumn<qint64>("d");
        QTest::addColumn<double>("logLikelihood");
        // The values at 60 digits. 2 x (a ln(a/E1) + b ln(b/E2)) in doubles keeps only 6 to 8
        // of their digits: each term is near a million times G2, with the opposite sign.
        QTest::newRow("a million words against 10^12") << 1000000LL << 999000LL << 1000000000000LL
                                                       << 1000000000000LL << 0.50025014592714796358;
        QTest::newRow("near 2^40 against 2^61")
            << (1LL << 40) << (1LL << 40) + (1LL << 20) << (1LL << 61) << (1LL << 61) + 12345
            << 0.49999975596769750206;
        QTest::newRow("totals filling 63 bits") << 123456789LL << 987654321LL << (1LL << 62)
                                                << (1LL << 62) - 1 << 765144636.09799050086;
    }
    void largeCorpora() {
        QFETCH(qint64, a);
        QFETCH(qint64, b);
        QFETCH(qint64, c);
        QFETCH(qint64, d);
        QFETCH(double, logLikelihood);
        const double actual = LogLikelihood(a, b, KeywordTotals{c, d});
        QVERIFY2(Near(actual, logLikelihood, 1e-14), qPrintable(QString::number(actual, 'g', 17)));
    }

    void separator() {
        const KeywordTotals totals{1000, 4000};
        const KeywordFigures texts =
            KeywordFiguresOf(20, 5, totals, MeasureKeyword(20, 5, totals), ",");
        QCOMPARE(QString::fromStdString(texts.referencePerMillion), QString("1250,0000"));
        QCOMPARE(QString::fromStdString(texts.logLikelihood), QString("41,5888"));
    }

    void refusals() {
        QVERIFY_THROWS_EXCEPTION(Error, MeasureKeyword(0, 1, KeywordTotals{0, 10}));
        QVERIFY_THROWS_EXCEPTION(Error, MeasureKeyword(1, 0, KeywordTotals{10, 0}));
        QVERIFY_THROWS_EXCEPTION(Error, MeasureKeyword(1, 1, KeywordTotals{1LL << 62, 1LL << 62}));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                                 MeasureKeyword(1, 1, KeywordTotals{-1, 10}));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                                 MeasureKeyword(11, 1, KeywordTotals{10, 10}));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                                 MeasureKeyword(1, -1, KeywordTotals{10, 10}));
    }
};

QTEST_GUILESS_MAIN(TestKeywordMeasures)
#include "test_keyword_measures.moc"
