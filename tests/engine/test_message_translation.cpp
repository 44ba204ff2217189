// The engine's and the counter's texts through an installed translation: a translation may move
// the numbered places, the help keeps its option names and columns whatever the descriptions
// say, and a document's problem is translated where it is made.
#include <QtTest>

#include <map>
#include <string>
#include <utility>

#include "analysis/documents/document_error.h"
#include "analysis/documents/document_module.h"
#include "cli/count_help.h"
#include "cli/count_options.h"
#include "platform/errors.h"
#include "platform/file_errors.h"
#include "platform/messages.h"

namespace {

/// The translations of the test, by context and source text.
const std::map<std::pair<std::string, std::string>, std::string>& Translations() {
    // The keys must match the source texts of the engine and the counter letter for letter,
    // context included. When a text changes there, its entry here no longer matches, the lookup
    // falls back to English and the test that expects the German text fails.
    static const std::map<std::pair<std::string, std::string>, std::string> translations{
        {{"FileErrors", "Cannot open file \"%1\". %2"}, "%2: \"%1\" lässt sich nicht öffnen"},
        {{"FileErrors", "File not found"}, "Datei nicht gefunden"},
        {{"FileErrors", "I/O error %1"}, "E/A-Fehler %1"},
        {{"DocumentErrors", "The document %1"}, "Das Dokument %1"},
        {{"DocumentErrors", "is damaged: %1 is missing"}, "ist beschädigt: %1 fehlt"},
        {{"CounterErrors", "invalid phrase length '%1' (1 to %2)"},
         "ungültige Phrasenlänge „%1“ (%2 höchstens)"},
        {{"CounterHelp", "characters of context on each side (0 to 1000, default 40)"},
         "Zeichen des Kontexts auf jeder Seite\n(0 bis 1000, Vorgabe 40)"},
        {{"DocumentErrors", "is not a readable zip archive"}, "ist kein lesbares Zip-Archiv"},
        {{"DocumentErrors", "is not a readable PDF document"}, "ist kein lesbares PDF-Dokument"},
        {{"CounterHelp", "Exit status:"}, "Rückgabewert:"},
        {{"CounterHelp", "success"}, "Erfolg"},
    };
    return translations;
}

// A text without an entry comes back unchanged. The help test counts on this: it expects German
// and English lines side by side.
std::string TestTranslator(const char* context, const char* text) {
    const auto found = Translations().find({context, text});
    return found == Translations().end() ? std::string(text) : found->second;
}

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

// The lookup is installed once for the whole class, and each test then makes a message through the
// real code and compares it with the German text. Messages are translated when they are made, so
// the lookup has to be in place before the exceptions are built.
class TestMessageTranslation : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before the first data function. That matters for placesMoved_data, which
    // builds its exceptions, and so their translated texts, while it fills the table.
    void initTestCase() { lexiquant::SetMessageTranslator(&TestTranslator); }
    void cleanupTestCase() { lexiquant::SetMessageTranslator(nullptr); }

