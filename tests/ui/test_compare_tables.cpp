// The Compare window's tables: the texts side by side and the keywords as lexiquant-count gives
// them for the same files (its rows, and its CSV bytes saved), every heading's order, the
// locale's decimal separator, the keywords' picture, Show in context from either table, and
// the errors and cancels of the counts.
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include "analysis/compare/keyword_count.h"
#include "platform/errors.h"
#include "tests/engine/counter_process.h"
#include "tests/ui/held_work.h"
#include "ui/Startup.h"
#include "ui/common/UserLocale.h"
#include "ui/compare/ByTextModel.h"
#include "ui/compare/CompareWindow.h"
#include "ui/compare/KeywordBars.h"
#include "ui/compare/KeywordChart.h"
#include "ui/compare/KeywordModel.h"
#include "ui/compare/KeywordsPane.h"
#include "ui/compare/TextListModel.h"
#include "ui/compare/TextsPane.h"
#include "ui/context/ContextModel.h"
#include "ui/context/ContextWindow.h"
#include "ui/editor/AdvMemo.h"
#include "ui/filter/Unit3.h"
#include "ui/main/Unit1.h"

namespace {

// Small texts that can be counted by hand: 16 and 14 words, with "cat" 3 and 1 times, "dog" 1 and
// 3 times, "the" 4 and 3 times. Checks below rely on these numbers, so a changed word changes them
// as well.
const QByteArray kFirst = "The cat sat on the mat. The cat ran.\nA dog, a cat and the end.\n";
const QByteArray kSecond = "The dog barked. The dog ran and ran.\nNo cat here; the dog sat.\n";

/// A target and a reference with keywords of both signs at every level: "cat" far more often in
/// the target, "dog" far less, "bird" somewhat more, the rest alike.
QByteArray Repeated(const QByteArray& words, int times) {
    // Each repetition gets a line of its own, so no phrase runs from one into the next by lying on
    // the same line.
    QByteArray text;
    for (int i = 0; i < times; ++i)
        text += words + "\n";
    return text;
}
// 40 lines of 8 words and 2 of 2 make 324 words, with "cat" 80 times, "bird" 40 and "dog" 2. The
// reference below has 60 lines of 8 and 5 of 5, 505 words, with "dog" 120 times, "tree" 60, "cat"
// and "bird" 5 each. "tree" is not in the target at all.
const QByteArray kTarget = Repeated("the cat and the cat saw a bird", 40) + Repeated("a dog", 2);
const QByteArray kReference =
    Repeated("the dog and the dog saw a tree", 60) + Repeated("a cat and a bird", 5);

} // namespace

// Each test drives real windows made anew by init(), mostly through the buttons and menu actions a
// user has. Several compare the result with a run of the counter program on the same files. The
// temporary folder is shared by all tests of the run.
class TestCompareTables : public QObject {
    Q_OBJECT
    StartedWindows windows;
    // Points into `windows`, which owns the form. It is set in init() and must not be used once
    // cleanup() has emptied `windows`.
    TForm1* form = nullptr;
    QTemporaryDir dir;
    HeldWork held;

    QString file(const QString& name, const QByteArray& bytes) {
        return lexiquant::test::WriteFile(dir, name, bytes);
    }
    CompareWindow* open() {
        // Goes through the menu action, as a user would; `frmCompare` is read after it because the
        // action is what opens the window.
        form->CompareTexts1->trigger();
        return form->frmCompare;
    }
    /// The window with the editor's text taken out and `files` in its place.
    CompareWindow* openWithFiles(const QStringList& files) {
        CompareWindow* window = open();
        // Row 0 is the editor's text. It goes before the files are added, so the first of them
        // takes over as the target.
        window->texts()->remove({0});
        window->addPaths(files);
        // Clicks sent to a window that is not on the screen yet could miss their widgets. The
        // helper returns a pointer, so it cannot use QVERIFY.
        if (!QTest::qWaitForWindowExposed(window))
            qFatal("the Compare window does not show");
        return window;
    }
    // Reads the texts as displayed, in the rows' present order, so a sorted table gives a
    // different list from an unsorted one.
    static QStringList column(const QAbstractItemModel* model, int column) {
        QStringList cells;
        for (int row = 0; row < model->rowCount(); ++row)
            cells << model->index(row, column).data().toString();
        return cells;
    }
    static void clickHeading(QTableView* table, int column) {
        QHeaderView* header = table->horizontalHeader();
        // A header takes its mouse events on its viewport. The click lands in the middle of the
        // section, away from the edges, where a drag would resize a column, and the viewport
        // position allows for scrolling.
        QTest::mouseClick(
            header->viewport(), Qt::LeftButton, Qt::NoModifier,
            QPoint(header->sectionViewportPosition(column) + header->sectionSize(column) / 2, 5));
    }

