// The critical values of the log-likelihood: the normal quantile to full precision, the four
// levels, and Bonferroni's correction; reference values computed at 50 digits.
#include <QTest>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "analysis/compare/critical_values.h"
#include "analysis/compare/decimal_rounding.h"

using namespace lexiquant;

// Lets the enumeration be the type of a data column; addColumn and QFETCH need a registered
// metatype.
Q_DECLARE_METATYPE(Significance)

namespace {

/// At most `units` units in the last place from `expected`.
bool WithinUnits(double actual, double expected, int units) {
    // The unit is the gap between `expected` and the next double above it, about 2.2e-16 for 1.96.
    // At zero that gap shrinks to the smallest subnormal, so the measure is of no use there. A NaN
    // fails, since comparisons with it are false.
    return std::fabs(actual - expected) <=
           units * (std::nextafter(expected, std::numeric_limits<double>::infinity()) - expected);
}

} // namespace

// The three functions are checked from the bottom up: the normal quantile, the critical value with
// one degree of freedom, which is the square of the quantile at half the level, and the value used
// for keywords. For 0.05 that is 1.95996 squared, or 3.84146.
class TestCriticalValues : public QObject {
    Q_OBJECT

private slots:
    // The argument is the probability above the quantile, while the row names give the one below
    // it: 0.025 stands for 0.975.
    void normalQuantile_data() {
        QTest::addColumn<double>("tail");
        QTest::addColumn<double>("quantile");
        QTest::newRow("0.975") << 0.025 << 1.9599639845400542355;
        QTest::newRow("0.995") << 0.005 << 2.575829303548900761;
        QTest::newRow("0.9995") << 0.0005 << 3.2905267314918947932;
        QTest::newRow("0.99995") << 0.00005 << 3.890591886413093967;
        QTest::newRow("1 - 1e-12") << 1e-12 << 7.0344838253011319298;
        // 1 - 1e-20 rounds to 1 in a double, so this case can be expressed only through its upper
        // tail.
        QTest::newRow("1 - 1e-20") << 1e-20 << 9.2623400897984075737;
        QTest::newRow("1 - 1e-300") << 1e-300 << 37.047096299361199237;
        QTest::newRow("the median") << 0.5 << 0.0;
    }
    void normalQuantile() {
        QFETCH(double, tail);
        QFETCH(double, quantile);
        const double actual = UpperNormalQuantile(tail);
        // For an expected zero two units are about 1e-323, hence the separate bound for the
        // median.
        QVERIFY2(WithinUnits(actual, quantile, 2) || (quantile == 0 && std::fabs(actual) < 1e-300),
                 qPrintable(QString::number(actual, 'g', 17)));
    }

    void levels_data() {
        QTest::addColumn<Significance>("significance");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("criticalValue");
        QTest::addColumn<double>("published");
        // Keyword tools compare against the published cut-offs; for p < 0.0001 that is 15.13,
        // while the quantile itself is 15.1367.
        QTest::newRow("0.05") << Significance::P05 << "0.05" << 3.8414588206941259584 << 3.84;
        QTest::newRow("0.01") << Significance::P01 << "0.01" << 6.6348966010212151384 << 6.63;
        QTest::newRow("0.001") << Significance::P001 << "0.001" << 10.827566170662732293 << 10.83;
        // The cut-off is 0.0067 below the quantile, the widest gap of the four and still within
        // the 0.01 that levels() allows.
        QTest::newRow("0.0001") << Significance::P0001 << "0.0001" << 15.136705226623397069
                                << 15.13;
    }
    void levels() {
        QFETCH(Significance, significance);
        QFETCH(QString, text);
        QFETCH(double, criticalValue);
        QFETCH(double, published);
        QCOMPARE(QString::fromStdString(std::string(SignificanceText(significance))), text);
        // The name must lead back to the same level, so the two functions stay inverse to each
        // other.
        QCOMPARE(SignificanceNamed(text.toStdString()), std::optional(significance));
        const double quantile = ChiSquareCriticalValue(SignificanceProbability(significance));
        // Squaring doubles a relative error, which goes with allowing 4 units here against 2 for
        // the quantile.
        QVERIFY2(WithinUnits(quantile, criticalValue, 4),
                 qPrintable(QString::number(quantile, 'g', 17)));
        // Without the correction the number of words must not matter; 50000 would raise the value
        // well above the cut-off if it were used.
        QCOMPARE(KeywordCriticalValue(significance, false, 50000), published);
        QVERIFY(std::fabs(published - quantile) < 0.01);
    }

    // The correction divides the level by the number of words: 0.001 over a million is tested at
    // 1e-9.
    void bonferroni_data() {
        QTest::addColumn<Significance>("significance");
        QTest::addColumn<qint64>("words");
        QTest::addColumn<double>("criticalValue");
        // With the correction asked for, even one word gets the computed 10.8276 and not the
        // published 10.83.
        QTest::newRow("one word: no correction")
            << Significance::P001 << 1LL << 10.827566170662732293;
        // Dividing by zero words would leave no valid level, so zero is treated as one.
        QTest::newRow("no word counts as one")
            << Significance::P001 << 0LL << 10.827566170662732293;
        // 0.05 / 9 is about 0.0056, a level between 0.01 and 0.001, and the value accordingly
        // falls between 6.63 and 10.83.
        QTest::newRow("0.05 over 9") << Significance::P05 << 9LL << 7.689092506094176602;
        QTest::newRow("0.05 over 1000") << Significance::P05 << 1000LL << 16.448110210008001594;
        QTest::newRow("0.001 over 1000") << Significance::P001 << 1000LL << 23.928126976934828849;
        QTest::newRow("0.001 over a million")
            << Significance::P001 << 1000000LL << 37.324893051362329133;
    }
    void bonferroni() {
        QFETCH(Significance, significance);
        QFETCH(qint64, words);
        QFETCH(double, criticalValue);
        const double actual = KeywordCriticalValue(significance, true, words);
        QVERIFY2(WithinUnits(actual, criticalValue, 4),
                 qPrintable(QString::number(actual, 'g', 17)));
    }

    // Levels are matched as text and not as numbers: "0.050" and ".05" equal 0.05 but are refused.
    void otherNames() {
        for (const char* text : {"0.5", "", "0.050", ".05", "1e-3"})
            QCOMPARE(SignificanceNamed(text), std::nullopt);
    }

    // Both ends are excluded, since the quantile is infinite there. NaN needs its own case because
    // it slips through checks such as tail <= 0.
    void refusals() {
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, UpperNormalQuantile(0));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, UpperNormalQuantile(1));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                                 UpperNormalQuantile(std::numeric_limits<double>::quiet_NaN()));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, ChiSquareCriticalValue(1));
    }
};

QTEST_GUILESS_MAIN(TestCriticalValues)
#include "test_critical_values.moc"
