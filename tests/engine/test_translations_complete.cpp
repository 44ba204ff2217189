// Every text of the sources translated in every language of translations/: the texts read from
// the sources as scripts/update-translations reads them, each with a finished translation in
// each lexiquant_LANG.ts that keeps its numbered places, its accelerator and its edges.
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include "tests/engine/ts_file.h"

using lexiquant::test::TsMessage;

namespace {

/// The numbered places of a text: %1 ... %9 (and Qt's %L1 ... %L9).
QStringList PlacesOf(const QString& text) {
    // The optional L lets one pattern find both spellings, and since the digit must be 1 to 9, a
    // bare percent sign as in "100% of" is no place.
    static const QRegularExpression place(QStringLiteral("%L?[1-9]"));
    QStringList places;
    // Dropping the L makes "%L1" and "%1" the same place, so a translation may choose either.
    for (const QRegularExpressionMatch& match : place.globalMatch(text))
        places.append(match.captured().remove(QLatin1Char('L')));
    // Sorted and without repeats, the list tells which places occur, not where or how often: "%2:
    // %1" and "%1 %2" both give %1, %2.
    places.sort();
    places.removeDuplicates();
    return places;
}

/// The accelerator marks of a text: each & that is neither "&&" (an ampersand shown) nor the
/// start of a character reference of rich text ("&nbsp;", "&#160;").
int AcceleratorsOf(const QString& text) {
    // The closing semicolon is what tells a reference from an accelerator: "&nbsp;" matches,
    // "&Words:" does not.
    static const QRegularExpression reference(
        QStringLiteral("^&(#[0-9]+|#x[0-9a-fA-F]+|[A-Za-z]+);"));
    int marks = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        // Both characters are stepped over, or the second & of "&&" would be taken for a mark in
        // the next round.
        if (i + 1 < text.size() && text[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        // The view starts at this &, so the ^ of the pattern ties the match to it and a reference
        // further on in the text does not count.
        if (!reference.match(QStringView(text).mid(i)).hasMatch())
            ++marks;
    }
    return marks;
}

// The white space before the first other character, line breaks included; a text of nothing but
// space comes back whole, an empty one empty.
QString LeadingSpace(const QString& text) {
    qsizetype end = 0;
    while (end < text.size() && text[end].isSpace())
        ++end;
    return text.left(end);
}

// The counterpart of LeadingSpace() for the end: "Usage\n" gives "\n".
QString TrailingSpace(const QString& text) {
    qsizetype start = text.size();
    while (start > 0 && text[start - 1].isSpace())
        --start;
    return text.mid(start);
}

/// What is wrong with `translation` of `source`; empty when nothing is.
QString FaultOf(const QString& source, const QString& translation) {
    // Faults are gathered rather than returned at the first, so one run names all that is wrong
    // with a translation.
    QStringList faults;
    // Both lists go into a single arg() call because they hold markers such as %1 themselves; with
    // chained calls the second would fill the markers brought in by the first.
    if (PlacesOf(source) != PlacesOf(translation))
        faults << QStringLiteral("places %1 in place of %2")
                      .arg(PlacesOf(translation).join(','), PlacesOf(source).join(','));
    // Only the number of marks must agree; the letter may change, as from "&Open" to "Ö&ffnen".
    if (AcceleratorsOf(source) != AcceleratorsOf(translation))
        faults << QStringLiteral("%1 accelerators in place of %2")
                      .arg(AcceleratorsOf(translation))
                      .arg(AcceleratorsOf(source));
    if (LeadingSpace(source) != LeadingSpace(translation) ||
        TrailingSpace(source) != TrailingSpace(translation))
        faults << QStringLiteral("leading or trailing space or line break changed");
    // The edges were compared above; trimming lets the two checks below see closing dots or a
    // colon that a line break follows.
    const QString trimmed = source.trimmed();
    const QString translated = translation.trimmed();
    // This works one way only: dots that the translation adds are not reported, and the same holds
    // for the colon below.
    if (trimmed.endsWith(QLatin1String("...")) && !translated.endsWith(QLatin1String("...")))
        faults << QStringLiteral("the closing \"...\" dropped");
    if (trimmed.endsWith(QLatin1Char(':')) && !translated.endsWith(QLatin1Char(':')))
        faults << QStringLiteral("the closing colon dropped");
    return faults.join(QStringLiteral(", "));
}

// The null character keeps the two parts apart: without it, context "ab" with source "c" would
// give the same key as "a" with "bc".
QString Key(const QString& context, const QString& source) {
    return context + QChar(0) + source;
}

} // namespace

// Qt Test runs initTestCase() once before the other slots, so sourceTexts is filled when
// everyTextTranslated() goes through it for each language; if it fails, the tests do not run.
class TestTranslationsComplete : public QObject {
    Q_OBJECT
    QList<TsMessage> sourceTexts;

private slots:
    // The texts of the sources, read by lupdate as the script runs it into a scratch file.
    void initTestCase() {
        // The folder is removed when this function returns, so the file is read into sourceTexts
        // before then.
        QTemporaryDir scratch;
        QVERIFY(scratch.isValid());
        QProcess update;
        // What the script writes to its error output appears in the test's own, where a failed run
        // can be understood.
        update.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        update.start(QStringLiteral("bash"),
                     {QStringLiteral(LEXIQUANT_SOURCE_DIR "/scripts/update-translations"),
                      QStringLiteral("--into"), scratch.path(), QStringLiteral("xx")});
        // False after two minutes, and also when bash could not be started; only after this do the
        // exit status and code mean anything.
        QVERIFY(update.waitForFinished(120000));
        QCOMPARE(update.exitStatus(), QProcess::NormalExit);
        QCOMPARE(update.exitCode(), 0);
        QString error;
        sourceTexts = lexiquant::test::ReadTsFile(
            scratch.filePath(QStringLiteral("lexiquant_xx.ts")), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // With no languages everyTextTranslated() would get no rows, and no translation would be
        // checked.
        QVERIFY2(!lexiquant::test::RepositoryLanguages().isEmpty(), "no translations/*.ts");
    }

    void everyTextTranslated_data() {
        QTest::addColumn<QString>("language");
        for (const QString& language : lexiquant::test::RepositoryLanguages())
            QTest::newRow(qPrintable(language)) << language;
    }
    void everyTextTranslated() {
        QFETCH(QString, language);
        QString error;
        const QList<TsMessage> translated =
            lexiquant::test::ReadTsFile(lexiquant::test::RepositoryTsFile(language), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QHash<QString, TsMessage> byText;
        for (const TsMessage& message : translated)
            byText.insert(Key(message.context, message.source), message);

        QStringList missing;
        QStringList faulty;
        for (const TsMessage& text : sourceTexts) {
            const auto found = byText.constFind(Key(text.context, text.source));
            // An absent text and an unfinished one count alike as missing, and the loop moves on
            // before `found` could be read past the end.
            if (found == byText.constEnd() || !found->finished()) {
                missing << text.name();
                continue;
            }
            for (const QString& translation : found->translations)
                if (const QString fault = FaultOf(text.source, translation); !fault.isEmpty())
                    faulty << text.name() + QStringLiteral(": ") + fault;
        }
        QStringList failures;
        // Nothing fails inside the loop, so the message at the end lists every missing and faulty
        // text of the language together.
        if (!missing.isEmpty())
            failures << QStringLiteral("%1 of %2 texts have no finished translation in "
                                       "lexiquant_%3.ts (run scripts/update-translations):\n  %4")
                            .arg(missing.size())
                            .arg(sourceTexts.size())
                            .arg(language, missing.join(QStringLiteral("\n  ")));
        // The texts go in with the last arg() call, since they may hold markers such as %1 that a
        // later call would fill.
        if (!faulty.isEmpty())
            failures << QStringLiteral("%1 translations in lexiquant_%2.ts are faulty:\n  %3")
                            .arg(faulty.size())
                            .arg(language, faulty.join(QStringLiteral("\n  ")));
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
    }

    // The checks of a translation catch what they are there for.
    void faultsFound_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("translation");
        QTest::addColumn<bool>("faulty");
        QTest::newRow("places moved") << "Cannot open \"%1\". %2"
                                      << "%2: \"%1\" geht nicht." << false;
        QTest::newRow("place lost") << "Cannot open \"%1\". %2"
                                    << "Fehler: %1" << true;
        QTest::newRow("locale place") << "%L1 words"
                                      << "%1 Wörter" << false;
        QTest::newRow("accelerator moved") << "&File"
                                           << "&Datei" << false;
        QTest::newRow("accelerator lost") << "&File"
                                          << "Datei" << true;
        QTest::newRow("two accelerators") << "&File"
                                          << "&Da&tei" << true;
        QTest::newRow("ampersand shown") << "Find && Replace"
                                         << "Suchen && Ersetzen" << false;
        QTest::newRow("rich text reference") << "&Words:"
                                             << "&Mots&nbsp;:" << false;
        QTest::newRow("line break kept") << "  -h, --help\n"
                                         << "  -h, --help  Hilfe\n"
                                         << false;
        QTest::newRow("line break lost") << "Usage: lexiquant-count\n"
                                         << "Aufruf: lexiquant-count" << true;
        QTest::newRow("ellipsis kept") << "&Open ..."
                                       << "Ö&ffnen ..." << false;
        // Each side has one accelerator and no space at its edges, so only the ellipsis check can
        // find this fault.
        QTest::newRow("ellipsis lost") << "&Open ..."
                                       << "Ö&ffnen" << true;
        QTest::newRow("colon lost") << "Words:"
                                    << "Wörter" << true;
        // The no-break space stands before the colon, not at the edge, so neither the space check
        // nor the colon check objects.
        QTest::newRow("French colon") << "Words:"
                                      << "Mots\u00a0:" << false;
    }
    void faultsFound() {
        QFETCH(QString, source);
        QFETCH(QString, translation);
        QFETCH(bool, faulty);
        // Only whether a fault is found is compared, not which one, so each faulty row should
        // break a single rule.
        QCOMPARE(!FaultOf(source, translation).isEmpty(), faulty);
    }
};

QTEST_GUILESS_MAIN(TestTranslationsComplete)
#include "test_translations_complete.moc"
