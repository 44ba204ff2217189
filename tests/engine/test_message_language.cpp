// The message languages read from the environment, and the one the translations can speak.
#include <QTest>
#include <cstdlib>

#include "platform/message_language.h"

using namespace lexiquant;

namespace {

// Order and repeats are kept, so the list comparisons below check the order of preference as well
// as the names.
QStringList ToQt(const std::vector<std::string>& names) {
    QStringList list;
    for (const std::string& name : names)
        list.append(QString::fromStdString(name));
    return list;
}

std::vector<std::string> FromQt(const QStringList& names) {
    std::vector<std::string> list;
    for (const QString& name : names)
        list.push_back(name.toStdString());
    return list;
}

} // namespace

// Three layers are checked apart: MessageLanguagesFrom on two given strings, MessageLanguages on
// the real environment variables, and PickMessageLanguage on a list of languages against the
// installed ones. The lists compared are ordered, with the most wanted language first.
class TestMessageLanguage : public QObject {
    Q_OBJECT

private slots:
    void languagesFromNames_data() {
        QTest::addColumn<QString>("languageList");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("C locale") << ""
                                  << "C" << QStringList{"en"};
        QTest::newRow("POSIX locale") << ""
                                      << "POSIX" << QStringList{"en"};
        QTest::newRow("C.UTF-8 locale") << ""
                                        << "C.UTF-8" << QStringList{"en"};
        QTest::newRow("no locale") << ""
                                   << "" << QStringList{"en"};
        // The character set and the modifier are dropped first, which leaves de_DE; the bare
        // language de then follows it as the more general choice.
        QTest::newRow("locale with set and modifier")
            << ""
            << "de_DE.UTF-8@euro" << QStringList{"de_DE", "de"};
        QTest::newRow("bare language") << ""
                                       << "fr" << QStringList{"fr"};
        // A C locale does not switch LANGUAGE off: the result is de, with no en in front of it or
        // after it.
        QTest::newRow("LANGUAGE over a C locale") << "de"
                                                  << "C.UTF-8" << QStringList{"de"};
        QTest::newRow("LANGUAGE over a locale") << "ru"
                                                << "de_DE.UTF-8" << QStringList{"ru"};
        // Each entry is widened in its own place before the next one is read: fr_CA gives fr_CA
        // and fr, es stays alone, and de_AT.UTF-8 loses its character set and gives de_AT and de.
        // The locale adds nothing once LANGUAGE has named a language.
        QTest::newRow("LANGUAGE list in order")
            << "fr_CA:es:de_AT.UTF-8"
            << "C" << QStringList{"fr_CA", "fr", "es", "de_AT", "de"};
        // de_DE already brings de with it, so the second entry adds nothing, and de_CH adds itself
        // but not de again. The first place of a name is the one that counts.
        QTest::newRow("repeated names once") << "de_DE:de:de_CH"
                                             << "C" << QStringList{"de_DE", "de", "de_CH"};
        QTest::newRow("empty entries skipped") << ":de::fr:"
                                               << "C" << QStringList{"de", "fr"};
        // A LANGUAGE made of separators alone names no language, so it is treated like an empty
        // one and es_ES.UTF-8 decides.
        QTest::newRow("only colons fall back to the locale")
            << "::"
            << "es_ES.UTF-8" << QStringList{"es_ES", "es"};
        // C becomes en in its own place and the list goes on after it, so de is still there as the
        // second choice.
        QTest::newRow("C inside LANGUAGE is English") << "C:de"
                                                      << "C" << QStringList{"en", "de"};
        QTest::newRow("English region") << "en_GB:de"
                                        << "C" << QStringList{"en_GB", "en", "de"};
    }
    void languagesFromNames() {
        QFETCH(QString, languageList);
        QFETCH(QString, locale);
        QFETCH(QStringList, expected);
        QCOMPARE(ToQt(MessageLanguagesFrom(languageList.toStdString(), locale.toStdString())),
                 expected);
    }

