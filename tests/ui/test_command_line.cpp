// The program's command line: help and version without a display, usage errors, the files given
// loaded as dropped ones, and the menu entry that passes the files a file manager opens.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "ui/Application.h"
#include "ui/CommandLine.h"
#include "ui/Startup.h"
#include "ui/editor/AdvMemo.h"
#include "ui/main/Unit1.h"

namespace {

// The cast holds because main() builds an Application before qExec() runs a test; under a plain
// QApplication it would be undefined behaviour.
Application* App() {
    return static_cast<Application*>(QCoreApplication::instance());
}

// What one run of the program left behind. Program() fills the fields by position, so their order
// here must match its return statement.
struct Run {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

/// Runs the program with no display at all, unless `platform` names one.
Run Program(const QStringList& args, const QString& platform = {}, const QString& outputFile = {}) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The child starts from a copy of the tests' own environment. Without this a display of the
    // session, or a platform set for the test run, would let a program that needs a display pass.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(name);
    // Set after the removal above, so the value asked for is the one the child sees.
    if (!platform.isEmpty())
        env.insert("QT_QPA_PLATFORM", platform);
    process.setProcessEnvironment(env);
    // With the output sent to a file, QProcess has nothing to read back and `out` stays empty.
    if (!outputFile.isEmpty())
        process.setStandardOutputFile(outputFile);
    process.start(LEXIQUANT_EXE, args);
    // A program that hangs, for example by opening a window and waiting, is killed after 60
    // seconds instead of holding up the whole run.
    if (!process.waitForFinished(60000))
        process.kill();
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

} // namespace

// Two kinds of tests share this class: those that start the built program with Program() and look
// at its status and streams, and those that call its functions in this process. The temporary
// folder lasts for the whole run, so files written by one test are still there for the next.
class TestCommandLine : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    QStringList shown; ///< texts of the error boxes

    // Returns the full path, so a call can stand directly in a list of files. It ends the run with
    // qFatal() because QVERIFY returns without a value and cannot be used in a function that
    // returns one. The file is closed, and so flushed, when the function returns.
    QString write(const QString& name, const QByteArray& bytes) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(name));
        return file.fileName();
    }

