// Engine messages: the numbered places filled in any order, and the installed translation used.
#include "platform/messages.h"

#include <QTest>
#include <cstring>

using namespace lexiquant;

// FormatMessage is checked with fixed arguments against varying patterns, and Translate with no
// lookup, with one installed, and after it is taken away again.
class TestMessages : public QObject {
    Q_OBJECT

private slots:
    void formatFillsNumberedPlaces_data() {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("expected");
        QTest::newRow("in order") << "Cannot open \"%1\". %2"
                                  << "Cannot open \"a.txt\". No such file";
        QTest::newRow("moved") << "%2: \"%1\""
                               << "No such file: \"a.txt\"";
        // A place may be used more than once, and the second argument, which the pattern does not
        // name, is dropped without an error.
        QTest::newRow("twice") << "%1 and %1"
                               << "a.txt and a.txt";
        // With two arguments there is no third, so %3 stays as written, and so does a percent sign
        // with no digit after it.
        QTest::newRow("no such argument") << "100% of %3"
                                          << "100% of %3";
        QTest::newRow("percent at end") << "50%"
                                        << "50%";
        QTest::newRow("argument holding a place") << "%1"
                                                  << "a.txt";
    }
    void formatFillsNumberedPlaces() {
        QFETCH(QString, pattern);
        QFETCH(QString, expected);
        std::string result = FormatMessage(pattern.toStdString(), {"a.txt", "No such file"});
        QCOMPARE(QString::fromStdString(result), expected);
    }

    void argumentsAreNotReadAsPlaces() {
        // Text put in is not searched again: %1 becomes the literal "%2" and stays so. A second
        // pass over the result would give "x x".
        QCOMPARE(FormatMessage("%1 %2", {"%2", "x"}), std::string("%2 x"));
    }

    void translateUsesInstalledLookup() {
        QCOMPARE(Translate("Errors", "Hello"), std::string("Hello"));
        SetMessageTranslator([](const char* context, const char* text) {
            return std::strcmp(context, "Errors") == 0 ? std::string("Hallo") : std::string(text);
        });
        QCOMPARE(Translate("Errors", "Hello"), std::string("Hallo"));
        // The context is part of the lookup, so the same source text under another context stays
        // as it is.
        QCOMPARE(Translate("Other", "Hello"), std::string("Hello"));
        // The lookup is shared by the whole program, so it is taken out again here; the last
        // comparison shows that Translate then gives back the source text.
        SetMessageTranslator(nullptr);
        QCOMPARE(Translate("Errors", "Hello"), std::string("Hello"));
    }
};

QTEST_GUILESS_MAIN(TestMessages)
#include "test_messages.moc"
