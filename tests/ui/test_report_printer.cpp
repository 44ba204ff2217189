// The printed report on a real QPrinter writing PDF, read back with pdftotext and pdfinfo. A step
// that makes the user's choice stands in for the print dialog; the real dialog is answered from a
// timer.
#include <QAbstractButton>
#include <QApplication>
#include <QFileInfo>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "output/report_lines.h"
#include "output/report_printer.h"
#include "platform/errors.h"

using namespace lexiquant;

namespace {

// The counts 1, 1, 1 and 2 add up to 5, which gives 20 % for one occurrence and 40 % for two. The
// percentages are padded on the left to nine characters and handed over as finished text, so
// nothing is calculated here.
std::vector<ResultRow> WorkedExampleRows() {
    return {{"and", "1", "   20.00%"},
            {"cat", "1", "   20.00%"},
            {"dog", "1", "   20.00%"},
            {"the", "2", "   40.00%"}};
}

// The words word0, word1 and so on differ and the counts run from 1, so a line that is lost,
// repeated or out of order shows up in a comparison. The percentage is the same in each row and
// isn't meant to add up to 100.
std::vector<ResultRow> ManyRows(int count) {
    std::vector<ResultRow> rows;
    for (int i = 0; i < count; ++i)
        rows.push_back({"word" + std::to_string(i), std::to_string(i + 1), "    0.01%"});
    return rows;
}

// Waits up to a minute for the tool. A tool that can't start, runs too long or exits with an error
// yields its error output in angle brackets instead of an exception, so the failed comparison in
// the calling test shows the reason.
QString RunTool(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QStringLiteral("<%1 failed: %2>")
            .arg(tool, QString::fromLocal8Bit(process.readAllStandardError()));
    return QString::fromUtf8(process.readAllStandardOutput());
}

/// The PDF's pages as text on a grid of 8-point Courier characters (4.8 points wide), less the
/// page margin, trailing blanks and blank lines at a page's end.
QList<QStringList> PdfPages(const QString& path) {
    // The last argument sends the text to standard output, which RunTool collects; no text file is
    // written.
    QString text = RunTool(QStringLiteral("pdftotext"), {"-fixed", "4.8", path, "-"});
    const QRegularExpression trailing(QStringLiteral("\\s+$"));
    QList<QStringList> pages;
    // Two pages come as "page one\fpage two\f", which splits into three parts with the last one
    // empty. The message of a failed run has no form feed and is dropped as that last part, which
    // leaves an empty list of pages.
    QStringList parts = text.split(QChar('\f'));
    parts.removeLast(); // pdftotext ends every page with a form feed
    for (const QString& part : parts) {
        QStringList lines;
        // The margin is the smallest indent among the lines that hold text, with -1 for none seen
        // yet. Indents of 12, 12 and 15 give 12, so the third line keeps 3 blanks and the columns
        // stay where they were relative to each other.
        qsizetype margin = -1;
        for (QString line : part.split(QChar('\n'))) {
            line.remove(trailing);
            if (!line.isEmpty()) {
                qsizetype indent = line.indexOf(QRegularExpression(QStringLiteral("\\S")));
                margin = margin < 0 ? indent : std::min(margin, indent);
            }
            lines.append(line);
        }
        for (QString& line : lines)
            line = line.mid(std::max<qsizetype>(margin, 0));
        // Blank lines between others stay, so a line keeps its index within the page.
        while (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        pages.append(lines);
    }
    return pages;
}

QString PdfInfo(const QString& path, const QString& field) {
    // The multiline option lets ^ and $ match at each line of pdfinfo's output, not just at its
    // two ends. A field that isn't there, or a failed run, gives an empty string. The field name
    // goes into the pattern unescaped, so it must hold no special characters.
    QRegularExpression pattern(QStringLiteral("^%1:\\s*(.*)$").arg(field),
                               QRegularExpression::MultilineOption);
    return pattern.match(RunTool(QStringLiteral("pdfinfo"), {path})).captured(1).trimmed();
}

/// The report's lines as text, trailing blanks removed.
QStringList ExpectedLines(const std::vector<ResultRow>& rows) {
    // The expected text comes from ReportLines and JoinPieces, so comparing with it checks that
    // the lines reach the paper unchanged, not that their layout is right. Trailing blanks go
    // because PdfPages removes them too.
    QStringList lines;
    for (const ReportLine& line : ReportLines(ResultsColumnCaptions(), rows))
        lines.append(QString::fromStdString(JoinPieces(line)).remove(QRegularExpression("\\s+$")));
    return lines;
}

/// A dialog step that picks the PDF destination at path and then runs extra (if any).
struct PdfDialog {
    QString path;
    // Runs after the format and the file name are set, so it can change either of them or add
    // settings of its own.
    std::function<void(QPrinter&)> extra;
    // False answers like Cancel, though the settings have already been made on the printer.
    bool accept = true;
    // Counts the calls, so a test can tell a dialog that was never opened from one that was
    // cancelled.
    int shown = 0;

    // The step keeps a pointer to this object, so the PdfDialog must outlive the ReportPrinter
    // that holds the step. In return, changes to path or accept between two prints take effect at
    // the next one.
    PrintDialogStep step() {
        return [this](QPrinter& printer, QWidget*) {
            ++shown;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(path);
            if (extra)
                extra(printer);
            return accept;
        };
    }
};

// An empty string means that nothing was thrown. Exceptions of types other than Error pass through
// and fail the test.
QString ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const Error& error) {
        return QString::fromStdString(error.what());
    }
    return QString();
}

} // namespace