private slots:
    // Runs before each test and each data row. Error texts go to `shown`, where a test can count
    // and compare them.
    void init() {
        shown.clear();
        App()->setErrorPresenter([this](const QString&, const QString& text) { shown << text; });
    }
    // The presenter set in init() holds a pointer to this object; handing over an empty one means
    // it is not kept beyond the test.
    void cleanup() { App()->setErrorPresenter({}); }

    void parse_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("asks"); // "help", "version" or ""
        QTest::addColumn<bool>("error");
        QTest::newRow("nothing") << QStringList{} << QStringList{} << "" << false;
        // Names come back as typed: the parse neither makes the relative one absolute nor sorts
        // them.
        QTest::newRow("files in order") << QStringList{"b.txt", "/tmp/a.log"}
                                        << QStringList{"b.txt", "/tmp/a.log"} << "" << false;
        QTest::newRow("-h") << QStringList{"-h"} << QStringList{} << "help" << false;
        // An option may follow a file, and the file before it is still collected.
        QTest::newRow("--help among files")
            << QStringList{"a.txt", "--help"} << QStringList{"a.txt"} << "help" << false;
        QTest::newRow("--version")
            << QStringList{"--version"} << QStringList{} << "version" << false;
        // The marker itself is dropped, and what follows it is a file even when it looks like an
        // option, so "--help" here asks for nothing.
        QTest::newRow("-- ends the options") << QStringList{"a.txt", "--", "--help", "-x"}
                                             << QStringList{"a.txt", "--help", "-x"} << "" << false;
        QTest::newRow("- is a file") << QStringList{"-"} << QStringList{"-"} << "" << false;
        // The empty file list is not compared: parse() stops after the error in this row.
        QTest::newRow("unknown option")
            << QStringList{"--bogus", "a.txt"} << QStringList{} << "" << true;
    }
    void parse() {
        QFETCH(QStringList, args);
        QFETCH(QStringList, files);
        QFETCH(QString, asks);
        QFETCH(bool, error);
        const lexiquant::ProgramArguments parsed =
            lexiquant::ParseProgramArguments(QStringList{"lexiquant"} + args);
        // Success is an empty error text, so the flag is compared with whether there is a text.
        QCOMPARE(!parsed.error.isEmpty(), error);
        if (error)
            return;
        QCOMPARE(parsed.files, files);
        // Both flags are checked in every row without an error, so "--help" must also leave
        // `version` false.
        QCOMPARE(parsed.help, asks == "help");
        QCOMPARE(parsed.version, asks == "version");
        // The quick question must agree with the full parse on the same arguments, including that
        // "--help" after "--" is a file.
        QCOMPARE(lexiquant::AsksForHelpOrVersion(QStringList{"lexiquant"} + args), !asks.isEmpty());
    }

    // Qt's own options do not read as a request for help ("-stylesheet" holds an h).
    void qtOptionsAskForNothing() {
        QVERIFY(!lexiquant::AsksForHelpOrVersion(
            {"lexiquant", "-stylesheet", "look.qss", "-platform", "xcb", "notes.txt"}));
    }

    // Qt's options go as the application object takes them out, with their values, wherever
    // they stand; everything else stays for our own parse.
    void withoutQtOptions_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QStringList>("kept");
        // Six arguments become two: each option takes the argument after it along, and one dash or
        // two makes no difference.
        QTest::newRow("options with values")
            << QStringList{"-platform", "offscreen", "a.txt", "--stylesheet", "x.qss", "b.txt"}
            << QStringList{"a.txt", "b.txt"};
        // Here the value is part of the same argument, so just that one argument goes.
        QTest::newRow("values after =")
            << QStringList{"-style=fusion", "--qmljsdebugger=port:1"} << QStringList{};
        // "-reverse" and "--nograb" stand alone while "-display" takes ":1" with it. "-x" is not
        // Qt's and stays, for our own parse to refuse.
        QTest::newRow("flags, and X11's options")
            << QStringList{"-reverse", "-display", ":1", "--nograb", "-x"} << QStringList{"-x"};
        // The marker does not protect Qt's options, but it stays in the list itself: our own parse
        // needs it to read "-f" as a file.
        QTest::newRow("also after --")
            << QStringList{"--", "-platform", "xcb", "-f"} << QStringList{"--", "-f"};
        QTest::newRow("an option without its value stays")
            << QStringList{"a.txt", "-platform"} << QStringList{"a.txt", "-platform"};
        // "-platform" takes its value as a separate argument, so the form with "=" is not
        // recognised, and "--styles" merely begins like an option of Qt's.
        QTest::newRow("look-alikes stay")
            << QStringList{"-platform=xcb", "--styles", "-", "--help"}
            << QStringList{"-platform=xcb", "--styles", "-", "--help"};
    }
    void withoutQtOptions() {
        QFETCH(QStringList, args);
        QFETCH(QStringList, kept);
        QCOMPARE(lexiquant::WithoutQtOptions(QStringList{"lexiquant"} + args),
                 QStringList{"lexiquant"} + kept);
    }

    void helpAndVersionNeedNoDisplay_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("outStart");
        QTest::newRow("--help") << QStringList{"--help"}
                                << QByteArray("Usage: lexiquant [OPTION]... [FILE]...\n");
        // The version is written out here and in the next row; a new version number must be
        // changed in both.
        QTest::newRow("--version") << QStringList{"--version"} << QByteArray("lexiquant 1.02\n");
        QTest::newRow("after Qt's options")
            << QStringList{"-platform", "offscreen", "--version"} << QByteArray("lexiquant 1.02\n");
        QTest::newRow("help after a Qt option with a value")
            << QStringList{"-stylesheet", "look.qss", "--help"}
            << QByteArray("Usage: lexiquant [OPTION]... [FILE]...\n");
        // A request for help wins over a usage error: the status is 0 and nothing is said about
        // "--bogus".
        QTest::newRow("help beside an unknown option")
            << QStringList{"--bogus", "-h"}
            << QByteArray("Usage: lexiquant [OPTION]... [FILE]...\n");
    }
    void helpAndVersionNeedNoDisplay() {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, outStart);
        Run run = Program(args);
        // Compared first, so that a failure prints what the program complained about rather than a
        // bare status.
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.exitCode, 0);
        // Just the beginning is compared, so the list of options below it can change without
        // touching this test.
        QVERIFY(run.out.startsWith(outStart));
    }

    void helpOnAFullDeviceFails() {
        // On Linux /dev/full can be opened but every write to it fails for lack of space. The test
        // passes only if the program notices that its help text was not written, and reports it
        // with a status different from the 2 of a usage error.
        Run run = Program({"--help"}, {}, "/dev/full");
        QCOMPARE(run.err, QByteArray("lexiquant: I/O error 112.\n"));
        QCOMPARE(run.exitCode, 3);
    }

    // Bad usage needs no display either: the message and status 2, with a display or without.
    void unknownOptionIsAUsageError_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QByteArray>("option");
        QTest::newRow("offscreen") << QStringList{"--bogus"} << "offscreen" << QByteArray("bogus");
        // An empty platform makes Program() leave QT_QPA_PLATFORM unset.
        QTest::newRow("no display") << QStringList{"--bogus"} << "" << QByteArray("bogus");
        // "xcb" would need a display that is not there, so the bad option has to be found before
        // Qt connects to one.
        QTest::newRow("no display, after Qt's options and a file")
            << QStringList{"-platform", "xcb", "-reverse", "notes.txt", "-x"} << ""
            << QByteArray("x");
    }
    void unknownOptionIsAUsageError() {
        QFETCH(QStringList, args);
        QFETCH(QString, platform);
        QFETCH(QByteArray, option);
        Run run = Program(args, platform);
        // The whole stream is compared, so a complaint from Qt about the missing display would
        // fail the test too. The option is named without its dashes.
        QCOMPARE(run.err, "lexiquant: Unknown option '" + option +
                              "'.\nTry 'lexiquant --help' for more information.\n");
        QCOMPARE(run.exitCode, 2);
        QCOMPARE(run.out, QByteArray());
    }

    // The files given load as dropped ones: one after the other, the last one stays; a relative
    // name is taken from the working folder.
    void givenFilesLoadAsDroppedOnes() {
        write("first.txt", "first words");
        write("second.txt", "second words");
        const QString previous = QDir::currentPath();
        // The working folder belongs to the whole process. It is put back right after the call, so
        // "first.txt" must be resolved while OpenGivenFiles() runs.
        QVERIFY(QDir::setCurrent(dir.path()));
        StartedWindows windows = StartWindows();
        OpenGivenFiles(*windows.form1, {"first.txt", dir.filePath("second.txt")});
        QVERIFY(QDir::setCurrent(previous));
        // QTRY_COMPARE keeps the event loop running until the text arrives. The line end is not in
        // the file; the editor's text for counting ends its last line with one.
        QTRY_COMPARE(windows.form1->AdvMemo1->textForCounting(), "second words\r\n");
        // The second text alone would not show that the first file was found; the absence of an
        // error box does.
        QVERIFY(shown.isEmpty());
    }

    void givenFileThatCannotBeReadShowsTheErrorBox() {
        const QString missing = dir.filePath("missing.txt");
        StartedWindows windows = StartWindows();
        // The missing file stands in the middle to show both sides of it: the file before is
        // loaded, and the one after is not tried.
        OpenGivenFiles(*windows.form1,
                       {write("first.txt", "first words"), missing, write("third.txt", "third")});
        QTRY_COMPARE(shown.size(), 1);
        QCOMPARE(shown[0], "Cannot open file \"" + missing + "\". No such file or directory.");
        // Neither the missing file nor "third.txt" replaced the text, so the error ended the list.
        QCOMPARE(windows.form1->AdvMemo1->textForCounting(), "first words\r\n");
    }

    // "Open with Lexiquant" in a file manager passes the files; the entry validates without
    // hints.
    void desktopEntryPassesFiles() {
        QFile entry(LEXIQUANT_DESKTOP_ENTRY);
        QVERIFY(entry.open(QIODevice::ReadOnly));
        // Split into lines so that each check matches a whole line and not a part of a longer one.
        const QList<QByteArray> lines = entry.readAll().split('\n');
        // In a desktop entry %F stands for a list of files, so several selected files reach one
        // start of the program.
        QVERIFY(lines.contains("Exec=lexiquant %F"));
        QVERIFY(lines.contains("MimeType=text/plain;"));
        QProcess validate;
        validate.start("desktop-file-validate", {LEXIQUANT_DESKTOP_ENTRY});
        // The wait also fails when the tool cannot be started, which is why the message names the
        // package to install.
        QVERIFY2(validate.waitForFinished(),
                 "desktop-file-validate comes with desktop-file-utils (scripts/install-deps)");
        // Hints are printed without making the status nonzero, so both streams must be empty as
        // well.
        QCOMPARE(validate.readAllStandardOutput() + validate.readAllStandardError(), QByteArray());
        QCOMPARE(validate.exitCode(), 0);
    }
};

// Written out instead of QTEST_MAIN because App() needs the program's own Application class. The
// application is built before the test object and outlives it.
int main(int argc, char** argv) {
    Application app(argc, argv);
    TestCommandLine test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_command_line.moc"