    /// The file that Save as CSV ... of the tab in front writes.
    QByteArray savedCsv(CompareWindow* window, QPushButton* save) {
        const QString path = dir.filePath("saved.csv");
        // A file left by an earlier save would otherwise pass for this one when nothing is
        // written.
        QFile::remove(path);
        // Stands in for the file dialog, which would wait for a user. The path is captured by copy
        // because the window keeps the function after this method has returned.
        window->chooseTableFile = [path](QWidget*) { return path; };
        save->click();
        QFile saved(path);
        // The text returned cannot equal a table, so the caller's comparison fails and shows the
        // reason.
        if (!saved.open(QIODevice::ReadOnly))
            return "(nothing saved)";
        return saved.readAll();
    }
    /// The table's rows as CSV lines, the words unquoted (the fixtures have no comma).
    static QList<QByteArray> shownRows(const QAbstractItemModel* model) {
        // Builds lines in the same form as csvRows(), so that the two lists can be compared
        // directly.
        QList<QByteArray> lines;
        for (int row = 0; row < model->rowCount(); ++row) {
            QStringList cells;
            for (int c = 0; c < model->columnCount(); ++c)
                cells << model->index(row, c).data().toString();
            lines << cells.join(',').toUtf8();
        }
        return lines;
    }
    // Expects a header line and a line feed at the very end: "head\na,1\n" splits into three
    // pieces, of which "a,1" remains. Text without any line feed would leave nothing for the
    // second removal, so callers check first that the counter succeeded.
    static QList<QByteArray> csvRows(const QByteArray& csv) {
        QList<QByteArray> lines = csv.split('\n');
        lines.removeFirst(); // the header
        lines.removeLast();  // after the last line feed
        return lines;
    }
    /// Sets the View menu's choices and the filter list as `options` (the counter's) say.
    void chooseAsTheCounter(const QStringList& options) {
        // Walks through the counter's arguments. An option with a value moves the index on past
        // it; what is not known here, such as "--significance", is passed over and set in the
        // keywords' pane by the test itself.
        for (qsizetype i = 0; i < options.size(); ++i) {
            // The menu's entries count from 0 and phrase lengths from 1, so "-p 3" triggers
            // CountMode[2].
            if (options[i] == "-p")
                form->CountMode[static_cast<std::size_t>(options[++i].toInt() - 1)]->trigger();
            else if (options[i] == "--no-numbers")
                form->findChild<QAction*>("LeaveOutNumbers1")->trigger();
            else if (options[i] == "--match-case")
                form->findChild<QAction*>("MatchCase1")->trigger();
            else if (options[i] == "--keep-apostrophes-hyphens")
                form->findChild<QAction*>("KeepApostrophesHyphens1")->trigger();
            else if (options[i] == "-f") {
                // The file must exist by now; the test writes it before calling this.
                QFile list(options[++i]);
                if (!list.open(QIODevice::ReadOnly))
                    qFatal("no filter list");
                for (const QByteArray& word : list.readAll().split('\n'))
                    if (!word.isEmpty())
                        form->frmFilter->appendWord(QString::fromUtf8(word));
            }
        }
    }
    /// A partial count of `text` made by the counter.
    QString makePartialCount(const QString& name, const QByteArray& text,
                             const QStringList& options) {
        // Two files come of this: the text under the name with ".txt", and the counts made from it
        // with ".counts". The path of the counts is returned.
        const QString source = file(name + ".txt", text);
        const QString counts = dir.filePath(name + ".counts");
        const lexiquant::test::Run run = lexiquant::test::Count(
            QStringList{"--format", "counts", "-o", counts} + options + QStringList{source});
        // Stops the whole run with the counter's own message, since a test going on without the
        // file would fail for a misleading reason.
        if (run.exitCode != 0)
            qFatal("cannot make %s: %s", qPrintable(counts), run.err.constData());
        return counts;
    }

private slots:
    void init() {
        QVERIFY(dir.isValid());
        // New windows for each test and each data row, so menu choices and listed texts do not
        // carry over inside the windows.
        windows = StartWindows();
        form = windows.form1.get();
        form->activateWindow();
        // Key presses and focus need an active window, so the test waits for the window system to
        // make it one.
        QVERIFY(QTest::qWaitForWindowActive(form));
    }
    // Gives up the windows now and not at the next init(), so that they are gone when the last
    // test ends.
    void cleanup() { windows = {}; }

