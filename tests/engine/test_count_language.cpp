// lexiquant-count in the user's language: with LANGUAGE=de its help and its errors are German,
// as lexiquant_de.ts has them, while everything it writes as output keeps its bytes; a missing
// module or translation leaves it English, and a run that says nothing never loads the module.
#include <QRegularExpression>
#include <QTest>

#include "tests/engine/counter_process.h"
#include "tests/engine/ts_file.h"

using namespace lexiquant::test;

namespace {

const QByteArray kText = "Der Hund und die Katze.\nDie Katze schläft, der Hund bellt: 12 Mal.\n"
                         "Äpfel und Birnen; die Katze!\n";

Launch InLanguage(const QString& language, const QStringList& more = {}) {
    Launch launch;
    if (!language.isNull())
        launch.environment << QStringLiteral("LANGUAGE=") + language;
    launch.environment << more;
    return launch;
}

/// The contexts of the texts the counter may write: its own (CounterHelp, CounterErrors) and
/// the engine's errors (FileErrors, CountErrors ...), not the windows'.
bool IsCounterContext(const QString& context) {
    return context.startsWith(QLatin1String("Counter")) ||
           context.endsWith(QLatin1String("Errors"));
}

/// `text` with every run of white space (line breaks and a wrapped line's indent included) made
/// one blank: a translation may wrap its help lines elsewhere than the English does.
QString Flattened(const QString& text) {
    return text.simplified();
}

/// A pattern of the whole message `source` with anything in its numbered places, its white
/// space flattened; nothing for a message without a piece of four letters or more, which would
/// be found anywhere.
QRegularExpression WholeMessage(const QString& source) {
    const QStringList pieces =
        Flattened(source).split(QRegularExpression(QStringLiteral("%L?[1-9]")));
    bool telling = false;
    QStringList escaped;
    for (const QString& piece : pieces) {
        telling = telling || piece.trimmed().size() >= 4;
        escaped << QRegularExpression::escape(piece);
    }
    if (!telling)
        return QRegularExpression(QStringLiteral("(?!)"));
    return QRegularExpression(escaped.join(QStringLiteral(".+?")));
}

/// Whether `output` shows `message`: the help holds it anywhere, an error is a whole line after
/// the program's name.
bool Shows(const QString& output, const QString& message, bool onStandardError) {
    const QRegularExpression pattern = WholeMessage(message);
    if (!onStandardError)
        return pattern.match(Flattened(output)).hasMatch();
    const QRegularExpression line(QStringLiteral("^(?:") + pattern.pattern() +
                                  QStringLiteral(")$"));
    for (QString shown : output.split(QLatin1Char('\n'))) {
        shown.remove(QRegularExpression(QStringLiteral("^lexiquant-count: ")));
        if (line.match(Flattened(shown)).hasMatch())
            return true;
    }
    return false;
}

} // namespace

class TestCountLanguage : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    QString textFile;
    QList<TsMessage> german;

