// The Context window's Collocates tab: found on the worker thread when the tab shows, equal to
// lexiquant-count --collocates on the same text under every choice of span, measure and minimum,
// with the count's filter list, phrase length and word choices; the headings' orders, Ctrl+C,
// Save as CSV and Save picture; a collocate chosen in the picture (mouse or keys) or in the table
// lists the lines whose span holds it, and Show all lines lists them all again.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <chrono>
#include <thread>

#include "ui/Startup.h"
#include "ui/collocates/BackgroundWork.h"
#include "ui/collocates/CollocateNetwork.h"
#include "ui/collocates/CollocatesModel.h"
#include "ui/collocates/CollocatesPane.h"
#include "ui/common/UserLocale.h"
#include "ui/context/ContextModel.h"
#include "ui/context/ContextWindow.h"
#include "ui/context/DispersionStrip.h"
#include "ui/editor/AdvMemo.h"
#include "ui/filter/Unit3.h"
#include "ui/main/ResultsListView.h"
#include "ui/main/ResultsModel.h"
#include "ui/main/Unit1.h"
#include "ui/main/WordFormChoices.h"

namespace {

// "sat" three times: its spans run over the line ends, to the text's start and end.
const QByteArray kSat = "the cat sat on the mat\n"
                        "the dog sat on the log\n"
                        "a cat and a dog sat on the mat\n";

// A file that can't be opened reads as empty, so a save that wrote nothing shows up as a failed
// comparison.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

/// What the counter's CSV says, less its header line.
QByteArray CsvLines(const QByteArray& csv) {
    // Without a line end indexOf() gives -1, and the whole text is returned from position 0.
    return csv.mid(csv.indexOf('\n') + 1);
}

} // namespace

// Each test goes the same way: count a text in the main window, show a row in the Context window,
// open its Collocates tab, wait, then compare. The expected table comes mostly from running the
// counter on the same file, so the two programs are held to the same numbers and not just to
// values written here.
class TestCollocatesTab : public QObject {
    Q_OBJECT
    StartedWindows windows;
    // Borrowed from `windows`, which owns it; it is valid from init() until cleanup().
    TForm1* form = nullptr;
    // One directory serves all the tests of a run, so files of the same name are written over from
    // test to test.
    QTemporaryDir dir;
    // The file counted last. counterCsv() hands it to the counter, so count() has to come first.
    QString input;

