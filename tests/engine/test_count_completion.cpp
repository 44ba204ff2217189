// The bash completion of lexiquant-count, run by bash with the bash-completion package: the
// options it offers are those of --help, the languages it offers for --stem and --stop-list
// and the measures for --measure are exactly those the program has, and the keywords' levels
// and references are offered.
#include <QProcess>
#include <QTest>

#include <algorithm>

#include "analysis/collocates/collocate_measures.h"
#include "analysis/forms/stem_languages.h"
#include "analysis/stoplists/stop_lists.h"

namespace {

/// What the completion offers for the command line `words` (the last one being completed),
/// sorted.
QStringList Completed(const QStringList& words) {
    QString quoted;
    // Each word goes into single quotes, and a quote inside it closes them, adds an escaped quote
    // and opens them again: it's becomes 'it'\''s'. An empty word becomes '', which keeps its
    // place in COMP_WORDS.
    for (const QString& word : words)
        quoted += " '" + QString(word).replace("'", "'\\''") + "'";
    // Sets by hand what bash sets when Tab is pressed, then calls the completion function with the
    // command, the current word and the one before it. For --stem and an empty word, COMP_WORDS
    // has three elements, COMP_CWORD is 2 and the previous word is --stem.
    const QString script = "source /usr/share/bash-completion/bash_completion\n"
                           "source \"$COMPLETION\"\n"
                           "COMP_WORDS=(lexiquant-count" +
                           quoted +
                           ")\n"
                           "COMP_CWORD=$((${#COMP_WORDS[@]} - 1))\n"
                           "COMP_LINE=\"${COMP_WORDS[*]}\"\n"
                           "COMP_POINT=${#COMP_LINE}\n"
                           "_lexiquant_count lexiquant-count \"${COMP_WORDS[COMP_CWORD]}\" "
                           "\"${COMP_WORDS[COMP_CWORD-1]}\"\n"
                           "printf '%s\\n' \"${COMPREPLY[@]}\"\n";
    QProcess bash;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The script reads this path from its environment, so the path needs no quoting in the
    // script's text.
    environment.insert("COMPLETION", LEXIQUANT_SOURCE_DIR "/completion/lexiquant-count");
    // _parse_help runs the counter by the name it completes.
    const QString counter = QStringLiteral(LEXIQUANT_COUNT_EXE);
    // The directory of the counter under test goes in front, so that it is found before an
    // installed counter of the same name.
    environment.insert("PATH",
                       counter.left(counter.lastIndexOf('/')) + ":" + environment.value("PATH"));
    bash.setProcessEnvironment(environment);
    bash.start("bash", {"--norc", "-c", script});
    // The error text is returned as if it were an offer. It matches no expected list, so the
    // failing comparison prints what bash said.
    if (!bash.waitForFinished() || bash.exitCode() != 0)
        return {"bash failed: " + QString::fromUtf8(bash.readAllStandardError())};
    QStringList offered = QString::fromUtf8(bash.readAllStandardOutput()).split('\n');
    // With no arguments printf still writes one empty line, and splitting leaves an empty string
    // after the last line feed. Without this step, no offers would look like an offer of empty
    // strings.
    offered.removeAll(QString());
    // The order in which bash offers the words is not tested. Expected lists therefore have to be
    // in QString's sort order.
    offered.sort();
    return offered;
}

} // namespace

// Every slot asks Completed for the offers at one command line and compares the full list.
// Languages and measures are taken from the program's own tables, so a new one that the completion
// script lacks makes the test fail. Option names, significance levels and the file are written out
// here and must be kept up by hand.
class TestCountCompletion : public QObject {
    Q_OBJECT

private slots:
    void optionsOffered_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("offered");
        QTest::newRow("--st") << "--st"
                              << QStringList{"--stats", "--stem", "--stop-at-line-ends",
                                             "--stop-list"};
        QTest::newRow("--co") << "--co" << QStringList{"--collocates", "--context"};
        QTest::newRow("--mi") << "--mi"
                              << QStringList{"--min-cooccurrence", "--min-count",
                                             "--min-frequency"};
        // A name that is already complete is still offered, next to the longer one that begins
        // with it.
        QTest::newRow("--filter") << "--filter" << QStringList{"--filter", "--filter-phrase-edges"};
        QTest::newRow("--k") << "--k" << QStringList{"--keep-apostrophes-hyphens", "--keywords"};
        QTest::newRow("--n") << "--n" << QStringList{"--negative", "--no-numbers"};
        QTest::newRow("--b") << "--b" << QStringList{"--bonferroni", "--by-text"};
        QTest::newRow("--r") << "--r" << QStringList{"--reference"};
        QTest::newRow("--ma") << "--ma" << QStringList{"--match-case"};
        QTest::newRow("--l") << "--l" << QStringList{"--lemmas"};
    }
    void optionsOffered() {
        QFETCH(QString, typed);
        QFETCH(QStringList, offered);
        QCOMPARE(Completed({typed}), offered);
    }

    void stopListLanguages() {
        QStringList codes;
        // The code is built from its pointer and size, so it need not end in a zero byte.
        for (const lexiquant::StopListLanguage& language : lexiquant::StopListLanguages())
            codes << QString::fromUtf8(language.code.data(), qsizetype(language.code.size()));
        codes.sort();
        // Guards the comparison below: an empty table and a completion that offers nothing would
        // otherwise agree.
        QVERIFY(codes.contains("en") && codes.contains("tr"));
        QCOMPARE(Completed({"--stop-list", ""}), codes);
        // The typed letter narrows the offers. These six codes are literal, so a new language
        // whose code starts with e has to be added here too.
        QCOMPARE(Completed({"--stop-list", "e"}),
                 (QStringList{"el", "en", "eo", "es", "et", "eu"}));
    }

    void stemLanguages() {
        QStringList names;
        for (const std::string& name : lexiquant::StemLanguages())
            names << QString::fromStdString(name);
        names.sort();
        QVERIFY(names.contains("english") && names.contains("turkish"));
        QCOMPARE(Completed({"--stem", ""}), names);
    }

    void measures() {
        QStringList names;
        for (const lexiquant::CollocateMeasure measure : lexiquant::kCollocateMeasures)
            names << QString::fromUtf8(lexiquant::MeasureOptionName(measure).data(),
                                       qsizetype(lexiquant::MeasureOptionName(measure).size()));
        names.sort();
        QCOMPARE(Completed({"--measure", ""}), names);
        // The word just before the cursor decides: --measure brings up the measures although
        // --collocates comes earlier.
        QCOMPARE(Completed({"--collocates", "--measure", "m"}), (QStringList{"mi", "mi3"}));
    }

    void significanceLevels() {
        QCOMPARE(Completed({"--keywords", "--significance", ""}),
                 (QStringList{"0.0001", "0.001", "0.01", "0.05"}));
    }

    void referenceIsAFile() {
        const QStringList offered =
            Completed({"--keywords", "--reference", LEXIQUANT_SOURCE_DIR "/completion/"});
        // The directory is expected to hold this one file. Adding a second one to it changes the
        // offers here and in lemmaListIsAFile.
        QCOMPARE(offered, QStringList{LEXIQUANT_SOURCE_DIR "/completion/lexiquant-count"});
    }

    void lemmaListIsAFile() {
        const QStringList offered = Completed({"--lemmas", LEXIQUANT_SOURCE_DIR "/completion/"});
        QCOMPARE(offered, QStringList{LEXIQUANT_SOURCE_DIR "/completion/lexiquant-count"});
    }
};

QTEST_GUILESS_MAIN(TestCountCompletion)
#include "test_count_completion.moc"
