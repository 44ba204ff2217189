// The manual pages: every option that lexiquant-count --help lists is in its page, and man
// renders both pages without a warning.
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

namespace {

// Gives an empty string when the page cannot be opened; the caller then finds no OPTIONS heading
// and fails there. Undoing the escape lets "\-\-phrases" in the markup be searched for as
// "--phrases", the way the help prints it.
QString ManualPage(const QString& name) {
    QFile file(QStringLiteral(LEXIQUANT_SOURCE_DIR "/man/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // In man markup a hyphen that must stay one is written "\-".
    return QString::fromUtf8(file.readAll()).replace(QStringLiteral("\\-"), QStringLiteral("-"));
}

} // namespace

// Both tests start real programs and judge their output. The first takes the option names from the
// help at run time, so an option added to the help but not to the page fails without any change
// here. The second checks the markup itself by having man render the source page.
class TestManualPages : public QObject {
    Q_OBJECT

private slots:
    void everyOptionOfTheHelpIsInThePage_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("pageName");
        // An option known to be in the program's help, used to check that the help was parsed at
        // all.
        QTest::addColumn<QString>("someOption");
        QTest::newRow("lexiquant-count")
            << QStringLiteral(LEXIQUANT_COUNT_EXE) << "lexiquant-count.1"
            << "--phrases";
#ifdef LEXIQUANT_PROGRAM_EXE
        // This row exists only in builds that define the path of the second program.
        QTest::newRow("lexiquant") << QStringLiteral(LEXIQUANT_PROGRAM_EXE) << "lexiquant.1"
                                   << "--version";
#endif
    }
    void everyOptionOfTheHelpIsInThePage() {
        QFETCH(QString, program);
        QFETCH(QString, pageName);
        QFETCH(QString, someOption);
        QProcess counter;
        counter.start(program, {"--help"});
        QVERIFY(counter.waitForFinished());
        const QString help = QString::fromUtf8(counter.readAllStandardOutput());
        // Each option is described in the OPTIONS section, not only used in an example.
        const QString whole = ManualPage(pageName);
        // The leading line break ties the match to a heading at the start of a line. The section
        // ends at the next heading, and that search starts one character further on so that it
        // does not find this heading again.
        const qsizetype start = whole.indexOf(QStringLiteral("\n.SH OPTIONS"));
        QVERIFY(start >= 0);
        const QString page =
            whole.mid(start, whole.indexOf(QStringLiteral("\n.SH "), start + 1) - start);
        // Options stand at the start of a help line: "  -p, --phrases N" or "      --totals".
        static const QRegularExpression option(QStringLiteral("^ +(-\\w)?,? *(--[\\w-]+)?"),
                                               QRegularExpression::MultilineOption);
        // "  -p, --phrases N" adds both "-p" and "--phrases"; "      --totals" adds only the long
        // name. Both groups are optional, so an indented line of plain text also matches but adds
        // nothing.
        QStringList found;
        for (auto match = option.globalMatch(help); match.hasNext();) {
            const QRegularExpressionMatch next = match.next();
            for (int group : {1, 2})
                if (!next.captured(group).isEmpty())
                    found << next.captured(group);
        }
        // Without this check an empty list would pass, as the loop below would have nothing to
        // look up.
        QVERIFY(found.contains(someOption) && found.contains("--help"));
        // The name must stand alone in the section: "-p" is not satisfied by the inside of
        // "--phrases", nor would "--total" be by "--totals".
        for (const QString& name : found)
            QVERIFY2(page.contains(QRegularExpression(
                         "(^|[^\\w-])" + QRegularExpression::escape(name) + "($|[^\\w-])")),
                     qPrintable(name + " is not in the manual page"));
    }

    void manRendersThePagesWithoutWarnings_data() {
        QTest::addColumn<QString>("page");
        QTest::newRow("lexiquant") << "lexiquant.1";
        QTest::newRow("lexiquant-count") << "lexiquant-count.1";
    }
    void manRendersThePagesWithoutWarnings() {
        QFETCH(QString, page);
        QProcess man;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // A fixed width keeps line filling, and the warnings that depend on it, the same whatever
        // terminal runs the test.
        environment.insert("MANWIDTH", "80");
        man.setProcessEnvironment(environment);
        // With -l man renders this very file instead of searching the installed pages.
        man.start("man", {"--warnings", "-l", QStringLiteral(LEXIQUANT_SOURCE_DIR "/man/") + page});
        QVERIFY2(man.waitForStarted(), "man is missing (Debian package man-db)");
        QVERIFY(man.waitForFinished());
        QCOMPARE(man.exitCode(), 0);
        // Warnings go to standard error and need not change the exit code, so both are checked.
        QCOMPARE(QString::fromUtf8(man.readAllStandardError()), QString());
        // Shows that the page was really rendered and not just accepted in silence.
        QVERIFY(man.readAllStandardOutput().contains("EXIT STATUS"));
    }
};

QTEST_GUILESS_MAIN(TestManualPages)
#include "test_manual_pages.moc"