    /// Opens `bytes` as a file in the editor and counts it (phrases of `length` words).
    void count(const QByteArray& bytes, int length = 1) {
        input = dir.filePath("input.txt");
        QFile file(input);
        // A QVERIFY that fails in a helper returns from the helper alone; the test is marked as
        // failed but its next lines still run.
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        // Closed before it is loaded, so that the bytes still in the buffer are on disk for the
        // editor and later for the counter.
        file.close();
        QVERIFY(form->AdvMemo1->loadFromFile(input));
        // The modes are indexed from 0, so phrases of one word are mode 0 and phrases of two words
        // mode 1. The mode is set before the count starts.
        form->CountMode[static_cast<std::size_t>(length - 1)]->trigger();
        form->ToolButton9Click();
    }
    ContextWindow* showInContext(const QString& row) {
        // The row is found by its text and made current, since the context is shown for the
        // current row. If no row has the text, the current one stays as it was.
        const auto& rows = form->resultsModel->rows();
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (QString::fromStdString(rows[i].word) == row)
                form->ListView1->setCurrentIndex(form->resultsModel->index(static_cast<int>(i), 0));
        form->Showincontext1Click();
        return form->frmContext;
    }
    /// Shows the Collocates tab and waits until its table is made.
    CollocatesPane* showCollocates(ContextWindow* window) {
        // Bringing the tab to the front is what starts the search; nothing is looked for before
        // that.
        window->tabs()->setCurrentWidget(window->collocates());
        CollocatesPane* pane = window->collocates();
        // The result of the wait is not checked here. If time runs out, the comparisons that
        // follow fail on an empty or old table.
        waitUntilCurrent(pane);
        return pane;
    }
    static bool waitUntilCurrent(CollocatesPane* pane) {
        // Waits up to ten seconds for both: no work running, and a table that matches the present
        // choices. The event loop runs meanwhile, so the worker thread's result can be delivered.
        return QTest::qWaitFor([pane] { return pane->isCurrent() && !pane->isBusy(); }, 10000);
    }
    /// The table's lines as "word left right total frequency measure".
    static QStringList tableLines(CollocatesPane* pane) {
        QStringList lines;
        // Reads the cells as displayed and in the order displayed, so the locale's separator and a
        // heading's order both show in the result.
        CollocatesModel* model = pane->model();
        for (int line = 0; line < model->rowCount(); ++line) {
            QStringList cells;
            for (int column = 0; column < model->columnCount(); ++column)
                cells << model->index(line, column).data().toString();
            lines << cells.join(' ');
        }
        return lines;
    }
    QByteArray windowCsv(CollocatesPane* pane) {
        const QString path = dir.filePath("window.csv");
        // Without this a save that failed would leave the file of an earlier call, and its content
        // would pass for the new one.
        QFile::remove(path);
        // Answers in place of the file dialog, which would block the test. The path is captured by
        // value because the pane keeps the function after this method has returned.
        pane->setCsvFileChooser([path](QWidget*) { return path; });
        pane->saveCsv();
        return ReadAll(path);
    }
    QByteArray counterCsv(const QString& node, QStringList options) {
        QProcess counter;
        // The options come first, then the node and the file. `options` is the method's own copy,
        // so appending to it leaves the caller's list alone.
        counter.start(LEXIQUANT_COUNT_EXE, options << "--collocates" << node << input);
        // A failure is only reported as a warning; the test then fails at its comparison, with the
        // counter's own message in the log above it.
        if (!counter.waitForFinished() || counter.exitCode() != 0)
            qWarning("lexiquant-count: %s", counter.readAllStandardError().constData());
        return counter.readAllStandardOutput();
    }
    static QStringList lineRows(ContextWindow* window) {
        // The text of the row number column. In kSat each line holds one "sat", so the three
        // occurrences read "1", "2" and "3", and after a choice the numbers tell which ones were
        // kept.
        QStringList rows;
        for (int line = 0; line < window->model()->rowCount(); ++line)
            rows << window->model()->index(line, ContextModel::RowColumn).data().toString();
        return rows;
    }
    static void setMinimums(CollocatesPane* pane, int cooccurrence, int frequency) {
        // Does not wait for the new table: callers call waitUntilCurrent() before they read
        // anything.
        pane->minimumCooccurrence()->setValue(cooccurrence);
        pane->minimumFrequency()->setValue(frequency);
    }

private slots:
    void init() {
        // QtTest calls init() before and cleanup() after each test function and each data row, so
        // no choice, filter word or sort order is carried over to the next.
        windows = StartWindows();
        form = windows.form1.get();
        form->activateWindow();
        // The tests set the focus and send keys, which depends on an active window.
        QVERIFY(QTest::qWaitForWindowActive(form));
    }
    // Assigning an empty value destroys the windows; `form` is not to be used until the next
    // init().
    void cleanup() { windows = {}; }

