// The built-in stop lists: every language of the npm package stopwords-iso with its words as the
// package's JSON gives them (read here with Qt's JSON parser), each once, as UTF-8; the
// languages in name order; finding a language by its code or name.
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringDecoder>
#include <QtTest>
#include <algorithm>
#include <optional>
#include <set>

#include "analysis/stoplists/stop_lists.h"
#include "platform/errors.h"
#include "platform/messages.h"

namespace {

// The length is passed along because a string_view need not end in a zero byte.
QString Q(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

/// The package's stopwords-iso.json, as installed for the build.
QJsonObject PackageLists() {
    // QStringLiteral takes only a literal, so the macro has to expand to a quoted path.
    QFile file(QStringLiteral(LEXIQUANT_STOPWORDS_ISO_JSON));
    // qFatal ends the whole test program, not just the running test, so callers get either the
    // lists or no return at all.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", LEXIQUANT_STOPWORDS_ISO_JSON);
    QJsonParseError error;
    // fromJson reports syntax errors through the second argument. A file whose top level is an
    // array parses without error, which is why isObject() is asked as well.
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        qFatal("%s is no JSON object", LEXIQUANT_STOPWORDS_ISO_JSON);
    return document.object();
}

// Two checks together. Stateless makes a character cut off at the end an error instead of leaving
// it for a next call. The way back to bytes must then give the input again, which also rules out a
// leading byte order mark, since the decoder drops it.
bool IsUtf8(const std::string& bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
    return !decoder.hasError() && text.toUtf8().toStdString() == bytes;
}

} // namespace

// Qt Test runs each private slot as a test and feeds it the rows of the slot of the same name with
// _data added, if there is one. The checks hold the built-in lists against the JSON file on one
// side and against rules of their own on the other: order, uniqueness, encoding and lookup.
class TestStopLists : public QObject {
    Q_OBJECT
private slots:
    // Apart from the English and the Dutch word, each common word holds characters outside ASCII,
    // so a list kept in a wrong encoding fails here, not only a list that is absent.
    void requiredLanguages_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("commonWord");
        QTest::newRow("English") << "en"
                                 << "English"
                                 << "the";
        QTest::newRow("German") << "de"
                                << "German"
                                << "für";
        QTest::newRow("French") << "fr"
                                << "French"
                                << "été";
        QTest::newRow("Spanish") << "es"
                                 << "Spanish"
                                 << "según";
        QTest::newRow("Italian") << "it"
                                 << "Italian"
                                 << "perché";
        QTest::newRow("Portuguese") << "pt"
                                    << "Portuguese"
                                    << "não";
        QTest::newRow("Dutch") << "nl"
                               << "Dutch"
                               << "zijn";
        QTest::newRow("Russian") << "ru"
                                 << "Russian"
                                 << "её";
        QTest::newRow("Swedish") << "sv"
                                 << "Swedish"
                                 << "också";
        QTest::newRow("Turkish") << "tr"
                                 << "Turkish"
                                 << "çünkü";
    }
    void requiredLanguages() {
        QFETCH(QString, code);
        QFETCH(QString, name);
        QFETCH(QString, commonWord);
        const auto language = lexiquant::FindStopListLanguage(code.toStdString());
        // QVERIFY leaves the function on failure, so the lines below may dereference the optional.
        QVERIFY(language);
        QCOMPARE(Q(language->code), code);
        QCOMPARE(Q(language->name), name);
        const lexiquant::FilterList words = lexiquant::StopListOf(code.toStdString());
        // A count of exactly 1 shows in one step that the word is there and that it is not
        // repeated.
        QVERIFY(std::ranges::count(words, commonWord.toStdString()) == 1);
    }

    // Every language of the package, and no other, each with the package's words in its order.
    void listsAsInPackage() {
        const QJsonObject package = PackageLists();
        // Both code lists are sorted before they are compared: the table stands in name order, the
        // object's keys do not, and only the set of languages matters here.
        QStringList tableCodes;
        for (const lexiquant::StopListLanguage& language : lexiquant::StopListLanguages())
            tableCodes.append(Q(language.code));
        QStringList packageCodes = package.keys();
        tableCodes.sort();
        packageCodes.sort();
        QCOMPARE(tableCodes, packageCodes);
        for (const QString& code : packageCodes) {
            lexiquant::FilterList expected;
            // insert().second is true only the first time a word is seen, so the expected list
            // keeps first places: "a", "b", "a" becomes "a", "b".
            std::set<std::string> seen;
            for (const QJsonValue& entry : package.value(code).toArray())
                if (seen.insert(entry.toString().toStdString()).second)
                    expected.push_back(entry.toString().toStdString());
            // The lists are compared whole, so a word in another place fails as much as a word too
            // many or too few. The message is the language's code.
            QVERIFY2(lexiquant::StopListOf(code.toStdString()) == expected, qPrintable(code));
        }
    }

    // Needs no JSON: the lists are judged on their own, so an error that the package and the table
    // share would still show here.
    void wordsOnceAndUtf8() {
        for (const lexiquant::StopListLanguage& language : lexiquant::StopListLanguages()) {
            const lexiquant::FilterList words = lexiquant::StopListOf(language.code);
            QVERIFY2(!words.empty(), language.name.data());
            std::set<std::string> seen;
            for (const std::string& word : words) {
                QVERIFY2(!word.empty() && IsUtf8(word), language.name.data());
                // Refused anywhere in the word, not only at its end.
                QVERIFY2(word.find_first_of("\r\n") == std::string::npos, word.c_str());
                // A second insert of the same word returns false, and the message then shows that
                // word.
                QVERIFY2(seen.insert(word).second, word.c_str());
            }
        }
    }