    void placesMoved_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("expected");
        // The translation turns the places round: %2, the reason, comes first and %1, the path,
        // second. The expected reason is taken from SystemReason instead of being spelled out, so
        // the row does not depend on the system's own words.
        QTest::newRow("cannot open")
            << Q(lexiquant::CannotOpenFileError("/no/such/file", ENOENT).what())
            << Q(lexiquant::SystemReason(ENOENT) + ": \"/no/such/file\" lässt sich nicht öffnen");
        QTest::newRow("file error by code")
            << Q(lexiquant::FileError(2).what()) << QStringLiteral("Datei nicht gefunden");
        // Code 2 has a text of its own, while 77 gets the general "I/O error %1" with the number
        // put in.
        QTest::newRow("file error by number")
            << Q(lexiquant::FileError(77).what()) << QStringLiteral("E/A-Fehler 77");
        // Two patterns are nested here. The inner one is filled first and gives "ist beschädigt:
        // content.xml fehlt"; what() then sets that as %1 of "Das Dokument %1".
        QTest::newRow("document problem and message")
            << Q(lexiquant::DocumentError(
                     lexiquant::FormatMessage(
                         lexiquant::Translate("DocumentErrors", "is damaged: %1 is missing"),
                         {"content.xml"}))
                     .what())
            << QStringLiteral("Das Dokument ist beschädigt: content.xml fehlt");
    }
    void placesMoved() {
        QFETCH(QString, message);
        QFETCH(QString, expected);
        QCOMPARE(message, expected);
    }

    // The readers' module holds its own copy of the lookup, and the PDF reader's helper none:
    // their problems reach the program translated all the same.
    void documentModuleTranslated_data() {
        QTest::addColumn<lexiquant::DocumentFormat>("format");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("problem");
        QTest::newRow("in the module") << lexiquant::DocumentFormat::Docx << QByteArray("no zip")
                                       << QStringLiteral("ist kein lesbares Zip-Archiv");
        // The bytes begin like a PDF file but hold no document, so the failure comes from reading
        // them as a PDF.
        QTest::newRow("in the PDF reader's helper")
            << lexiquant::DocumentFormat::Pdf << QByteArray("%PDF-1.4 no PDF")
            << QStringLiteral("ist kein lesbares PDF-Dokument");
    }
    void documentModuleTranslated() {
        QFETCH(lexiquant::DocumentFormat, format);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, problem);
        try {
            // The view points into bytes, which lives until the end of the function and so
            // outlasts the call.
            lexiquant::ReadDocumentTextOnDemand(
                format, {std::string_view(bytes.constData(), std::size_t(bytes.size())), {}, {}});
            // Without this line a read that throws nothing would let the test pass with no
            // comparison made.
            QFAIL("no document error");
        } catch (const lexiquant::DocumentError& error) {
            // problem() holds the bare predicate and what() the whole sentence around it. Both are
            // compared, so a translation lost in either one shows up.
            QCOMPARE(Q(error.problem()), problem);
            QCOMPARE(Q(error.what()), QStringLiteral("Das Dokument ") + problem);
        }
    }

    void usageErrorTranslated() {
        // A string of its own gives the writable characters that argv's type asks for. The array
        // holds the option alone, with no program name before it.
        std::string argument = "-p9";
        char* argv[] = {argument.data()};
        try {
            lexiquant::ParseCountOptions(1, argv);
            QFAIL("no usage error");
        } catch (const lexiquant::UsageError& error) {
            // The places are filled with 9, the length asked for, and 5, the greatest allowed. The
            // German pattern leaves out the lower bound that the English one writes as plain text.
            QCOMPARE(Q(error.message), QStringLiteral("ungültige Phrasenlänge „9“ (5 höchstens)"));
        }
    }

    // A translated description may wrap at other places: its lines after the first still
    // start at the descriptions' column, and the option's names stay as they are.
    void helpKeepsNamesAndColumns() {
        const QString help = Q(lexiquant::CountUsageText());
        // The line break inside the translation must come out as a break followed by blanks up to
        // the descriptions' column. The --collocates line is part of the expected text to show
        // that the next option follows directly.
        QVERIFY2(help.contains(QStringLiteral("      --width W        Zeichen des Kontexts auf "
                                              "jeder Seite\n"
                                              "                       (0 bis 1000, Vorgabe 40)\n"
                                              "      --collocates WORD\n")),
                 qPrintable(help));
        // The heading and the text for status 0 have translations and the text for status 1 has
        // none, so one block shows both cases and the numbers keep their places.
        QVERIFY(help.contains(QStringLiteral("\nRückgabewert:\n  0  Erfolg\n  1  no text")));
        QVERIFY(help.startsWith(QStringLiteral("Usage: lexiquant-count [OPTION]... [FILE]...\n")));
    }
};

QTEST_GUILESS_MAIN(TestMessageTranslation)
#include "test_message_translation.moc"