// The tests make their own printers and share nothing but the temporary folder. A test with data
// rows writes the same file name for each row, replacing the previous PDF.
class TestReportPrinter : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void workedExample();
    void pagesHoldTheSameNumberOfLines();
    void noRowsNoDialog();
    void cancelPrintsNothing();
    void landscapeStillPrintsPortrait();
    void copiesGoToThePrinter();
    void dialogOpensWithLastChoice();
    void printWhilePrintingFailsAndReportKeepsItsRows();
    void printerThatCannotOpen();
    void charactersTheFontLacksKeepTheColumns_data();
    void charactersTheFontLacksKeepTheColumns();
    void printDialogPrintsWholeDocument_data();
    void printDialogPrintsWholeDocument();

private:
    // The folder and the PDFs in it are deleted together with the test object.
    QTemporaryDir dir_;
    QString pdf(const QString& name) const { return dir_.filePath(name); }
};

void TestReportPrinter::initTestCase() {
    // Qt Test runs this slot first and skips the tests if it fails, so a missing tool is reported
    // once instead of as a wrong text in each test.
    QVERIFY(dir_.isValid());
    QVERIFY2(!QStandardPaths::findExecutable("pdftotext").isEmpty(),
             "pdftotext and pdfinfo come with poppler-utils (scripts/install-deps)");
}

void TestReportPrinter::workedExample() {
    PdfDialog dialog{pdf("worked.pdf")};
    ReportPrinter printer(dialog.step());
    printer.Print(nullptr, ResultsColumnCaptions(), WorkedExampleRows());

    QList<QStringList> pages = PdfPages(dialog.path);
    QCOMPARE(pages.size(), 1);
    QCOMPARE(pages[0], ExpectedLines(WorkedExampleRows()));
    // Index 3 is the first row, as three heading lines come before it. This literal doesn't pass
    // through ReportLines, so it catches a change of column widths that would alter both sides of
    // the comparison above.
    QCOMPARE(pages[0][3], QStringLiteral("and                            1"
                                         "                                 20.00%"));
    QCOMPARE(PdfInfo(dialog.path, "Title"), QStringLiteral("Zuri Davoviv Report"));
    QVERIFY(!printer.printing());
}

// Characters that Courier New (Liberation Mono) lacks come from wider fonts; each still takes
// one character cell, so the printed columns are those of the report's lines.
void TestReportPrinter::charactersTheFontLacksKeepTheColumns_data() {
    QTest::addColumn<QString>("word");
    QTest::newRow("Japanese") << QStringLiteral("日本語の文章");
    QTest::newRow("Chinese among Latin letters") << QStringLiteral("ab汉字cd");
    QTest::newRow("Latin letters") << QStringLiteral("plain");
    // With 34 characters the word overflows its column, and the count must still start where the
    // report's line puts it.
    QTest::newRow("longer than the field") << QStringLiteral("長").repeated(34);
}