    void languagesFromEnvironment_data() {
        QTest::addColumn<QStringList>("environment"); // NAME=value; the others unset
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("nothing set") << QStringList{} << QStringList{"en"};
        QTest::newRow("LANGUAGE with LC_ALL=C.UTF-8")
            << QStringList{"LANGUAGE=de", "LC_ALL=C.UTF-8"} << QStringList{"de"};
        QTest::newRow("empty LANGUAGE ignored")
            << QStringList{"LANGUAGE=", "LANG=fr_FR.UTF-8"} << QStringList{"fr_FR", "fr"};
        // The first variable that is set decides alone: the languages of LC_MESSAGES and LANG are
        // not added after those of LC_ALL.
        QTest::newRow("LC_ALL before LC_MESSAGES")
            << QStringList{"LC_ALL=es_ES.UTF-8", "LC_MESSAGES=ru_RU.UTF-8", "LANG=de_DE.UTF-8"}
            << QStringList{"es_ES", "es"};
        QTest::newRow("LC_MESSAGES before LANG")
            << QStringList{"LC_MESSAGES=ru_RU.UTF-8", "LANG=de_DE.UTF-8"}
            << QStringList{"ru_RU", "ru"};
        QTest::newRow("LANG last") << QStringList{"LANG=de_DE.UTF-8"} << QStringList{"de_DE", "de"};
        QTest::newRow("LC_COLLATE does not count")
            << QStringList{"LC_COLLATE=de_DE.UTF-8"} << QStringList{"en"};
    }
    void languagesFromEnvironment() {
        QFETCH(QStringList, environment);
        QFETCH(QStringList, expected);
        // LC_COLLATE is in the list although it must not count, because one row sets it and it has
        // to be cleared again for the next. A variable used in a new row belongs here too.
        const char* names[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG", "LC_COLLATE"};
        // Cleared before the row's settings go in, so that the variables of whoever runs the test
        // cannot change the result.
        for (const char* name : names)
            qunsetenv(name);
        // The text is split at the first equals sign and the value is everything after it, so
        // "LANGUAGE=" gives an empty value, which is what the row for an empty LANGUAGE needs.
        for (const QString& setting : environment)
            qputenv(setting.section('=', 0, 0).toLatin1(), setting.section('=', 1).toUtf8());
        // Read into a local before the variables are cleared. The comparison comes last because a
        // failing QCOMPARE leaves the function at once and would skip the clean-up.
        const QStringList languages = ToQt(MessageLanguages());
        for (const char* name : names)
            qunsetenv(name);
        qputenv("LC_ALL", "C.UTF-8");
        QCOMPARE(languages, expected);
    }

    void pickedLanguage_data() {
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<QStringList>("available");
        QTest::addColumn<QString>("expected");
        const QStringList all{"de", "es", "fr", "ru"};
        // The empty string means that no translation is used and the source texts, which are
        // English, are shown.
        QTest::newRow("English") << QStringList{"en"} << all << "";
        QTest::newRow("German") << QStringList{"de"} << all << "de";
        QTest::newRow("region served by the language") << QStringList{"de_AT", "de"} << all << "de";
        QTest::newRow("first with a translation") << QStringList{"it", "pt", "fr"} << all << "fr";
        // The order of the wanted languages decides, not that of the installed ones: pt stands
        // first among the installed, yet pt_BR is picked.
        QTest::newRow("regional translation first")
            << QStringList{"pt_BR", "pt"} << QStringList{"pt", "pt_BR"} << "pt_BR";
        // English ends the search, since it needs no translation. Although de is wanted and
        // installed, it comes after en and is not reached.
        QTest::newRow("English before a translation")
            << QStringList{"en_GB", "en", "de"} << all << "";
        // The result is the same empty string as for English, so a caller cannot tell from it
        // whether English was wanted or nothing suitable was found.
        QTest::newRow("none available") << QStringList{"it"} << all << "";
        QTest::newRow("nothing installed") << QStringList{"de"} << QStringList{} << "";
    }
    void pickedLanguage() {
        QFETCH(QStringList, languages);
        QFETCH(QStringList, available);
        QFETCH(QString, expected);
        QCOMPARE(QString::fromStdString(PickMessageLanguage(FromQt(languages), FromQt(available))),
                 expected);
    }
};

QTEST_GUILESS_MAIN(TestMessageLanguage)
#include "test_message_language.moc"
