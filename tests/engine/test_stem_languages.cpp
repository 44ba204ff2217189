// The stem languages: libstemmer's names, the ISO 639-1 codes that name them, and the language
// that a collation locale gives.
#include <QTest>

#include <set>

#include "analysis/forms/stem_languages.h"

using namespace lexiquant;

// Three lookups are checked against each other's limits: FindStemLanguage takes a name or a code
// and may find nothing, DefaultStemLanguage takes a locale and falls back to English, and
// StemLanguageCode leads from a name back to a code. The data tables write "nothing found" as an
// empty string, so that one column serves both outcomes.
class TestStemLanguages : public QObject {
    Q_OBJECT
private slots:
    void listsLibstemmersNames() {
        const std::vector<std::string> languages = StemLanguages();
        const std::set<std::string> unique(languages.begin(), languages.end());
        // A set drops duplicates, so equal sizes mean that no name is listed twice.
        QCOMPARE(unique.size(), languages.size());
        // Only a sample is required by name, so the test still holds when libstemmer gains
        // languages.
        for (const char* name : {"english", "porter", "german", "french", "russian", "turkish"})
            QVERIFY2(unique.count(name) == 1, name);
        // Every name listed is found as itself.
        for (const std::string& name : languages)
            QCOMPARE(FindStemLanguage(name).value_or("none"), name);
    }

    // The whole string has to match a name or a two-letter code, with ASCII letter case ignored;
    // nothing is trimmed or shortened first.
    void findsLanguages_data() {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("language"); // empty: none
        QTest::newRow("name") << "english"
                              << "english";
        QTest::newRow("name in capitals") << "GERMAN"
                                          << "german";
        QTest::newRow("name in mixed case") << "Russian"
                                            << "russian";
        // Porter is a stemmer of its own and must not be turned into "english", though both are
        // for the same language.
        QTest::newRow("the older English stemmer") << "porter"
                                                   << "porter";
        QTest::newRow("code") << "en"
                              << "english";
        QTest::newRow("code in capitals") << "DE"
                                          << "german";
        QTest::newRow("code of French") << "fr"
                                        << "french";
        QTest::newRow("code of Turkish") << "tr"
                                         << "turkish";
        QTest::newRow("code of Swedish") << "sv"
                                         << "swedish";
        QTest::newRow("Norwegian") << "no"
                                   << "norwegian";
        // Two codes, "no" and "nb", lead to the one Norwegian stemmer, while "nn" below leads to
        // none.
        QTest::newRow("Norwegian Bokmål") << "nb"
                                          << "norwegian";
        QTest::newRow("Norwegian Nynorsk has no stemmer") << "nn"
                                                          << "";
        QTest::newRow("Greek") << "el"
                               << "greek";
        QTest::newRow("unknown name") << "klingon"
                                      << "";
        QTest::newRow("unknown code") << "xx"
                                      << "";
        QTest::newRow("code of a language without stems") << "ja"
                                                          << "";
        // "eng" is neither a listed name nor a two-letter code, and it must not pass as the
        // beginning of "english".
        QTest::newRow("three-letter code") << "eng"
                                           << "";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("blank around") << " en"
                                      << "";
        // The İ is U+0130, two bytes in UTF-8. Folding ASCII letters alone leaves it as it is, so
        // the name does not become "english".
        QTest::newRow("non-ASCII letter case is not ignored") << "ENGLİSH"
                                                              << "";
    }
    void findsLanguages() {
        QFETCH(QString, given);
        QFETCH(QString, language);
        QCOMPARE(QString::fromStdString(FindStemLanguage(given.toStdString()).value_or("")),
                 language);
    }

    // Only the language part of the locale counts, up to the first "_", "-", "." or "@":
    // "fr_BE.UTF-8@euro" gives "fr" and so French. Whatever has no stemmer ends at English, so the
    // caller gets a usable language in each of these cases.
    void defaultsToTheLocalesLanguage_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("language");
        QTest::newRow("POSIX name") << "de_DE.UTF-8"
                                    << "german";
        QTest::newRow("POSIX name with modifier") << "fr_BE.UTF-8@euro"
                                                  << "french";
        QTest::newRow("ICU name") << "tr_TR"
                                  << "turkish";
        QTest::newRow("language alone") << "ru"
                                        << "russian";
        QTest::newRow("BCP 47 name") << "pt-BR"
                                     << "portuguese";
        QTest::newRow("Norwegian Bokmål") << "nb_NO.UTF-8"
                                          << "norwegian";
        // Letter case is ignored here too: "ES" is read as "es".
        QTest::newRow("upper-case language") << "ES_es"
                                             << "spanish";
        QTest::newRow("language without stems") << "ja_JP.UTF-8"
                                                << "english";
        QTest::newRow("C") << "C"
                           << "english";
        QTest::newRow("C.UTF-8") << "C.UTF-8"
                                 << "english";
        QTest::newRow("POSIX") << "POSIX"
                               << "english";
        QTest::newRow("root") << ""
                              << "english";
        // FindStemLanguage would accept "german" as a name, but in a locale only a code names the
        // language, so this falls back to English.
        QTest::newRow("a language's name is no locale") << "german"
                                                        << "english";
    }
    void defaultsToTheLocalesLanguage() {
        QFETCH(QString, locale);
        QFETCH(QString, language);
        QCOMPARE(QString::fromStdString(DefaultStemLanguage(locale.toStdString())), language);
    }

    // The code a menu names the language by, for libstemmer's every kind of name.
    void givesTheLanguagesCode_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("code");
        QTest::newRow("a language") << "german"
                                    << "de";
        // The way back is not exact: "porter" gives "en", but "en" finds "english".
        QTest::newRow("Porter's English") << "porter"
                                          << "en";
        // The code is that of the language stemmed, whichever algorithm the name stands for.
        QTest::newRow("a language by Porter") << "dutch_porter"
                                              << "nl";
        // Both "no" and "nb" find this stemmer; the answer has to be one fixed code, and it is
        // "no".
        QTest::newRow("Norwegian, under two codes") << "norwegian"
                                                    << "no";
        QTest::newRow("not a language") << "klingon"
                                        << "";
        QTest::newRow("nothing") << ""
                                 << "";
    }
    // StemLanguageCode returns a plain string, empty for an unknown name, so there is no optional
    // to unwrap as in findsLanguages.
    void givesTheLanguagesCode() {
        QFETCH(QString, language);
        QFETCH(QString, code);
        QCOMPARE(QString::fromStdString(StemLanguageCode(language.toStdString())), code);
    }
};

QTEST_GUILESS_MAIN(TestStemLanguages)
#include "test_stem_languages.moc"
