// The word comparison's keys: a word of ASCII letters and digits, keyed by a collator without the
// check for canonical order, has the key that ICU gives it with the check, in locales whose
// letters are made of several ASCII letters (ch, aa, ll) or whose I is another letter.
#include <QTest>

#include <unicode/ucol.h>

#include <string>

#include "platform/collation.h"

using namespace lexiquant;

namespace {

/// The key of an ASCII word from a fresh collator of `locale` at secondary strength with the
/// normalization on, as the program's collator keys every other word.
std::string ReferenceKey(const std::string& locale, const std::string& word) {
    UErrorCode status = U_ZERO_ERROR;
    UCollator* collator = ucol_open(locale.c_str(), &status);
    ucol_setStrength(collator, UCOL_SECONDARY);
    ucol_setAttribute(collator, UCOL_NORMALIZATION_MODE, UCOL_ON, &status);
    std::u16string text(word.begin(), word.end());
    uint8_t key[512];
    const int32_t length = ucol_getSortKey(collator, reinterpret_cast<const UChar*>(text.data()),
                                           static_cast<int32_t>(text.size()), key, sizeof key);
    ucol_close(collator);
    if (U_FAILURE(status) || length <= 0 || length > static_cast<int32_t>(sizeof key))
        return "(no key)";
    return std::string(reinterpret_cast<const char*>(key), static_cast<std::size_t>(length - 1));
}

} // namespace

class TestWordKeys : public QObject {
    Q_OBJECT

private slots:
    void asciiWordsKeyAsWithTheCheck_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("word");
        QTest::newRow("root") << ""
                              << "Straight";
        QTest::newRow("root, digits and letters") << ""
                                                  << "A1b2C3";
        QTest::newRow("Slovak ch") << "sk"
                                   << "Chata";
        QTest::newRow("Czech ch") << "cs"
                                  << "chrudim";
        QTest::newRow("Danish aa") << "da"
                                   << "Aarhus";
        QTest::newRow("traditional Spanish ll") << "es@collation=traditional"
                                                << "llama";
        QTest::newRow("Turkish I") << "tr"
                                   << "ILIK";
        QTest::newRow("Vietnamese") << "vi"
                                    << "Nghia";
        QTest::newRow("a word of 100 letters") << "de" << QString(100, QChar('x'));
        QTest::newRow("a word of 200 letters, past the stack's room") << "" << QString(200, 'q');
    }
    void asciiWordsKeyAsWithTheCheck() {
        QFETCH(QString, locale);
        QFETCH(QString, word);
        const WordCollator collator(locale.toStdString());
        const std::string expected = ReferenceKey(locale.toStdString(), word.toStdString());
        QCOMPARE(collator.wordKey(word.toStdString()), expected);
        LargeVector<char> appended;
        collator.appendWordKey(word.toStdString(), appended);
        QCOMPARE(std::string(appended.begin(), appended.end()), expected);
    }
};

QTEST_GUILESS_MAIN(TestWordKeys)
#include "test_word_keys.moc"