    void languagesOrderedByName() {
        const std::vector<lexiquant::StopListLanguage> languages = lexiquant::StopListLanguages();
        // Ten is the number of languages that requiredLanguages asks for by name.
        QVERIFY(languages.size() >= 10);
        std::set<std::string_view> codes;
        for (std::size_t i = 0; i < languages.size(); ++i) {
            QVERIFY(codes.insert(languages[i].code).second);
            // The expected size is cast because QCOMPARE wants both sides of one type.
            QCOMPARE(languages[i].code.size(), std::size_t(2));
            QVERIFY(!languages[i].name.empty());
            // Comparing neighbours is enough, as the order carries over from pair to pair. The
            // strict "<" also rules out two languages of one name. The comparison goes by bytes,
            // not by the rules of a locale.
            if (i > 0)
                QVERIFY2(languages[i - 1].name < languages[i].name, languages[i].name.data());
        }
    }

    // The rows fix what counts as a match: a whole code or a whole name, with ASCII case ignored.
    // Parts of a name, longer words and surrounding blanks find nothing, because the text is
    // neither trimmed nor searched.
    void findLanguage_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("code"); // empty: no language
        QTest::newRow("code") << "de"
                              << "de";
        QTest::newRow("code in capitals") << "DE"
                                          << "de";
        QTest::newRow("code mixed case") << "Sv"
                                         << "sv";
        QTest::newRow("name") << "German"
                              << "de";
        QTest::newRow("name lower case, as libstemmer names it") << "english"
                                                                 << "en";
        QTest::newRow("name in capitals") << "TURKISH"
                                          << "tr";
        QTest::newRow("the first of the names in the package's table") << "Spanish"
                                                                       << "es";
        // The table holds just the first name, so the package's full entry with both names is not
        // found.
        QTest::newRow("first of several names only") << "Spanish; Castilian"
                                                     << "";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("unknown code") << "xx"
                                      << "";
        QTest::newRow("code of a language without a list") << "cy"
                                                           << "";
        QTest::newRow("name in its own language") << "Deutsch"
                                                  << "";
        QTest::newRow("prefix of a name") << "Germ"
                                          << "";
        QTest::newRow("name and more") << "Germans"
                                       << "";
        QTest::newRow("blank before") << " de"
                                      << "";
        QTest::newRow("blank after") << "german "
                                     << "";
        QTest::newRow("three-letter code") << "deu"
                                           << "";
        // ASCII case only: the dotted capital I of Turkish is no "i".
        QTest::newRow("non-ASCII capital") << "\xC4\xB0t"
                                           << "";
    }
    void findLanguage() {
        QFETCH(QString, text);
        QFETCH(QString, code);
        const std::optional<lexiquant::StopListLanguage> language =
            lexiquant::FindStopListLanguage(text.toStdString());
        // No language becomes a null QString, which Qt compares as equal to the empty string of
        // the rows.
        QCOMPARE(language ? Q(language->code) : QString(), code);
        // A language that was found must also be found by its own name, and as the same entry in
        // every compared field.
        if (language)
            QCOMPARE(lexiquant::FindStopListLanguage(language->name), language);
    }

    void unknownCodeThrows_data() {
        QTest::addColumn<QString>("code");
        QTest::newRow("unknown") << "xx";
        QTest::newRow("empty") << "";
        // FindStopListLanguage accepts this name, but StopListOf takes codes only, so a caller
        // holding a name has to look up the code first.
        QTest::newRow("a name, not a code") << "German";
    }
    void unknownCodeThrows() {
        QFETCH(QString, code);
        try {
            lexiquant::StopListOf(code.toStdString());
            // Reached only if the call above did not throw; without it a missing error would pass
            // unnoticed.
            QFAIL("no error");
        } catch (const lexiquant::Error& error) {
            // The whole message is compared. For the empty code it ends in two quotation marks
            // with nothing between them.
            QCOMPARE(QString::fromUtf8(error.what()),
                     QStringLiteral("No stop list for the language \"%1\"").arg(code));
        }
    }

    // The names come from the package at build time: each must also be among those marked for
    // translation, or a translation could never name it.
    void everyLanguageNameMarked() {
        // The name is copied into a std::string for the message, since a string_view does not
        // promise the closing zero byte that c_str() gives.
        for (const lexiquant::StopListLanguage& language : lexiquant::StopListLanguages())
            QVERIFY2(lexiquant::IsMarkedStopListLanguageName(language.name),
                     std::string(language.name).c_str());
    }

    void shownNameThroughTranslation() {
        const lexiquant::StopListLanguage german = *lexiquant::FindStopListLanguage("de");
        // With no translator set, the name is shown as the table has it.
        QCOMPARE(Q(lexiquant::StopListLanguageShownName(german)), QStringLiteral("German"));
        // The translator answers for one context and one text and hands back anything else
        // unchanged, so "Deutsch" appears only if the name was asked for under the context
        // "StopListLanguages".
        lexiquant::SetMessageTranslator([](const char* context, const char* text) {
            return std::string(context) == "StopListLanguages" && std::string(text) == "German"
                       ? std::string("Deutsch")
                       : std::string(text);
        });
        // The result is kept and the translator taken away before the comparison. The translator
        // outlives this function, and a failing QCOMPARE returns at once, which would leave it set
        // for later code.
        const QString shown = Q(lexiquant::StopListLanguageShownName(german));
        lexiquant::SetMessageTranslator(nullptr);
        QCOMPARE(shown, QStringLiteral("Deutsch"));
    }
};

// The guiless main sets up no GUI application, so the test runs without a display. The moc file is
// included below because the class with Q_OBJECT stands in this source file and not in a header.
QTEST_GUILESS_MAIN(TestStopLists)
#include "test_stop_lists.moc"
