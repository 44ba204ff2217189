// The user locale from the environment: collation locale names and the decimal separator.
#include <QTest>

#include "platform/locale_env.h"

using namespace lexiquant;

// Each data-driven slot pairs a POSIX locale name with the expected text and passes the name
// straight to the function under test. Only environmentOrder goes through the process environment;
// it sets the variables itself and removes all four before its last check, so the other slots do
// not depend on what it leaves behind.
class TestLocaleEnv : public QObject {
    Q_OBJECT
private slots:
    void icuNames_data() {
        QTest::addColumn<QString>("posix");
        QTest::addColumn<QString>("icu");
        QTest::newRow("C") << "C"
                           << "";
        QTest::newRow("POSIX") << "POSIX"
                               << "";
        QTest::newRow("C.UTF-8") << "C.UTF-8"
                                 << "";
        // The encoding after the dot must not reach the ICU name.
        QTest::newRow("German") << "de_DE.UTF-8"
                                << "de_DE";
        QTest::newRow("euro modifier dropped") << "de_DE@euro"
                                               << "de_DE";
        // Unlike @euro, this modifier changes the result: Serbian is written in two scripts, so
        // @latin has to survive as a script keyword. The encoding in the middle still goes.
        QTest::newRow("Serbian Latin") << "sr_RS.UTF-8@latin"
                                       << "sr_RS@script=Latn";
    }
    void icuNames() {
        QFETCH(QString, posix);
        QFETCH(QString, icu);
        QCOMPARE(QString::fromStdString(IcuLocaleFromPosix(posix.toStdString())), icu);
    }

    void decimalSeparators_data() {
        QTest::addColumn<QString>("posix");
        QTest::addColumn<QString>("separator");
        QTest::newRow("C") << "C"
                           << ".";
        QTest::newRow("English") << "en_US.UTF-8"
                                 << ".";
        QTest::newRow("German") << "de_DE.UTF-8"
                                << ",";
        QTest::newRow("Swedish") << "sv_SE.UTF-8"
                                 << ",";
        // A well-formed name of a locale that does not exist falls back to the point instead of
        // failing.
        QTest::newRow("unknown locale") << "xx_YY.UTF-8"
                                        << ".";
    }
    void decimalSeparators() {
        QFETCH(QString, posix);
        QFETCH(QString, separator);
        QCOMPARE(QString::fromStdString(DecimalSeparatorOf(posix.toStdString())), separator);
    }

    void environmentOrder() {
        // Set but empty must count as not set; otherwise this value would hide the two variables
        // below.
        qputenv("LC_ALL", "");
        qputenv("LC_NUMERIC", "de_DE.UTF-8");
        qputenv("LANG", "en_US.UTF-8");
        QCOMPARE(QString::fromStdString(EnvironmentLocale("LC_NUMERIC")), QString("de_DE.UTF-8"));
        // LC_NUMERIC speaks for its own category only, so collation falls through to LANG.
        QCOMPARE(QString::fromStdString(EnvironmentLocale("LC_COLLATE")), QString("en_US.UTF-8"));
        // LC_NUMERIC still holds de_DE here, which shows that a non-empty LC_ALL wins over the
        // category's own variable.
        qputenv("LC_ALL", "sv_SE.UTF-8");
        QCOMPARE(QString::fromStdString(EnvironmentLocale("LC_NUMERIC")), QString("sv_SE.UTF-8"));
        qunsetenv("LC_ALL");
        qunsetenv("LC_NUMERIC");
        qunsetenv("LANG");
        qunsetenv("LC_COLLATE");
        QCOMPARE(QString::fromStdString(EnvironmentLocale("LC_COLLATE")), QString("C"));
    }
};

QTEST_GUILESS_MAIN(TestLocaleEnv)
#include "test_locale_env.moc"