void TestReportPrinter::charactersTheFontLacksKeepTheColumns() {
    QFETCH(QString, word);
    PdfDialog dialog{pdf("cells.pdf")};
    ReportPrinter printer(dialog.step());
    const std::vector<ResultRow> rows{{word.toStdString(), "12", "   60.00%"},
                                      {"next", "8", "   40.00%"}};
    printer.Print(nullptr, ResultsColumnCaptions(), rows);
    // value(0) gives an empty list if there is no page, so the size check below fails instead of
    // an index going out of range.
    const QStringList lines = PdfPages(dialog.path).value(0);
    // Three heading lines and two rows.
    QCOMPARE(lines.size(), 5);
    const QStringList expected = ExpectedLines(rows);
    // The count and the percentage start where the report's line has them.
    for (const QString& field : {QStringLiteral("12"), QStringLiteral("60.00%")})
        QCOMPARE(lines[3].indexOf(field), expected[3].indexOf(field));
    QCOMPARE(lines[3].size(), expected[3].size());
    QCOMPARE(lines[4], expected[4]);
}

void TestReportPrinter::pagesHoldTheSameNumberOfLines() {
    PdfDialog dialog{pdf("long.pdf")};
    ReportPrinter printer(dialog.step());
    // 250 rows and three heading lines make 253 lines. If a page held 70, they would go out as 70,
    // 70, 70 and 43.
    const std::vector<ResultRow> rows = ManyRows(250);
    printer.Print(nullptr, ResultsColumnCaptions(), rows);

    QList<QStringList> pages = PdfPages(dialog.path);
    // At least three pages are needed so that the loop below has a full page between the first and
    // the last to check.
    QVERIFY2(pages.size() >= 3, qPrintable(QString::number(pages.size())));
    // Joining the pages in order shows that no line is lost or printed twice at a page break.
    QStringList all;
    for (const QStringList& page : pages)
        all += page;
    QCOMPARE(all, ExpectedLines(rows));
    // The title lines count on the first page: every full page holds as many lines.
    const qsizetype perPage = pages[0].size();
    QVERIFY(perPage > 50);
    // The first page supplies perPage and the last may be shorter, so both are left out.
    for (qsizetype i = 1; i + 1 < pages.size(); ++i)
        QCOMPARE(pages[i].size(), perPage);
    QVERIFY(pages.last().size() <= perPage);
    // The second page goes straight on with rows; the heading lines aren't repeated.
    QVERIFY(pages[1][0].startsWith(QStringLiteral("word")));
}

void TestReportPrinter::noRowsNoDialog() {
    PdfDialog dialog{pdf("empty.pdf")};
    ReportPrinter printer(dialog.step());
    // The error must come before the dialog step runs, which the count of 0 below confirms.
    QCOMPARE(ErrorOf([&] { printer.Print(nullptr, ResultsColumnCaptions(), {}); }),
             QStringLiteral("No result to print!"));
    QCOMPARE(dialog.shown, 0);
    QVERIFY(!QFileInfo::exists(dialog.path));

    // The Print command's own printer checks before its dialog, too.
    QCOMPARE(ErrorOf([] { PrintReport(nullptr, ResultsColumnCaptions(), {}); }),
             QStringLiteral("No result to print!"));
}

void TestReportPrinter::cancelPrintsNothing() {
    PdfDialog dialog{pdf("cancelled.pdf")};
    dialog.accept = false;
    ReportPrinter printer(dialog.step());
    // Cancelling isn't an error: Print returns normally, and an exception here would fail the
    // test.
    printer.Print(nullptr, ResultsColumnCaptions(), WorkedExampleRows());
    QCOMPARE(dialog.shown, 1);
    QVERIFY(!QFileInfo::exists(dialog.path));
    QVERIFY(!printer.printing());
}

