// Figures with a fixed number of decimals, rounded half away from zero: exact ratios of whole
// numbers, and doubles rounded from their exact binary values where printf rounds a half to even.
#include <QTest>

#include <limits>
#include <stdexcept>

#include "analysis/compare/decimal_rounding.h"

using namespace lexiquant;

namespace {

using Wide = unsigned __int128;

// Multiplying both sides of a ratio by this keeps its value but brings the denominator close to
// the limit: 20000 * 2^112 is about 2^126.3. The cast comes before the shift because shifting an
// int by 112 places is undefined.
constexpr Wide kTwoTo112 = static_cast<Wide>(1) << 112;

} // namespace

// Makes the 128-bit type usable in a data column.
Q_DECLARE_METATYPE(Wide)

class TestDecimalRounding : public QObject {
    Q_OBJECT

private slots:
    // The numbers are wrapped in Wide(...) because a value streamed into a row must have the very
    // type of its column; a plain int would be rejected when the row is filled.
    void ratioText_data() {
        QTest::addColumn<Wide>("numerator");
        QTest::addColumn<Wide>("denominator");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("text");
        QTest::newRow("a third") << Wide(1) << Wide(3) << 4 << "."
                                 << "0.3333";
        // 0.66666... has a 6 at the fifth decimal; cutting off would give 0.6666.
        QTest::newRow("two thirds round up") << Wide(2) << Wide(3) << 4 << "."
                                             << "0.6667";
        // The ratio is exactly 0.12345. Rounding the half to even would keep the 4 and give
        // 0.1234.
        QTest::newRow("an exact half goes up, not to even")
            << Wide(12345) << Wide(100000) << 4 << "."
            << "0.1235";
        // 0.12344999 must be rounded once, from the full value. Rounding first to five decimals
        // would make it 0.12345 and then, wrongly, 0.1235.
        QTest::newRow("just under a half goes down")
            << Wide(12344999) << Wide(100000000) << 4 << "."
            << "0.1234";
        QTest::newRow("zero keeps its decimals") << Wide(0) << Wide(7) << 4 << "."
                                                 << "0.0000";
        // 1.99999 rounds up through four nines, so the carry has to pass the separator and reach
        // the whole part.
        QTest::newRow("a carry into the whole part") << Wide(199999) << Wide(100000) << 4 << "."
                                                     << "2.0000";
        // 5 / 2 is 2.5, which goes up to 3; with no decimals the separator is left out too.
        QTest::newRow("no decimals") << Wide(5) << Wide(2) << 0 << "."
                                     << "3";
        QTest::newRow("the locale's separator") << Wide(1) << Wide(8) << 4 << ","
                                                << "0,1250";
        // The separator is text of any length and not a single character, as some locales need
        // more than one byte for it.
        QTest::newRow("a longer separator") << Wide(3) << Wide(2) << 1 << "||"
                                            << "1||5";
        // Near 2^126 ten times the remainder would pass 128 bits: the long division keeps below.
        QTest::newRow("a half over a denominator near 2^127")
            << Wide(2469) * kTwoTo112 << Wide(20000) * kTwoTo112 << 4 << "."
            << "0.1235";
        // The numerator is one less than in the row above, a relative change far below what a
        // double can hold. The exact remainder alone can tell the two apart.
        QTest::newRow("just under that half")
            << Wide(2469) * kTwoTo112 - 1 << Wide(20000) * kTwoTo112 << 4 << "."
            << "0.1234";
        // 0.142857142857... has an 8 at the tenth decimal, so the ninth goes from 2 to 3. One
        // decimal more is refused, as the refusals show.
        QTest::newRow("nine decimals") << Wide(1) << Wide(7) << 9 << "."
                                       << "0.142857143";
    }
    void ratioText() {
        QFETCH(Wide, numerator);
        QFETCH(Wide, denominator);
        QFETCH(int, decimals);
        QFETCH(QString, separator);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(
                     RatioDecimalText(numerator, denominator, decimals, separator.toStdString())),
                 text);
    }

    // The limits of the exact arithmetic: a denominator must be neither zero nor as large as
    // 2^127, decimals end below ten, and a quotient of 2^90 is too large for the whole part.
    void ratioRefusals() {
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, RatioDecimalText(1, 0, 4, "."));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                                 RatioDecimalText(1, static_cast<Wide>(1) << 127, 4, "."));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, RatioDecimalText(1, 3, 10, "."));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                                 RatioDecimalText(static_cast<Wide>(1) << 90, 1, 4, "."));
    }

    // The value is rounded as the double holds it, not as the source spells it, so a decimal that
    // looks like a half may go either way.
    void doubleText_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("text");
        // 5/32 and 1/32 are exact halves at the fifth decimal; printf("%.4f") gives 0.1562.
        QTest::newRow("an exact half goes up") << 0.15625 << 4 << "."
                                               << "0.1563";
        // Half away from zero mirrors the positive case: the size grows to 0.1563 and the sign is
        // put back.
        QTest::newRow("an exact half of a negative goes down") << -0.15625 << 4 << "."
                                                               << "-0.1563";
        QTest::newRow("an exact half after an odd digit") << 0.03125 << 4 << "."
                                                          << "0.0313";
        // These decimals are not doubles: the nearest double decides.
        QTest::newRow("0.00015 is stored below the half") << 0.00015 << 4 << "."
                                                          << "0.0001";
        // The gap to the half is tiny. Multiplying by 10000 in double arithmetic first could round
        // the product onto the half and lose it.
        QTest::newRow("2.00005 is stored below the half") << 2.00005 << 4 << "."
                                                          << "2.0000";
        QTest::newRow("1.00015 is stored above the half") << 1.00015 << 4 << "."
                                                          << "1.0002";
        QTest::newRow("G2 of 20 ln 2") << 13.862943611198906 << 4 << "."
                                       << "13.8629";
        QTest::newRow("zero") << 0.0 << 4 << "."
                              << "0.0000";
        // -0.0 equals 0.0 but carries a sign bit, so the bit alone must not bring out a minus.
        QTest::newRow("negative zero has no sign") << -0.0 << 4 << "."
                                                   << "0.0000";
        // The sign depends on the rounded digits: -0.00004 is below zero, yet all its shown digits
        // are zeros.
        QTest::newRow("a negative rounding to zero has no sign") << -0.00004 << 4 << "."
                                                                 << "0.0000";
        // 5e-324 is 2^-1074, the far end of the exponent range; scaling by the exponent must not
        // overflow a shift.
        QTest::newRow("the smallest double") << 5e-324 << 4 << "."
                                             << "0.0000";
        // The value is 2^52 - 0.5. Doubles just below 2^52 are half a unit apart, so this is the
        // largest one with a fraction.
        QTest::newRow("just below 2^52, a half") << 4503599627370495.5 << 4 << "."
                                                 << "4503599627370495.5000";
        // This is 2^60. Doubles this large have no fraction, so the decimals are zeros and nothing
        // is left to round.
        QTest::newRow("whole, from 2^53") << 1152921504606846976.0 << 4 << "."
                                          << "1152921504606846976.0000";
        // Half to even would give 2 here, and -2 in the next row but for the sign.
        QTest::newRow("no decimals, a half away from zero") << 2.5 << 0 << "."
                                                            << "3";
        QTest::newRow("no decimals, a negative half") << -2.5 << 0 << "."
                                                      << "-3";
        // The double nearest to 0.1 is a little above it, with the excess far beyond the ninth
        // decimal.
        QTest::newRow("nine decimals") << 0.1 << 9 << "."
                                       << "0.100000000";
        QTest::newRow("the locale's separator") << -4.321928094887363 << 4 << ","
                                                << "-4,3219";
    }
    void doubleText() {
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(QString, separator);
        QFETCH(QString, text);
        QCOMPARE(
            QString::fromStdString(RoundedDecimalText(value, decimals, separator.toStdString())),
            text);
    }

    // 1e300 is no double itself; the nearest one is a whole number of 301 digits, and all of them
    // are expected, not zeros after the seventeenth. It is far beyond 128 bits, which end near
    // 3.4e38, so the integer path used for smaller values can't hold it.
    void largeDoubleHasItsExactDigits() {
        QCOMPARE(
            QString::fromStdString(RoundedDecimalText(1e300, 4, ".")),
            QString("1000000000000000052504760255204420248704468581108159154915854115511802457988"
                    "9081957863713750804478640437044438328838781769425232353604305756447921847867"
                    "0698284838720092657580373783023379478809005936895323497079994508111903896764"
                    "0880074652742780142494579258788820056842838115669472196386865459400540160"
                    ".0000"));
    }

    // Infinity and NaN have no digits to write, and a negative number of decimals has no meaning,
    // so all three are refused with an exception and not turned into text.
    void doubleRefusals() {
        QVERIFY_THROWS_EXCEPTION(
            std::invalid_argument,
            RoundedDecimalText(std::numeric_limits<double>::infinity(), 4, "."));
        QVERIFY_THROWS_EXCEPTION(
            std::invalid_argument,
            RoundedDecimalText(std::numeric_limits<double>::quiet_NaN(), 4, "."));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, RoundedDecimalText(1.0, -1, "."));
    }
};

QTEST_GUILESS_MAIN(TestDecimalRounding)
#include "test_decimal_rounding.moc"