    void tabsAndTheirDefaults() {
        count(kSat);
        // The Context window opens on its lines, so the pane's values are read here before any
        // search has been started.
        ContextWindow* window = showInContext("sat");
        QCOMPARE(window->tabs()->count(), 2);
        QCOMPARE(window->tabs()->tabText(0), QString("Lines"));
        QCOMPARE(window->tabs()->tabText(1), QString("Collocates"));
        QCOMPARE(window->tabs()->currentIndex(), 0);
        CollocatesPane* pane = window->collocates();
        QCOMPARE(pane->leftSpan()->value(), 5);
        QCOMPARE(pane->rightSpan()->value(), 5);
        QCOMPARE(pane->leftSpan()->minimum(), 0);
        QCOMPARE(pane->leftSpan()->maximum(), 10);
        QCOMPARE(pane->rightSpan()->maximum(), 10);
        QCOMPARE(pane->measureChoice()->currentText(), QString("Log-likelihood"));
        QStringList measures;
        for (int i = 0; i < pane->measureChoice()->count(); ++i)
            measures << pane->measureChoice()->itemText(i);
        QCOMPARE(measures,
                 (QStringList{"MI", "MI3", "T-score", "Log-likelihood", "logDice", "Frequency"}));
        QCOMPARE(pane->minimumCooccurrence()->value(), 3);
        QCOMPARE(pane->minimumFrequency()->value(), 3);
        QVERIFY(!pane->stopAtLineEnds()->isChecked());
        // Nothing is found while the tab is not shown.
        QVERIFY(!pane->isBusy());
        QCOMPARE(pane->model()->rowCount(), 0);
    }

    // The spans of "sat" worked out by hand: "on" once on its left and 3 times on its right,
    // "the" 3 and 4 times (the spans overlap: more than its 5 occurrences); the other words
    // occur fewer than 3 times. Log-likelihood ranks "on" (G2 0.0226) before "the" (0.0038).
    void tabFillsForASmallText() {
        count(kSat);
        ContextWindow* window = showInContext("sat");
        CollocatesPane* pane = showCollocates(window);
        const QStringList lines = tableLines(pane);
        QCOMPARE(lines.size(), 2);
        // For "the", the left spans give 1, 2 and 0 and the right spans 2, 1 and 1. That makes 3
        // and 4, together 7, because the words between two occurrences of "sat" are counted once
        // for each.
        QCOMPARE(lines, (QStringList{"on 1 3 4 3 0.0226", "the 3 4 7 5 0.0038"}));
        QCOMPARE(pane->model()->headerData(CollocatesModel::MeasureColumn, Qt::Horizontal),
                 QVariant("Log-likelihood"));
        QCOMPARE(pane->statusText(), QString("2 collocates of \u201csat\u201d"));
        // The picture is filled from the same result as the table.
        QCOMPARE(pane->network()->entries().size(), std::size_t(2));
        QCOMPARE(pane->network()->node(), QString("sat"));
        // No options: the counter's own defaults have to be the ones the pane starts with.
        const QByteArray expected = counterCsv("sat", {});
        // Shows that the counter really ran; otherwise two empty outputs would compare as equal.
        QVERIFY(expected.startsWith("collocate,left,right,total,frequency,ll\n"));
        QCOMPARE(windowCsv(pane), expected);
    }

    // The table writes the locale's decimal separator; the CSV file always a point.
    void tableTakesTheLocalesSeparator() {
        // The locale is taken from the environment, so the variable is changed for the search and
        // put back afterwards.
        const QByteArray saved = qgetenv("LC_ALL");
        qputenv("LC_ALL", "de_DE.UTF-8");
        form->userLocale->reread();
        count(kSat);
        CollocatesPane* pane = showCollocates(showInContext("sat"));
        // Put back before the comparisons: a failing QCOMPARE leaves the function at once, and the
        // tests after it would run with the German locale.
        qputenv("LC_ALL", saved);
        form->userLocale->reread();
        // The commas are expected even though the locale has been put back, so the text of the
        // cells is the one made when the table was filled.
        QCOMPARE(tableLines(pane), (QStringList{"on 1 3 4 3 0,0226", "the 3 4 7 5 0,0038"}));
        QCOMPARE(pane->network()->entries()[0].measure, QString("0,0226"));
        QCOMPARE(windowCsv(pane), counterCsv("sat", {}));
    }