    void theTableShowsEachWordInEachText() {
        CompareWindow* window = openWithFiles({file("one.txt", kFirst), file("two.txt", kSecond)});
        window->textsPane()->compareButton()->click();
        ByTextModel* table = window->byTextModel();
        // One column for the words, one for each of the two texts, and four that sum up the row.
        QCOMPARE(table->columnCount(), 7);
        const QStringList headings{"Words", "one.txt", "two.txt", "Total",
                                   "Range", "DP",      "DP_norm"};
        for (int section = 0; section < headings.size(); ++section)
            QCOMPARE(table->headerData(section, Qt::Horizontal).toString(), headings[section]);
        // The heading shows the bare file name; the full path in the tooltip tells apart files of
        // the same name from different folders.
        QCOMPARE(table->headerData(1, Qt::Horizontal, Qt::ToolTipRole).toString(),
                 dir.filePath("one.txt"));
        const QStringList words = column(table, 0);
        // The row is looked up by its word, so the test does not depend on the order of the words.
        const int cat = static_cast<int>(words.indexOf("cat"));
        QVERIFY(cat >= 0);
        QStringList cells;
        for (int c = 1; c < table->columnCount(); ++c)
            cells << table->index(cat, c).data().toString();
        // 3 of 16 words and 1 of 14: DP = 0.5 (|3/4 - 16/30| + |1/4 - 14/30|) = 13/60, and
        // DP_norm = DP / (1 - 14/30) = 0.40625 exactly, a half that goes up.
        QCOMPARE(cells, (QStringList{"3", "1", "4", "2", "0.2167", "0.4063"}));
        // The list of texts shows the sizes that the proportions above are worked out from: 16 and
        // 14 words.
        QCOMPARE(column(window->texts(), TextListModel::WordsColumn), (QStringList{"16", "14"}));
        QCOMPARE(window->textsPane()->tableCaption()->text(),
                 QString("%1 words in 2 texts").arg(words.size()));
    }