void TestReportPrinter::landscapeStillPrintsPortrait() {
    PdfDialog dialog{pdf("landscape.pdf"),
                     [](QPrinter& p) { p.setPageOrientation(QPageLayout::Landscape); }};
    ReportPrinter printer(dialog.step());
    printer.Print(nullptr, ResultsColumnCaptions(), WorkedExampleRows());

    // A line such as "595 x 842 pts (A4)" gives the width 595 and the height 842; portrait means
    // that the first is the smaller.
    QRegularExpressionMatch size =
        QRegularExpression("([\\d.]+) x ([\\d.]+) pts").match(PdfInfo(dialog.path, "Page size"));
    QVERIFY2(size.hasMatch(), qPrintable(PdfInfo(dialog.path, "Page size")));
    QVERIFY(size.captured(1).toDouble() < size.captured(2).toDouble());
    QCOMPARE(PdfPages(dialog.path).value(0), ExpectedLines(WorkedExampleRows()));
}

void TestReportPrinter::copiesGoToThePrinter() {
    PdfDialog dialog{pdf("copies.pdf"), [](QPrinter& p) { p.setCopyCount(3); }};
    ReportPrinter printer(dialog.step());
    printer.Print(nullptr, ResultsColumnCaptions(), WorkedExampleRows());
    // The number of copies stays a setting of the printer. The document holds the report once, so
    // three copies still make a PDF of one page.
    QCOMPARE(printer.printer().copyCount(), 3);
    QCOMPARE(PdfPages(dialog.path).size(), 1);
}

void TestReportPrinter::dialogOpensWithLastChoice() {
    const QString chosen = pdf("chosen.pdf");
    std::vector<QPrinter*> offeredPrinters;
    QStringList offeredFiles;
    ReportPrinter printer([&](QPrinter& p, QWidget*) {
        offeredPrinters.push_back(&p);
        offeredFiles.append(p.outputFileName());
        // The printer has been added to the list already, so the size is 1 in the first call and 2
        // in the second, which cancels because it only needs to record what it was offered.
        if (offeredPrinters.size() > 1)
            return false;
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(chosen);
        p.setPageSize(QPageSize(QPageSize::Letter));
        return true;
    });
    printer.Print(nullptr, ResultsColumnCaptions(), WorkedExampleRows());
    printer.Print(nullptr, ResultsColumnCaptions(), WorkedExampleRows());

    QCOMPARE(offeredPrinters.size(), std::size_t{2});
    // The same QPrinter object is offered again, which is how the file name and the Letter page
    // size carry over.
    QCOMPARE(offeredPrinters[1], offeredPrinters[0]);
    QCOMPARE(offeredFiles[1], chosen);
    QCOMPARE(offeredPrinters[1]->pageLayout().pageSize().id(), QPageSize::Letter);
}

void TestReportPrinter::printWhilePrintingFailsAndReportKeepsItsRows() {
    std::vector<ResultRow> rows = ManyRows(250);
    // Taken before printing starts, because the timer below overwrites rows while the pages go
    // out.
    const QStringList expected = ExpectedLines(rows);
    PdfDialog dialog{pdf("busy.pdf")};
    // The step has to reach the ReportPrinter it is being passed to, which doesn't exist yet. The
    // pointer is set after construction and before the first Print.
    ReportPrinter* printer = nullptr;
    QString secondError;
    // Starts as true so that the check fails if the second dialog never runs.
    bool secondSawBusyPrinter = true;
    QString secondOffered;
    int dialogs = 0;
    ReportPrinter reportPrinter([&](QPrinter& p, QWidget* parent) {
        // The zero timer fires when the event loop next gets a turn, which is during the outer
        // Print. ErrorOf catches the inner error inside the timer's function, because an exception
        // must not travel through Qt's event loop.
        if (++dialogs == 1) {
            // While pages go out, the table changes and Print is chosen again.
            QTimer::singleShot(0, [&] {
                rows.assign(3, ResultRow{"changed", "9", "   99.00%"});
                secondError =
                    ErrorOf([&] { printer->Print(nullptr, ResultsColumnCaptions(), rows); });
            });
            return dialog.step()(p, parent);
        }
        // The second dialog gets another QPrinter, so its choices can't disturb the running job,
        // but it still shows the file chosen last. Answering true shows that the refusal comes
        // after the dialog.
        secondSawBusyPrinter = &p == &printer->printer();
        secondOffered = p.outputFileName();
        return true;
    });
    printer = &reportPrinter;
    reportPrinter.Print(nullptr, ResultsColumnCaptions(), rows);

    // Two dialogs by this point mean that the timer fired before the outer Print returned.
    QCOMPARE(dialogs, 2);
    QCOMPARE(secondError, QStringLiteral("Printing in progress"));
    QVERIFY(!secondSawBusyPrinter);
    QCOMPARE(secondOffered, dialog.path);
    QStringList all;
    for (const QStringList& page : PdfPages(dialog.path))
        all += page;
    QCOMPARE(all, expected);
    QVERIFY(!reportPrinter.printing());
}