private slots:
    void initTestCase() {
        QVERIFY(dir.isValid());
        textFile = WriteFile(dir, QStringLiteral("text.txt"), kText);
        QString error;
        german = ReadTsFile(RepositoryTsFile(QStringLiteral("de")), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }

    // Each finished German translation whose English text the English run shows is what the
    // German run shows in its place.
    void saysItInGerman_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("onStandardError");
        QTest::newRow("help") << QStringList{"--help"} << false;
        QTest::newRow("missing file") << QStringList{"no-such-file.txt"} << true;
        QTest::newRow("unknown option") << QStringList{"--no-such-option"} << true;
        QTest::newRow("invalid format") << QStringList{"--format", "xml"} << true;
    }
    void saysItInGerman() {
        QFETCH(QStringList, args);
        QFETCH(bool, onStandardError);
        const Run english = Count(args, {}, InLanguage({}));
        const Run inGerman = Count(args, {}, InLanguage(QStringLiteral("de")));
        QCOMPARE(inGerman.exitCode, english.exitCode);
        const QString englishText = QString::fromUtf8(onStandardError ? english.err : english.out);
        const QString germanText = QString::fromUtf8(onStandardError ? inGerman.err : inGerman.out);
        QStringList matched;
        QStringList notShown;
        for (const TsMessage& message : german) {
            // The help's own texts in the help; an error's message as a line of its own.
            const bool helpText = message.context == QLatin1String("CounterHelp");
            if (!message.finished() || !IsCounterContext(message.context) ||
                helpText == onStandardError || !Shows(englishText, message.source, onStandardError))
                continue;
            matched << message.name();
            if (!Shows(germanText, message.translations.first(), onStandardError))
                notShown << message.name();
        }
        QVERIFY2(!matched.isEmpty(),
                 qPrintable(QStringLiteral("lexiquant_de.ts has no finished translation of what "
                                           "the counter writes:\n") +
                            englishText));
        QVERIFY2(notShown.isEmpty(), qPrintable(QStringLiteral("not in German: ") +
                                                notShown.join(QStringLiteral(", ")) +
                                                QStringLiteral("\n") + germanText));
        QVERIFY(germanText != englishText);
    }

    // What the counter writes as output is the same in every language, byte for byte; the
    // totals on standard error too.
    void outputKeepsItsBytes_data() {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("csv") << QStringList{};
        QTest::newRow("report") << QStringList{"--format", "report"};
        QTest::newRow("json") << QStringList{"--format", "json"};
        QTest::newRow("counts") << QStringList{"--format", "counts"};
        QTest::newRow("phrases") << QStringList{"-p", "2", "-s", "count"};
        QTest::newRow("stats") << QStringList{"--stats"};
        QTest::newRow("stats json") << QStringList{"--stats", "--format", "json"};
        QTest::newRow("totals") << QStringList{"--totals"};
        QTest::newRow("context") << QStringList{"--context", "katze"};
        QTest::newRow("collocates") << QStringList{"--collocates", "katze", "--format", "report"};
    }
    void outputKeepsItsBytes() {
        QFETCH(QStringList, args);
        args << textFile;
        const Run english = Count(args, {}, InLanguage({}));
        QCOMPARE(english.exitCode, 0);
        QVERIFY(!english.out.isEmpty());
        for (const char* language : {"de", "fr", "es", "ru"}) {
            const Run translated = Count(args, {}, InLanguage(QString::fromLatin1(language)));
            QCOMPARE(translated.exitCode, english.exitCode);
            QCOMPARE(translated.out, english.out);
            QCOMPARE(translated.err, english.err);
        }
    }

    // Without its module or its translation the counter speaks English.
    void englishWhenSomethingIsMissing_data() {
        QTest::addColumn<QString>("setting");
        QTest::newRow("no module") << QStringLiteral("LEXIQUANT_MESSAGE_MODULE=") +
                                          dir.filePath(QStringLiteral("none.so"));
        QTest::newRow("no translation")
            << QStringLiteral("LEXIQUANT_TRANSLATIONS_DIR=") + dir.path();
        QTest::newRow("a language without a translation") << QStringLiteral("LANGUAGE=tlh");
    }
    void englishWhenSomethingIsMissing() {
        QFETCH(QString, setting);
        const QStringList args{QStringLiteral("no-such-file.txt")};
        const Run english = Count(args, {}, InLanguage({}));
        const Run run = Count(args, {}, InLanguage(QStringLiteral("de"), {setting}));
        QCOMPARE(run.exitCode, english.exitCode);
        QCOMPARE(run.err, english.err);
    }

    // The module is loaded at the first text translated: never in English, never by a run
    // that writes no message, and by a German run that does.
    void moduleLoadedOnlyForAMessage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("withMessage");
        QTest::addColumn<bool>("loaded");
        QTest::newRow("English with a message") << QString() << true << false;
        QTest::newRow("German without a message") << QStringLiteral("de") << false << false;
        QTest::newRow("German with a message") << QStringLiteral("de") << true << true;
    }
    void moduleLoadedOnlyForAMessage() {
        QFETCH(QString, language);
        QFETCH(bool, withMessage);
        QFETCH(bool, loaded);
        const QString debugLog = dir.filePath(QStringLiteral("ld-debug"));
        const Run run =
            Count({withMessage ? QStringLiteral("no-such-file.txt") : textFile}, {},
                  InLanguage(language, {QStringLiteral("LD_DEBUG=files"),
                                        QStringLiteral("LD_DEBUG_OUTPUT=") + debugLog}));
        QCOMPARE(run.exitCode, withMessage ? 3 : 0);
        QByteArray log;
        for (const QString& name : QDir(dir.path()).entryList({QStringLiteral("ld-debug.*")})) {
            QFile file(dir.filePath(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            log += file.readAll();
            file.remove();
        }
        QVERIFY(!log.isEmpty());
        QCOMPARE(log.contains("liblexiquant-messages.so"), loaded);
        QVERIFY(!log.contains("libQt6Core") || loaded);
    }
};

QTEST_GUILESS_MAIN(TestCountLanguage)
#include "test_count_language.moc"