    // A click on a heading orders the rows: the words as the count does, every figure greatest
    // first, equal figures in the count's order; the heading shows it.
    void everyHeadingSorts() {
        CompareWindow* window = openWithFiles({file("one.txt", kFirst), file("two.txt", kSecond)});
        window->textsPane()->compareButton()->click();
        ByTextModel* table = window->byTextModel();
        QTableView* view = window->textsPane()->table();
        // Taken before any click, as the measure for ties in the loop below.
        const QStringList countOrder = column(table, 0);
        // Starts at 1 because the words' own column sorts the other way and is checked at the end.
        for (int sorted = 1; sorted < table->columnCount(); ++sorted) {
            clickHeading(view, sorted);
            QCOMPARE(view->horizontalHeader()->sortIndicatorSection(), sorted);
            // QHeaderView by itself starts a newly clicked section in ascending order, so the
            // descending start has to come from the program.
            QCOMPARE(view->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
            const QStringList figures = column(table, sorted);
            const QStringList words = column(table, 0);
            // Comparing each row with the one above is enough to prove the whole column's order.
            for (int row = 1; row < table->rowCount(); ++row) {
                const double above = figures[row - 1].toDouble();
                const double here = figures[row].toDouble();
                QVERIFY2(above >= here, qPrintable(words[row]));
                // Rows with equal figures must keep the order of the count, whatever column was
                // sorted before.
                if (above == here)
                    QVERIFY2(countOrder.indexOf(words[row - 1]) < countOrder.indexOf(words[row]),
                             qPrintable(words[row]));
            }
        }
        // The last column clicked in the loop was DP_norm, so this is a first click on Total and
        // sorts it greatest first.
        clickHeading(view, table->totalColumn());
        // "cat" (3 + 1) and "dog" (1 + 3) tie at 4, and the count's order puts "cat" first.
        QCOMPARE(column(table, 0).mid(0, 3), (QStringList{"The", "cat", "dog"})); // 7, 4, 4
        clickHeading(view, 0);
        QCOMPARE(column(table, 0), countOrder);
        QCOMPARE(view->horizontalHeader()->sortIndicatorOrder(), Qt::AscendingOrder);
    }

    // The figures show the locale's decimal separator; a new count in another locale, another.
    void figuresTakeTheLocalesSeparator() {
        const QByteArray saved = qgetenv("LC_ALL");
        qputenv("LC_ALL", "de_DE.UTF-8");
        // The program keeps the locale it has read, so a changed variable takes effect only after
        // reading it again.
        form->userLocale->reread();
        CompareWindow* window = openWithFiles({file("one.txt", kFirst), file("two.txt", kSecond)});
        window->textsPane()->compareButton()->click();
        // The list now holds one.txt, two.txt, target.txt and reference.txt, in rows 0 to 3.
        window->addPaths({file("target.txt", kTarget), file("reference.txt", kReference)});
        TextListModel* texts = window->texts();
        // Takes the two small texts out of the reference, which leaves reference.txt in it.
        for (int row = 0; row < 2; ++row)
            texts->setData(texts->index(row, TextListModel::ReferenceColumn), Qt::Unchecked,
                           Qt::CheckStateRole);
        texts->setData(texts->index(2, TextListModel::TargetColumn), Qt::Checked,
                       Qt::CheckStateRole);
        // Negative keywords and a minimum count of 1 widen the selection, so that there is a row
        // to look at.
        window->keywordsPane()->negativeChoice()->setChecked(true);
        window->keywordsPane()->minimumCountChoice()->setValue(1);
        window->keywordsPane()->findButton()->click();
        // Put back before the first check: a failing check leaves the method at once and would
        // leave the German locale to the tests after it. It also makes the checks stronger, since
        // the tables must keep the separator they were counted with.
        qputenv("LC_ALL", saved);
        form->userLocale->reread();
        ByTextModel* table = window->byTextModel();
        const int cat = static_cast<int>(column(table, 0).indexOf("cat"));
        // The same 13/60 and 0.40625 as in theTableShowsEachWordInEachText(), now with a comma.
        QCOMPARE(table->index(cat, table->dpColumn()).data().toString(), QString("0,2167"));
        QCOMPARE(table->index(cat, table->dpNormColumn()).data().toString(), QString("0,4063"));
        KeywordModel* keywords = window->keywordModel();
        QVERIFY(keywords->rowCount() > 0);
        for (int c = KeywordModel::PerMillionColumn; c < KeywordModel::ColumnCount; ++c) {
            // This column holds a whole number, which has no decimal separator.
            if (c == KeywordModel::ReferenceCountColumn)
                continue;
            const QString figure = keywords->index(0, c).data().toString();
            QVERIFY2(figure.contains(',') && !figure.contains('.'), qPrintable(figure));
        }
    }

    // Show in context lists a row's occurrences in the editor's text, as from the Results tab,
    // under the choices it was counted with; once the editor's text changes, the list says so.
    void showInContextFromEitherTable() {
        // With case matched, "Cat" in the text below is another word than "cat", which leaves two
        // occurrences of "cat".
        form->findChild<QAction*>("MatchCase1")->trigger();
        form->AdvMemo1->pasteText("The cat saw a Cat.\nA cat and a dog.");
        CompareWindow* window = open();
        // The other text has "cat" too, five times. The list of two below shows that only the
        // editor's text is searched.
        window->addPaths({file("other.txt", kReference)});
        window->textsPane()->compareButton()->click();
        ByTextModel* table = window->byTextModel();
        const int cat = static_cast<int>(column(table, 0).indexOf("cat"));
        QTableView* view = window->textsPane()->table();
        // The button works on the table's current row, so one is chosen first.
        view->setCurrentIndex(table->index(cat, 0));
        window->textsPane()->showInContextButton()->click();
        ContextWindow* context = form->frmContext;
        QVERIFY(context && context->isVisible());
        QCOMPARE(column(context->model(), ContextModel::WordColumn), (QStringList{"cat", "cat"}));
        QCOMPARE(context->statusText(), QString());
        // Any edit makes the positions listed out of date, and the status has to say so without a
        // new count.
        form->AdvMemo1->pasteText("more ");
        QCOMPARE(context->statusText(), QString("The text has changed since this count."));

        // From the keywords of the editor's text, with Return in the table: as many as its
        // count in the target.
        form->AdvMemo1->pasteText(QString::fromUtf8(kTarget));
        // Counts the text as it is now; the earlier comparison knows nothing of the pasted part.
        window->keywordsPane()->findButton()->click();
        KeywordModel* keywords = window->keywordModel();
        const int catKeyword = static_cast<int>(column(keywords, 0).indexOf("cat"));
        QVERIFY(catKeyword >= 0);
        QTableView* keywordView = window->keywordsPane()->table();
        // A table in a tab that is behind cannot take the focus, so its tab comes to the front
        // before setFocus().
        window->tabs()->setCurrentWidget(window->keywordsPane());
        keywordView->setCurrentIndex(keywords->index(catKeyword, 0));
        keywordView->setFocus();
        QTest::keyClick(keywordView, Qt::Key_Return);
        const lexiquant::Keyword& shown = keywords->keywordAt(catKeyword);
        // The pasted text adds 80 to the two occurrences that were there, which shows that pasting
        // did not replace the text.
        QVERIFY(shown.targetCount > 80);
        // The editor's text is the whole target here, so the occurrences found must be as many as
        // the keyword's count.
        QCOMPARE(context->windowTitle(), QString("cat - %1 occurrences").arg(shown.targetCount));
        // The list belongs to the new count, so the notice about changed text is gone.
        QCOMPARE(context->statusText(), QString());
    }

    // The picture holds the bars of the table's strongest keywords, as PNG or SVG; a bar
    // clicked picks its row.
    void thePictureOfTheStrongestKeywords() {
        form->AdvMemo1->pasteText(QString::fromUtf8(kTarget));
        CompareWindow* window = open();
        window->addPaths({file("reference.txt", kReference)});
        KeywordsPane* pane = window->keywordsPane();
        // Nothing has been found yet, so there is no picture to save.
        QVERIFY(!pane->savePictureButton()->isEnabled());
        pane->negativeChoice()->setChecked(true);
        // The first entry is the least strict level, 0.05, which lets the most keywords through.
        pane->significanceChoice()->setCurrentIndex(0);
        pane->findButton()->click();
        QVERIFY(pane->savePictureButton()->isEnabled());
        // A reference to the chart's own list, used down to the end of the test; nothing after
        // this line may start another search.
        const std::vector<KeywordBar>& bars = pane->chart()->bars();
        QVERIFY(bars.size() >= 2);
        QVERIFY(!bars.front().negative && bars.back().negative);
        // "cat" is 80 of 324 words against 5 of 505, about 25 times as frequent, a Log Ratio of
        // about 4.6. "bird", with 40 against 5, reaches about 3.6 and comes second.
        QCOMPARE(bars.front().word, std::string("cat"));
        QCOMPARE(bars.back().word, std::string("tree")); // none in the target: 0.5 of a count

        // The chart must be in front and laid out before the click, which is aimed at a rectangle
        // of the drawn bar.
        window->tabs()->setCurrentWidget(pane);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTest::mouseClick(pane->chart(), Qt::LeftButton, Qt::NoModifier,
                          pane->chart()->barRect(bars.size() - 1).center());
        // Clicking the last bar moved the table's current row; the row is looked up by its word
        // because table and picture have different orders.
        QCOMPARE(column(window->keywordModel(), 0).at(pane->table()->currentIndex().row()),
                 QString("tree"));

        // The keyboard and a screen reader reach the same bars: Home and Return pick the first
        // bar's row; the bars are a list of items read as their tooltips, pressed as clicked.
        KeywordChart* chart = pane->chart();
        chart->setFocus();
        QTest::keyClick(chart, Qt::Key_Home);
        // Home moves within the chart; the table's row changes with Return, checked next.
        QCOMPARE(chart->currentBar(), 0);
        QTest::keyClick(chart, Qt::Key_Return);
        QCOMPARE(column(window->keywordModel(), 0).at(pane->table()->currentIndex().row()),
                 QString("cat"));
        // Asks Qt for what a screen reader would get, so the chart needs an accessible interface
        // of its own with one child for each bar.
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(chart);
        QVERIFY(list);
        QCOMPARE(list->role(), QAccessible::List);
        QCOMPARE(list->childCount(), static_cast<int>(bars.size()));
        QAccessibleInterface* last = list->child(list->childCount() - 1);
        // The spoken name and the tooltip must be the same text, so whatever changes one has to
        // change the other.
        QCOMPARE(last->text(QAccessible::Name),
                 chart->toolTipAt(chart->barRect(bars.size() - 1).center()));
        QVERIFY(last->text(QAccessible::Name).startsWith("tree: Log Ratio "));
        // The press stands for a click: it picks the table's row and, as the last check shows,
        // makes the bar the current one.
        last->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(column(window->keywordModel(), 0).at(pane->table()->currentIndex().row()),
                 QString("tree"));
        QCOMPARE(chart->currentBar(), static_cast<std::ptrdiff_t>(bars.size() - 1));

        for (const QString name : {QString("keywords.png"), QString("keywords.svg")}) {
            const QString path = dir.filePath(name);
            // Replaces the file dialog. The suffix of the name decides the format that is written.
            window->choosePictureFile = [path](QWidget*) { return path; };
            pane->savePictureButton()->click();
            if (name.endsWith(".png")) {
                const QImage picture(path);
                // The saved picture has a fixed width, whatever the size of the chart in the
                // window; the height is only checked to be a reasonable one.
                QCOMPARE(picture.width(), 1920);
                QVERIFY(picture.height() > 200);
            } else {
                QFile svg(path);
                QVERIFY(svg.open(QIODevice::ReadOnly));
                const QByteArray text = svg.readAll();
                QVERIFY(text.contains("<svg"));
                QVERIFY(text.contains("The strongest keywords by Log Ratio"));
                // The words stand between tags, so they are kept as text in the SVG and not turned
                // into outlines.
                QVERIFY(text.contains(">tree<") && text.contains(">cat<"));
            }
        }
    }

    void errorsOfTheCounts() {
        CompareWindow* window = open();
        // Runs a command and gives the text of its error, or an empty one when it succeeds. The
        // window's methods are called directly because an exception must reach this catch, and not
        // pass through Qt's handling of a click.
        const auto message = [](const std::function<void()>& command) {
            try {
                command();
            } catch (const lexiquant::Error& error) {
                return QString(error.what());
            }
            return QString();
        };
        QCOMPARE(message([window] { window->Compare1Click(); }),
                 QString("Compare at least two texts: add files to the list"));
        // The editor's text alone is the target; the reference is empty.
        QCOMPARE(message([window] { window->FindKeywords1Click(); }),
                 QString("Check the texts of the reference"));
        // A file gone since it was added is named.
        const QString gone = file("gone.txt", "here for a while");
        window->addPaths({gone});
        QFile::remove(gone);
        form->AdvMemo1->pasteText("some text");
        QVERIFY(message([window] { window->Compare1Click(); }).contains(gone));
        // The failed comparison left no half-built table behind.
        QCOMPARE(window->byTextModel()->columnCount(), 0);
        // Takes the missing file out of the list again, so that it plays no part in the checks
        // that follow.
        window->texts()->remove({1});

        // A partial count made with other choices is refused where it says so.
        const QString counts = makePartialCount("numbers", kFirst, {"--no-numbers"});
        // The refusal comes when the file is added, not at the comparison. The line named is the
        // one in the counts file that records the choice.
        QCOMPARE(message([&] { window->addPaths({counts}); }),
                 "Cannot compare \"" + counts +
                     "\". Line 3: it counts words with no-numbers, but the View menu counts them "
                     "as written");
        // A refused file does not enter the list; just the editor's text is there.
        QCOMPARE(window->texts()->rowCount(), 1);
        // Now the window counts phrases of two words, so a partial count of single words no longer
        // fits.
        form->CountMode[1]->trigger();
        const QString words = makePartialCount("words", kFirst, {});
        QCOMPARE(message([&] { window->addPaths({words}); }),
                 "Cannot compare \"" + words +
                     "\". Line 2: it counts words, not phrases of 2 words");
    }

    // Escape cancels a comparison: the table stays as it was.
    void escapeCancelsAComparison() {
        CompareWindow* window = openWithFiles({file("one.txt", kFirst), file("two.txt", kSecond)});
        window->textsPane()->compareButton()->click();
        const QStringList before = column(window->byTextModel(), 0);
        window->addPaths({file("three.txt", "many other words")});
        // Without a delay the progress bar shows at once; a count of such small texts would be
        // over before the usual moment.
        window->longOperation()->setProgressDelay(std::chrono::milliseconds(0));
        // Holds the work back, so that the comparison cannot finish before Escape is pressed.
        held.hold(*window->longOperation());
        // Must be arranged before the click: the comparison runs inside click(), and the test gets
        // control back only when it is over.
        HeldWork::OnceTheBarShows(window->progressBar(),
                                  [window] { QTest::keyClick(window, Qt::Key_Escape); });
        window->textsPane()->compareButton()->click();
        QCOMPARE(column(window->byTextModel(), 0), before);
        // The new text would have made it three, so the table is still the one from before.
        QCOMPARE(window->byTextModel()->texts(), std::size_t{2});
        // Escape ended the operation and did not close the window as well.
        QVERIFY(window->isVisible());
    }

    // The table and its saved CSV are what lexiquant-count --by-text writes for the same files
    // with the same choices.
    void theTableIsTheCounters_data() {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<bool>("partialCount");
        QTest::newRow("words") << QStringList{} << false;
        QTest::newRow("phrases of 3 words") << QStringList{"-p", "3"} << false;
        // This is just a path when the rows are made; the test writes the file before anything
        // reads it.
        QTest::newRow("numbers left out, a filter list")
            << QStringList{"--no-numbers", "-f", dir.filePath("filter.txt")} << false;
        QTest::newRow("match case, apostrophes kept")
            << QStringList{"--match-case", "--keep-apostrophes-hyphens"} << false;
        QTest::newRow("a partial count for a text") << QStringList{} << true;
        QTest::newRow("a partial count of phrases") << QStringList{"-p", "2"} << true;
    }
    void theTableIsTheCounters() {
        QFETCH(QStringList, options);
        QFETCH(bool, partialCount);
        // Written for every row and ahead of the next line, which reads it when the options name
        // it. The counter reads the same file later.
        file("filter.txt", "the\ncat\n");
        chooseAsTheCounter(options);
        // The added line gives the options something to act on: a number, and apostrophes inside
        // and at the end of words.
        const QString first = file("one.txt", kFirst + "In 2024 we didn't, the dog's bone.\n");
        // A Markdown file, so that window and counter must also agree on how a heading and
        // emphasis are read.
        const QString second = file("two.md", "# Notes\n\n" + kSecond + "*The* CAT, 42 cats.\n");
        // The first two options are "-p" and its length in the row with phrases, and nothing in
        // the row without, so the partial count fits the comparison.
        const QString third = partialCount ? makePartialCount("three", kTarget, options.mid(0, 2))
                                           : file("three.txt", kTarget);
        CompareWindow* window = openWithFiles({first, second, third});
        window->textsPane()->compareButton()->click();
        // The files are given in the same order as in the window, since the order decides the
        // columns.
        const lexiquant::test::Run counter = lexiquant::test::Count(
            QStringList{"--by-text"} + options + QStringList{first, second, third});
        QCOMPARE(counter.exitCode, 0);
        // The saved file is compared byte for byte, headings and line ends included; the next
        // check covers what is on the screen.
        QCOMPARE(savedCsv(window, window->textsPane()->saveButton()), counter.out);
        QCOMPARE(shownRows(window->byTextModel()), csvRows(counter.out));
    }

    // The keywords and their saved CSV are what lexiquant-count --keywords writes for the same
    // target and reference with the same choices.
    void theKeywordsAreTheCounters_data() {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<bool>("partialCount");
        // Without options both sides use their own defaults, so this row fails if the pane and the
        // counter start from different ones.
        QTest::newRow("at first") << QStringList{} << false;
        QTest::newRow("p < 0.05, negative too")
            << QStringList{"--significance", "0.05", "--negative"} << false;
        QTest::newRow("Bonferroni, a minimum of 1")
            << QStringList{"--bonferroni", "--min-count", "1", "--negative"} << false;
        QTest::newRow("p < 0.0001, phrases")
            << QStringList{"--significance", "0.0001", "-p", "2"} << false;
        QTest::newRow("a partial count as the reference")
            << QStringList{"--negative", "--significance", "0.01"} << true;
    }
    void theKeywordsAreTheCounters() {
        QFETCH(QStringList, options);
        QFETCH(bool, partialCount);
        chooseAsTheCounter(options);
        // In the order of the pane's choices: the position in this list is used as the index to
        // select.
        const QStringList levels{"0.05", "0.01", "0.001", "0.0001"};
        form->AdvMemo1->pasteText(QString::fromUtf8(kTarget));
        // The same words as in the editor. The counter cannot see the editor, so this file takes
        // the place of its text.
        const QString target = file("target.txt", kTarget);
        const QString extra = file("extra.txt", kSecond);
        // A partial count must have the phrase length of the comparison it joins.
        const QStringList lengthOption =
            options.contains("-p") ? QStringList{"-p", "2"} : QStringList{};
        const QString reference = partialCount
                                      ? makePartialCount("reference", kReference, lengthOption)
                                      : file("reference.txt", kReference);
        CompareWindow* window = open();
        window->addPaths({extra, reference});
        // The editor's text and extra.txt the target, the reference alone the reference.
        TextListModel* texts = window->texts();
        // Added files start as references; this moves extra.txt in row 1 to the target.
        texts->setData(texts->index(1, TextListModel::TargetColumn), Qt::Checked,
                       Qt::CheckStateRole);
        KeywordsPane* pane = window->keywordsPane();
        // The counterpart of chooseAsTheCounter() for the options that belong to the pane; "-p"
        // and its value match nothing here.
        for (qsizetype i = 0; i < options.size(); ++i) {
            if (options[i] == "--significance")
                pane->significanceChoice()->setCurrentIndex(levels.indexOf(options[++i]));
            else if (options[i] == "--bonferroni")
                pane->bonferroniChoice()->setChecked(true);
            else if (options[i] == "--min-count")
                pane->minimumCountChoice()->setValue(options[++i].toInt());
            else if (options[i] == "--negative")
                pane->negativeChoice()->setChecked(true);
        }
        pane->findButton()->click();
        // The target's files come in the order of the window's list: the editor's text first, then
        // extra.txt.
        const lexiquant::test::Run counter =
            lexiquant::test::Count(QStringList{"--keywords", "--reference", reference} + options +
                                   QStringList{target, extra});
        QCOMPARE(counter.exitCode, 0);
        // Two empty tables would be equal as well, so the options must leave some keywords to
        // compare.
        QVERIFY(!csvRows(counter.out).isEmpty());
        QCOMPARE(savedCsv(window, pane->saveButton()), counter.out);
        QCOMPARE(shownRows(window->keywordModel()), csvRows(counter.out));
    }
};

// The windows need a QApplication, which QTEST_MAIN provides. The program's own Application class,
// as used in the command line's tests, is not needed here.
QTEST_MAIN(TestCompareTables)
#include "test_compare_tables.moc"