void TestReportPrinter::printerThatCannotOpen() {
    // The folder doesn't exist, so the PDF can't be created and the print job can't begin.
    PdfDialog dialog{pdf("no such folder/report.pdf")};
    ReportPrinter printer(dialog.step());
    QCOMPARE(ErrorOf([&] { printer.Print(nullptr, ResultsColumnCaptions(), WorkedExampleRows()); }),
             QStringLiteral("Printer selected is not valid"));
    QVERIFY(!printer.printing());

    // The failed job is over: the next Print starts a new one.
    dialog.path = pdf("after.pdf");
    printer.Print(nullptr, ResultsColumnCaptions(), WorkedExampleRows());
    QCOMPARE(PdfPages(dialog.path).value(0), ExpectedLines(WorkedExampleRows()));
}

void TestReportPrinter::printDialogPrintsWholeDocument_data() {
    QTest::addColumn<bool>("accept");
    QTest::newRow("cancelled") << false;
    QTest::newRow("confirmed") << true;
}

void TestReportPrinter::printDialogPrintsWholeDocument() {
    QFETCH(bool, accept);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf("dialog.pdf"));
    // Starts from a page range so that the last check proves ShowPrintDialog resets it to all
    // pages, after Cancel as well as after OK.
    printer.setPrintRange(QPrinter::PageRange);
    QAbstractPrintDialog::PrintDialogOptions options;
    bool found = false;
    QStringList offered; // range choices the user could pick
    bool allChecked = false;
    // ShowPrintDialog blocks until the dialog closes, so the timer is set first and fires inside
    // the dialog's own event loop.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        found = true;
        options = dialog->options();
        // These are object names inside Qt's own dialog, and a name that this dialog lacks is
        // passed over. isHidden is asked instead of isVisible because a choice on a tab that isn't
        // in front is invisible without being hidden.
        for (const char* name : {"printRange", "from", "to", "pagesRadioButton", "pagesLineEdit",
                                 "printCurrentPage", "printSelection", "pageSetCombo"}) {
            auto* choice = dialog->findChild<QWidget*>(QLatin1String(name));
            if (choice && !choice->isHidden() && choice->isEnabled())
                offered << QLatin1String(name);
        }
        auto* all = dialog->findChild<QAbstractButton*>(QStringLiteral("printAll"));
        allChecked = all && all->isChecked();
        // Closing the dialog is what lets ShowPrintDialog return, so the dialog is examined before
        // this line.
        accept ? dialog->accept() : dialog->reject();
    });
    QCOMPARE(ShowPrintDialog(printer, nullptr), accept);
    QVERIFY(found);
    // Comparing with an empty list makes a failure name the choices that were still offered.
    QCOMPARE(offered, QStringList());
    QVERIFY(allChecked);
    QVERIFY(!options.testFlag(QAbstractPrintDialog::PrintPageRange));
    QVERIFY(!options.testFlag(QAbstractPrintDialog::PrintSelection));
    QVERIFY(!options.testFlag(QAbstractPrintDialog::PrintCurrentPage));
    QVERIFY(options.testFlag(QAbstractPrintDialog::PrintToFile));
    QCOMPARE(printer.printRange(), QPrinter::AllPages);
}

// The class with Q_OBJECT is declared in a .cpp file, so its moc output has to be included below
// it.
QTEST_MAIN(TestReportPrinter)
#include "test_report_printer.moc"