    // Every choice reaches the table, which stays the counter's under it.
    void choicesChangeTheTable_data() {
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("right");
        QTest::addColumn<QString>("measure");
        QTest::addColumn<int>("cooccurrence");
        QTest::addColumn<int>("frequency");
        QTest::addColumn<bool>("stopAtLineEnds");
        // The counter's options that say the same as the row's other columns. Values equal to the
        // defaults (span 5 and 5, minimums 3 and 3, log-likelihood) are left out.
        QTest::addColumn<QStringList>("options");
        QTest::newRow("span 2 and 3")
            << 2 << 3 << "Log-likelihood" << 1 << 1 << false
            << QStringList{"--span", "2,3", "--min-cooccurrence", "1", "--min-frequency", "1"};
        // A span of 0 is allowed on one side: nothing to the left of the node is counted.
        QTest::newRow("no left span")
            << 0 << 5 << "Log-likelihood" << 1 << 1 << false
            << QStringList{"--span", "0,5", "--min-cooccurrence", "1", "--min-frequency", "1"};
        QTest::newRow("MI") << 5 << 5 << "MI" << 3 << 3 << false << QStringList{"--measure", "mi"};
        QTest::newRow("MI3") << 5 << 5 << "MI3" << 1 << 1 << false
                             << QStringList{"--measure",       "mi3", "--min-cooccurrence", "1",
                                            "--min-frequency", "1"};
        QTest::newRow("T-score") << 5 << 5 << "T-score" << 1 << 2 << false
                                 << QStringList{"--measure",       "t", "--min-cooccurrence", "1",
                                                "--min-frequency", "2"};
        QTest::newRow("logDice") << 5 << 5 << "logDice" << 3 << 3 << false
                                 << QStringList{"--measure", "logdice"};
        QTest::newRow("Frequency")
            << 5 << 5 << "Frequency" << 2 << 1 << false
            << QStringList{"--measure", "freq", "--min-cooccurrence", "2", "--min-frequency", "1"};
        QTest::newRow("stop at line ends")
            << 5 << 5 << "Log-likelihood" << 3 << 3 << true << QStringList{"--stop-at-line-ends"};
        // The highest total in kSat is 7, for "the", so a minimum of 8 leaves no row.
        QTest::newRow("no row reaches the minimums")
            << 5 << 5 << "Log-likelihood" << 8 << 3 << false
            << QStringList{"--min-cooccurrence", "8"};
    }
    void choicesChangeTheTable() {
        QFETCH(int, left);
        QFETCH(int, right);
        QFETCH(QString, measure);
        QFETCH(int, cooccurrence);
        QFETCH(int, frequency);
        QFETCH(bool, stopAtLineEnds);
        QFETCH(QStringList, options);
        count(kSat);
        CollocatesPane* pane = showCollocates(showInContext("sat"));
        // Kept to prove below that the choices made a difference; a choice that never reached the
        // search would otherwise go unnoticed wherever both tables agree.
        const QByteArray byDefault = windowCsv(pane);
        // The controls are changed one after another without waiting between them. The table has
        // to end up as the last state asks, whatever was started on the way.
        pane->leftSpan()->setValue(left);
        pane->rightSpan()->setValue(right);
        pane->measureChoice()->setCurrentText(measure);
        setMinimums(pane, cooccurrence, frequency);
        pane->stopAtLineEnds()->setChecked(stopAtLineEnds);
        QVERIFY(waitUntilCurrent(pane));
        const QByteArray shown = windowCsv(pane);
        QVERIFY(shown != byDefault);
        QCOMPARE(shown, counterCsv("sat", options));
        // The heading of the last column follows the measure chosen.
        QCOMPARE(pane->model()->headerData(CollocatesModel::MeasureColumn, Qt::Horizontal),
                 QVariant(measure));
        // Reached by the row with the minimum of 8: the status line then says why the table is
        // empty, and the picture has no entries.
        if (pane->model()->rowCount() == 0) {
            QCOMPARE(pane->statusText(),
                     QString("No collocate of \u201csat\u201d reaches the minimums."));
            QVERIFY(pane->network()->entries().empty());
        }
    }

    // Within lines: "sat" of the second line has "the dog" on its left, not the first line's end.
    void stopAtLineEndsCountsWithinLines() {
        count(kSat);
        CollocatesPane* pane = showCollocates(showInContext("sat"));
        pane->stopAtLineEnds()->setChecked(true);
        QVERIFY(waitUntilCurrent(pane));
        const QStringList lines = tableLines(pane);
        QCOMPARE(lines.size(), 2);
        // The first line gives 1 on the left and 1 on the right, the second the same, the third 0
        // and 1: 2 and 3, together 5. The space at the end of the prefix closes the last number,
        // so that 5 can't match 50; the measure is left open.
        QVERIFY2(lines[0].startsWith("the 2 3 5 5 "), qPrintable(lines[0]));
        QVERIFY2(lines[1].startsWith("on 0 3 3 3 "), qPrintable(lines[1]));
    }

    // The count's filter list, phrase length and word choices make the collocates too.
    void countsAsTheCountDid_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("node");
        QTest::addColumn<QString>("filtered");
        QTest::addColumn<bool>("keepApostrophes");
        QTest::addColumn<QStringList>("options");
        // Two lines more, so that "sat on" occurs five times with different words around it.
        const QByteArray phrases = kSat + "the cat sat on a dog\nthe log sat on the cat\n";
        QTest::newRow("a phrase") << phrases << 2 << "sat on" << QString() << false
                                  << QStringList{"-p", "2"};
        // FILTER marks the place of the filter file's path, which is known only when the test
        // runs.
        QTest::newRow("a filtered word") << kSat << 1 << "sat"
                                         << "the" << false << QStringList{"-f", "FILTER"};
        QTest::newRow("apostrophes kept")
            << QByteArray("don't stop don't stop it\ndon't go, stop it don't\nstop don't it\n") << 1
            << "don't" << QString() << true << QStringList{"--keep-apostrophes-hyphens"};
    }
    void countsAsTheCountDid() {
        QFETCH(QByteArray, text);
        QFETCH(int, length);
        QFETCH(QString, node);
        QFETCH(QString, filtered);
        QFETCH(bool, keepApostrophes);
        QFETCH(QStringList, options);
        if (!filtered.isEmpty()) {
            // The same word goes to both sides: into the window's filter list, and into a file for
            // the counter. Both are in place before count(), as the filter takes part in the
            // count.
            form->frmFilter->appendWord(filtered);
            const QString filter = dir.filePath("filter.txt");
            QFile file(filter);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(filtered.toUtf8() + "\n");
            options.replace(options.indexOf("FILTER"), filter);
        }
        if (keepApostrophes)
            form->WordFormChoiceClick({lexiquant::WordFormItem::KeepApostrophesHyphens, {}, {}});
        count(text, length);
        CollocatesPane* pane = showCollocates(showInContext(node));
        // Such short texts have few words that occur three times; with minimums of 1 all the
        // collocates are compared.
        setMinimums(pane, 1, 1);
        QVERIFY(waitUntilCurrent(pane));
        const QByteArray shown = windowCsv(pane);
        QCOMPARE(shown, counterCsv(node, options << "--min-cooccurrence"
                                                 << "1"
                                                 << "--min-frequency"
                                                 << "1"));
        // The line end before and the comma after the word match it as a whole first field, so a
        // longer word ending in the same letters would not count.
        if (!filtered.isEmpty())
            QVERIFY(!shown.contains("\n" + filtered.toUtf8() + ","));
    }

    void headingsOrderTheTable() {
        count(kSat);
        CollocatesPane* pane = showCollocates(showInContext("sat"));
        setMinimums(pane, 1, 1);
        QVERIFY(waitUntilCurrent(pane));
        QHeaderView* header = pane->table()->horizontalHeader();
        // Takes one column from top to bottom in the order shown, to compare the orders before and
        // after a click.
        const auto column = [pane](int column) {
            QStringList cells;
            for (int line = 0; line < pane->model()->rowCount(); ++line)
                cells << pane->model()->index(line, column).data().toString();
            return cells;
        };
        const QStringList ranked = column(CollocatesModel::WordColumn);
        // kSat has nine different words; all but "sat" itself stand in some span.
        QCOMPARE(ranked.size(), 8);
        // The signal is emitted directly, which does what a click on the heading would do without
        // having to find its place on the screen.
        emit header->sectionClicked(CollocatesModel::WordColumn);
        QCOMPARE(column(CollocatesModel::WordColumn),
                 (QStringList{"a", "and", "cat", "dog", "log", "mat", "on", "the"}));
        QCOMPARE(header->sortIndicatorSection(), int(CollocatesModel::WordColumn));
        QCOMPARE(header->sortIndicatorOrder(), Qt::AscendingOrder);
        emit header->sectionClicked(CollocatesModel::RightColumn);
        const QStringList right = column(CollocatesModel::RightColumn);
        QCOMPARE(right.first(), QString("4"));
        // Compared as numbers, since as text "10" would come before "9". Equal values may stand in
        // any order among themselves.
        QVERIFY(std::is_sorted(right.begin(), right.end(), [](const QString& a, const QString& b) {
            return a.toInt() > b.toInt();
        }));
        // A column of numbers starts with the greatest, while the words start from "a".
        QCOMPARE(header->sortIndicatorOrder(), Qt::DescendingOrder);
        // The measure's heading brings back the order of rank, with ties as they first stood.
        emit header->sectionClicked(CollocatesModel::MeasureColumn);
        QCOMPARE(column(CollocatesModel::WordColumn), ranked);
        // Save as CSV writes the rank, whatever the order shown.
        emit header->sectionClicked(CollocatesModel::WordColumn);
        QCOMPARE(windowCsv(pane),
                 counterCsv("sat", {"--min-cooccurrence", "1", "--min-frequency", "1"}));
    }

    void copyTakesTheSelectedRows() {
        count(kSat);
        CollocatesPane* pane = showCollocates(showInContext("sat"));
        setMinimums(pane, 1, 1);
        QVERIFY(waitUntilCurrent(pane));
        QTableView* table = pane->table();
        table->setFocus();
        table->selectAll();
        QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
        const QByteArray csv =
            counterCsv("sat", {"--min-cooccurrence", "1", "--min-frequency", "1"});
        // The rows are copied in the form of the CSV file, line ends included, but without the
        // header line.
        QCOMPARE(QApplication::clipboard()->text().toUtf8(), CsvLines(csv));
        // Two rows, in the table's order.
        emit table->horizontalHeader()->sectionClicked(CollocatesModel::WordColumn);
        table->clearSelection();
        // Row 1 is selected before row 0, so the copy shows that the table's order counts and not
        // the order of selecting.
        table->selectionModel()->select(pane->model()->index(1, 0),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
        table->selectionModel()->select(pane->model()->index(0, 0),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
        QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
        const QStringList copied = QApplication::clipboard()->text().split('\n');
        // Each row ends with a line end, so two rows split into three parts, the last one empty.
        QCOMPARE(copied.size(), 3);
        // "a" stands twice to the left of the third "sat" and once to the right of the second: 2
        // and 1, together 3, though the word occurs just twice.
        QVERIFY2(copied[0].startsWith("a,2,1,3,2,"), qPrintable(copied[0]));
        QVERIFY2(copied[1].startsWith("and,1,0,1,1,"), qPrintable(copied[1]));
    }

    // A collocate clicked in the picture lists the lines whose span holds it: "a" stands in the
    // spans of the second and the third "sat", "and" in the third's only.
    void pictureClickKeepsTheLinesHoldingIt() {
        count(kSat);
        ContextWindow* window = showInContext("sat");
        CollocatesPane* pane = showCollocates(window);
        // "a" occurs twice and "and" once, so the default minimums would keep both out of the
        // picture.
        setMinimums(pane, 1, 1);
        QVERIFY(waitUntilCurrent(pane));
        QVERIFY(QTest::qWaitForWindowExposed(window));
        CollocateNetwork* network = pane->network();
        // The rank is the place in rows(), which a heading's order does not change. The picture
        // uses the same number as its index, while the table needs lineOf() to get from it to a
        // line.
        const auto rankOf = [pane](const QString& word) {
            for (std::size_t rank = 0; rank < pane->model()->rows().size(); ++rank)
                if (QString::fromStdString(pane->model()->rows()[rank].word) == word)
                    return rank;
            return std::size_t(-1);
        };
        QTest::mouseClick(network, Qt::LeftButton, Qt::NoModifier,
                          network->layout().collocates[rankOf("a")].centre.toPoint());
        // Tried again until it holds, as the change to the Lines tab need not have happened when
        // the click returns.
        QTRY_COMPARE(window->tabs()->currentIndex(), 0);
        QCOMPARE(lineRows(window), (QStringList{"2", "3"}));
        QCOMPARE(window->keptText(), QString("2 of 3 lines: those whose span holds \u201ca\u201d"));
        QVERIFY(window->showAllButton()->isVisible());
        QCOMPARE(network->chosen(), std::ptrdiff_t(rankOf("a")));
        // The strip shows the lines kept: a click at its start picks the first of them.
        window->list()->setCurrentIndex(window->model()->index(1, ContextModel::WordColumn));
        QTest::mouseClick(window->strip(), Qt::LeftButton, Qt::NoModifier, QPoint(2, 10));
        QCOMPARE(window->list()->currentIndex().row(), 0);
        // Row 0 of the kept lines is occurrence 1 of all, counted from 0: the second "sat".
        QCOMPARE(window->model()->occurrenceIndexAt(0), std::size_t(1));

        // Return on a collocate, for the keyboard.
        window->tabs()->setCurrentWidget(pane);
        network->setFocus();
        QTest::keyClick(network, Qt::Key_Home);
        // Relies on "and" being in the picture: Down stops at the last collocate, so the loop
        // would not end for a missing word.
        while (network->current() != std::ptrdiff_t(rankOf("and")))
            QTest::keyClick(network, Qt::Key_Down);
        QTest::keyClick(network, Qt::Key_Return);
        QTRY_COMPARE(window->tabs()->currentIndex(), 0);
        QCOMPARE(lineRows(window), (QStringList{"3"}));
        // The focus moves to the lines as well, so that the keyboard can go on from there.
        QCOMPARE(QApplication::focusWidget(), window->list());

        // Show all lines.
        QTest::mouseClick(window->showAllButton(), Qt::LeftButton);
        QCOMPARE(lineRows(window), (QStringList{"1", "2", "3"}));
        QVERIFY(!window->showAllButton()->isVisible());
        QCOMPARE(window->keptText(), QString());
        // -1 stands for no collocate chosen, so the mark in the picture goes together with the
        // choice of lines.
        QCOMPARE(network->chosen(), std::ptrdiff_t(-1));
        QCOMPARE(window->list()->currentIndex().row(), 2); // the line that was current

        // Return on a row of the table does the same; the lines' order stays.
        emit window->list()->horizontalHeader()->sectionClicked(ContextModel::RightColumn);
        window->tabs()->setCurrentWidget(pane);
        QTableView* table = pane->table();
        table->setFocus();
        // The table's lines may be in another order than the ranks, hence the conversion.
        table->setCurrentIndex(pane->model()->index(pane->model()->lineOf(rankOf("a")), 0));
        QTest::keyClick(table, Qt::Key_Return);
        QTRY_COMPARE(window->tabs()->currentIndex(), 0);
        QCOMPARE(lineRows(window).size(), 2);
        QCOMPARE(window->model()->sortColumn(), ContextModel::RightColumn);

        // Another row's occurrences list them all again.
        showInContext("on");
        QCOMPARE(window->keptText(), QString());
        QCOMPARE(window->model()->rowCount(), 3);
    }

    void savePictureAsPngAndSvg() {
        count(kSat);
        CollocatesPane* pane = showCollocates(showInContext("sat"));
        // A name without an ending gets ".png", as the file read below shows.
        const QString png = dir.filePath("network");
        pane->setPictureFileChooser([png](QWidget*) { return png; });
        pane->savePicture();
        const QImage image(png + ".png");
        QCOMPARE(image.width(), 1920);
        QVERIFY(image.height() > 1000);
        // The ending picks the format, in capitals too.
        const QString svg = dir.filePath("network.SVG");
        pane->setPictureFileChooser([svg](QWidget*) { return svg; });
        pane->savePicture();
        const QByteArray bytes = ReadAll(svg);
        QVERIFY(bytes.startsWith("<?xml"));
        QVERIFY(bytes.contains("<svg"));
        // The words are written as text elements, not drawn as outlines, so they can be found in
        // the file.
        QVERIFY(bytes.contains(">sat<"));
        QVERIFY(bytes.contains(">the<"));
        QVERIFY(bytes.contains("Collocates of \u201csat\u201d by Log-likelihood"));
    }

    // The collocates are found on the worker thread: meanwhile the window takes input, a choice
    // made drops what was being found, and closing the window stops the work.
    void foundBesideTheWindow() {
        count(kSat);
        ContextWindow* window = showInContext("sat");
        CollocatesPane* pane = window->collocates();
        // Read by the worker thread and written by this one, hence atomic. The worker holds a
        // reference to it, so no search may still be waiting on it when the test ends.
        std::atomic<bool> released = false;
        // Runs on the worker thread ahead of the search and holds it there, which makes "still
        // working" a state the test can rely on. Watching for the cancel request is what lets a
        // dropped search end while `released` is still false.
        pane->work()->setWorkPrelude([&released](lexiquant::OperationProgress& progress) {
            while (!released && !progress.cancelRequested())
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        });
        window->tabs()->setCurrentWidget(pane);
        QVERIFY(pane->isBusy());
        QCOMPARE(pane->cursor().shape(), Qt::BusyCursor);
        QVERIFY(pane->statusText().startsWith("Finding the collocates of \u201csat\u201d"));
        // The spin box takes a key while the work waits, and the work starts again for it.
        pane->leftSpan()->setFocus();
        QTest::keyClick(pane->leftSpan(), Qt::Key_Down);
        QCOMPARE(pane->leftSpan()->value(), 4);
        // Gives the event loop time to deliver a result of the dropped search, if one were to
        // come.
        QTest::qWait(20);
        QVERIFY(pane->isBusy());
        QCOMPARE(pane->model()->rowCount(), 0);
        released = true;
        QVERIFY(waitUntilCurrent(pane));
        QCOMPARE(pane->cursor().shape(), Qt::ArrowCursor);
        // The counter is asked for a span of 4 and 5, so the table belongs to the choice made
        // during the wait and not to the search started first.
        QCOMPARE(windowCsv(pane), counterCsv("sat", {"--span", "4,5"}));

        // Closed while the work waits: nothing comes back.
        released = false;
        pane->rightSpan()->setValue(2);
        // The new search need not start within setValue(), so this waits for it.
        QTRY_VERIFY(pane->isBusy());
        window->close();
        // Not busy although `released` is still false: closing cancels the work, and the prelude
        // leaves its loop for that reason.
        QVERIFY(!pane->isBusy());
        released = true;
        // Time for a late result to arrive; the table has to stay empty, without the rows of the
        // earlier search either.
        QTest::qWait(50);
        QCOMPARE(pane->model()->rowCount(), 0);
    }
};

// The tests need a QApplication for the windows and the clipboard, and this macro makes one before
// it runs them.
QTEST_MAIN(TestCollocatesTab)
#include "test_collocates_tab.moc"
