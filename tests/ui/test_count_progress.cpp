// Count Words as a long command: its progress bar in the status band clear of the totals,
// Escape and the close box cancelling a count with the results left as they were (also in the
// middle of a count by several threads), a count held up on its way giving the rows of a count
// at once, and the threads' count giving the rows of one thread.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <thread>

#include "analysis/figures/chart_bars.h"
#include "analysis/phrases/sliced_count.h"
#include "analysis/phrases/threaded_count.h"
#include "analysis/text/text_snapshot.h"
#include "platform/collation.h"
#include "platform/operation_progress.h"
#include "tests/ui/held_work.h"
#include "ui/Startup.h"
#include "ui/chart/ChartPane.h"
#include "ui/chart/StatisticsPanel.h"
#include "ui/common/LongOperation.h"
#include "ui/editor/AdvMemo.h"
#include "ui/main/PictureBand.h"
#include "ui/main/ProgressBarPlace.h"
#include "ui/main/ResultsModel.h"
#include "ui/main/StatusProgressBar.h"
#include "ui/main/Unit1.h"

using namespace std::chrono_literals;

namespace {

/// What a count leaves in the window.
struct Shown {
    std::vector<lexiquant::ResultRow> rows;
    std::vector<std::string> captions;
    QString totalCount;
    QString uniqueCount;
    // The page in front. Tests that cancel a count set it to 0 beforehand and expect 0 after.
    int tab = 0;
    std::vector<lexiquant::ChartBar> bars;
    std::vector<lexiquant::FigureLine> figures;
};

// Copies everything out of the window, so a Shown stays as it was when later counts change the
// table. The values must follow the order of the fields.
Shown ShownBy(const TForm1& form) {
    return Shown{form.resultsModel->rows(),
                 form.resultsModel->captions(),
                 form.Label4->text(),
                 form.Label1->text(),
                 form.PageControl1->currentIndex(),
                 form.ChartPane1->shownBars(),
                 form.ChartPane1->statistics()->lines()};
}

// A failed QCOMPARE leaves only this function: the test is marked as failed, but the caller goes
// on with its next line.
void CompareShown(const Shown& actual, const Shown& expected) {
    QCOMPARE(actual.rows, expected.rows);
    QCOMPARE(actual.captions, expected.captions);
    QCOMPARE(actual.totalCount, expected.totalCount);
    QCOMPARE(actual.uniqueCount, expected.uniqueCount);
    QCOMPARE(actual.tab, expected.tab);
    QCOMPARE(actual.bars, expected.bars);
    QVERIFY(actual.figures == expected.figures);
}

/// Lines of words with apostrophes, hyphens, numbers and letter cases, some of them long enough
/// to wrap, about `bytes` of them: a text of several pieces for the count's threads.
QString ManyLines(int bytes) {
    static const char* const kWords[] = {"don't", "Don't", "co-op", "Straße", "STRASSE", "1984",
                                         "naïve", "naive", "The",   "the",    "x",       "4th"};
    QString text;
    // A fixed seed: the same size gives the same text on each run, so a failure can be repeated.
    unsigned state = 99;
    // Steps the state with unsigned arithmetic, which wraps round by rule, and returns 15 of its
    // upper bits, 0 to 32767.
    auto next = [&] { return state = state * 1103515245u + 12345u, (state >> 16) & 0x7FFF; };
    // size() counts UTF-16 units and a line is finished once begun, so the result is only roughly
    // the size asked for.
    while (text.size() < bytes) {
        // About one line in ten gets 100 to 199 words, enough to wrap; the others get 0 to 11, so
        // empty lines occur too.
        const unsigned words = next() % 10 == 0 ? 100 + next() % 100 : next() % 12;
        for (unsigned w = 0; w < words; ++w)
            text += QString::fromUtf8(kWords[next() % std::size(kWords)]) +
                    (next() % 7 == 0 ? QStringLiteral(". ") : QStringLiteral(" "));
        text += u'\n';
    }
    return text;
}

} // namespace

class TestCountProgress : public QObject {
    Q_OBJECT
    StartedWindows windows;
    TForm1* form = nullptr;
    HeldWork held;

    // Changes the text without counting it. The table keeps the last count, which is how a test
    // can tell old results from new ones.
    void type(const QString& text) {
        form->AdvMemo1->clearAll();
        form->AdvMemo1->pasteText(text);
    }
    /// Counts as the View menu's item for `length` does.
    void count(int length) { form->CountMode[static_cast<std::size_t>(length - 1)]->trigger(); }
    /// From now on each count waits on its worker thread until released or cancelled.
    void holdCounts() { held.hold(*form->longOperation); }
    // Must be called before the count it is meant for: count returns only when the counting has
    // ended, and the step runs meanwhile. That is also why steps may capture a test's locals by
    // reference.
    void onceTheBarShows(std::function<void()> step) {
        HeldWork::OnceTheBarShows(form->ProgressBar1, std::move(step));
    }

private slots:
    void init() {
        windows = StartWindows();
        form = windows.form1.get();
        QVERIFY(QTest::qWaitForWindowActive(form));
        // These counts are short; with a delay they could end before the bar appeared, and the
        // steps waiting for it would not run.
        form->longOperation->setProgressDelay(0ms);
    }
    void cleanup() { windows = {}; }

    void cancelledCountLeavesTheResultsAsTheyWere_data() {
        QTest::addColumn<int>("length");
        QTest::newRow("words") << 1;
        QTest::newRow("phrases of 3 words") << 3;
    }
    void cancelledCountLeavesTheResultsAsTheyWere() {
        QFETCH(int, length);
        type("one two two three. two three one");
        count(1);
        const Shown before = ShownBy(*form);
        // Changed after the snapshot, so the expected page below is 0 and not before.tab.
        form->PageControl1->setCurrentIndex(0);
        type("four five six four");

        // Armed only now, because the first count has to run to its end to give results worth
        // keeping.
        holdCounts();
        onceTheBarShows([&] {
            QWidget* focus = QApplication::focusWidget();
            // Keys typed during a count must not reach the text; the check of row 0 below would
            // show them.
            QTest::keyClicks(focus, "typed meanwhile");
            QTest::keyClick(focus, Qt::Key_Escape);
        });
        count(length);
        CompareShown(ShownBy(*form), Shown{before.rows, before.captions, before.totalCount,
                                           before.uniqueCount, 0, before.bars, before.figures});
        QCOMPARE(form->AdvMemo1->row(0).text, QString("four five six four"));
        QVERIFY(!form->ProgressBar1->isVisible());
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void heldCountGivesTheRowsOfACountAtOnce_data() {
        QTest::addColumn<int>("length");
        QTest::newRow("words") << 1;
        QTest::newRow("phrases of 2 words") << 2;
    }
    void heldCountGivesTheRowsOfACountAtOnce() {
        QFETCH(int, length);
        type(QString::fromUtf8("Straße und STRASSE, naïve naive; Grüße aus Köln\n"
                               "und Grüße aus Straße ")
                 .repeated(30));
        count(length);
        const Shown atOnce = ShownBy(*form);
        QVERIFY(!atOnce.rows.empty());
        form->PageControl1->setCurrentIndex(0);
        // Emptying the table and going back to page 0 makes sure that the comparison sees what the
        // held count brings, not what the first one left.
        form->resultsModel->setRows({});

        holdCounts();
        QRect barPlace;
        onceTheBarShows([&] {
            // Read while the bar is up, since the count hides it again before the checks run.
            barPlace = form->ProgressBar1->geometry();
            held.release();
        });
        count(length);
        CompareShown(ShownBy(*form), atOnce);
        // In the status band, clear of both totals.
        QVERIFY(form->Panel2->rect().contains(barPlace));
        QVERIFY(!barPlace.intersects(form->Label4->geometry()));
        QVERIFY(!barPlace.intersects(form->Label1->geometry()));
        QVERIFY(!form->ProgressBar1->isVisible());
    }

    // Held at each of the count's steps on the worker, the window is drawn and Escape cancels
    // the count with the results as they were.
    void everyStepPaintsAndTakesEscape_data() {
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("step");
        // The names by which the counting announces its steps to the hook; renaming one there
        // means renaming it here.
        for (const char* step : {"count", "fingerprint", "rows"}) {
            QTest::addRow("words, %s", step) << 1 << step;
            QTest::addRow("phrases, %s", step) << 2 << step;
        }
    }
    void everyStepPaintsAndTakesEscape() {
        QFETCH(int, length);
        QFETCH(QString, step);
        type("one two two three. two three one");
        count(1);
        const Shown before = ShownBy(*form);
        form->PageControl1->setCurrentIndex(0);
        type("four five six four");
        held.holdAtStep(*form->longOperation, step.toStdString());
        // Set up before the count and alive until after it, as the steps below read it while the
        // count runs.
        PaintCount painted(form->AdvMemo1->viewport());
        HeldWork::OnceTrue(
            form, [&] { return held.heldAtStep(); },
            [&] {
                // Earlier paints don't matter, so the tally starts again from zero. Escape is sent
                // only after a fresh paint, which proves that the window is drawn while the worker
                // stands still.
                painted.count = 0;
                form->AdvMemo1->viewport()->update();
                HeldWork::OnceTrue(
                    form, [&] { return painted.count > 0; },
                    [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); });
            });
        count(length);
        // Makes sure that the hold took place; a count that never came to this step would
        // otherwise pass or fail for another reason.
        QVERIFY(held.heldAtStep());
        QVERIFY(painted.count > 0);
        CompareShown(ShownBy(*form), Shown{before.rows, before.captions, before.totalCount,
                                           before.uniqueCount, 0, before.bars, before.figures});
        QVERIFY(!form->ProgressBar1->isVisible());
    }

    // The count's threads stopped by Escape while one of them is held at its third piece: the
    // others have counted theirs, and still the results stay as they were.
    void escapeInTheMiddleOfTheThreadsLeavesTheResults() {
        if (lexiquant::AvailableCores() < 2)
            QSKIP("one processor: the window counts with one thread");
        type("one two two three. two three one");
        count(1);
        const Shown before = ShownBy(*form);
        form->PageControl1->setCurrentIndex(0);
        // About six million characters, enough to be cut into more than the three pieces that the
        // hook waits for.
        form->AdvMemo1->setPlainText(ManyLines(6 << 20));
        // Atomic, since the hook is called on several threads at once and the window's thread
        // reads heldAt.
        std::atomic<int> pieces = 0;
        std::atomic<bool> heldAt = false;
        form->longOperation->setStepHook(
            [&](std::string_view step, const lexiquant::OperationProgress& progress) {
                // Steps of other names don't add to the tally. The increment is atomic, so exactly
                // one thread sees 3 and waits; the others go on counting.
                if (step != "piece" || ++pieces != 3)
                    return;
                heldAt = true;
                // Ends the wait even if Escape is never noticed: the count then finishes and the
                // comparison fails, instead of the test hanging.
                const auto deadline = std::chrono::steady_clock::now() + 20s;
                while (!progress.cancelRequested() && std::chrono::steady_clock::now() < deadline)
                    std::this_thread::sleep_for(1ms);
            });
        HeldWork::OnceTrue(
            form, [&] { return heldAt.load(); },
            [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); });
        count(1);
        QVERIFY(heldAt);
        CompareShown(ShownBy(*form), Shown{before.rows, before.captions, before.totalCount,
                                           before.uniqueCount, 0, before.bars, before.figures});
        QVERIFY(!form->ProgressBar1->isVisible());
    }

    // Count Words counts a text of many pieces with the counter's threads: the table and totals
    // of one thread's count, as written and under word choices.
    void threadsCountAsOneThread_data() {
        QTest::addColumn<QStringList>("choices");
        QTest::addColumn<int>("length");
        QTest::newRow("words as written") << QStringList{} << 1;
        QTest::newRow("words, apostrophes, numbers, case")
            << QStringList{"KeepApostrophesHyphens1", "LeaveOutNumbers1", "MatchCase1"} << 1;
        QTest::newRow("2-word phrases, apostrophes") << QStringList{"KeepApostrophesHyphens1"} << 2;
    }
    void threadsCountAsOneThread() {
        QFETCH(QStringList, choices);
        QFETCH(int, length);
        form->AdvMemo1->setPlainText(ManyLines(3 << 20));
        // The choices are found by their object names and set before the count, which reads them.
        for (const QString& choice : choices)
            form->View1->findChild<QAction*>(choice)->trigger();
        count(length);
        const lexiquant::TextSnapshot text = form->AdvMemo1->snapshot();
        // Taken from the window after its count, so that the count below works with the very same
        // word forms.
        const lexiquant::WordForms& forms = form->countedWordForms();
        QCOMPARE(forms.matchCase, choices.contains("MatchCase1"));
        lexiquant::OperationProgress progress;
        const lexiquant::WordCollator collator("");
        // The reference: the same text and forms, counted here directly. The last argument, 1,
        // keeps it to a single thread.
        const lexiquant::CountResult one =
            length == 1
                ? lexiquant::CountWordsInSlices(text, {}, collator, ".", progress,
                                                lexiquant::kCountSliceBytes, forms, 1)
                : lexiquant::CountPhrasesOfRowsInSlices(text, length, {}, collator, ".", progress,
                                                        lexiquant::kCountSliceBytes, forms, 1);
        QCOMPARE(form->resultsModel->rows(), one.rows);
        // The label names words or phrases according to the length, and its number must agree with
        // the reference as well.
        QCOMPARE(form->Label4->text(),
                 (length == 1 ? QString("Total Word Count: %1") : QString("Total Phrase Count: %1"))
                     .arg(one.totals.totalWords));
    }

    void closeBoxCancelsTheCountThenClosesTheWindow() {
        type("one two");
        holdCounts();
        // Closing during a count first cancels it. The window can go only after the count has
        // returned, so the last check polls for it.
        onceTheBarShows([&] { form->close(); });
        form->ToolButton9Click();
        QVERIFY(form->resultsModel->rows().empty());
        // No earlier count has filled the label, so a cancelled one leaves it without a number.
        QCOMPARE(form->Label4->text(), QString("Total Word Count: "));
        QTRY_VERIFY(!form->isVisible());
    }

    void progressBarPlace_data() {
        QTest::addColumn<QSize>("band");
        QTest::addColumn<int>("totalsRight");
        QTest::addColumn<int>("linkLeft");
        QTest::addColumn<QRect>("place");
        // The middle between 160 and 610 is 385, and the bar lies evenly around it. Its top is (33
        // - 17) / 2 = 8.
        QTest::newRow("wide: centred between totals and link")
            << QSize(773, 33) << 160 << 610 << QRect(275, 8, kProgressBarWidth, 17);
        // The gap of 240 loses 16 at each side, which leaves 208 starting at 176.
        QTest::newRow("room for less than its width")
            << QSize(500, 33) << 160 << 400 << QRect(176, 8, 208, 17);
        // Between the totals and the link only 60 - 32 = 28 would remain, so the bar runs on to 16
        // before the band's end: 360 - 16 - 216 = 128.
        QTest::newRow("no room: over the link")
            << QSize(360, 33) << 200 << 260 << QRect(216, 8, 128, 17);
        // The start, 216, is already past the band's end at 150; the width stops at 0 and doesn't
        // go negative.
        QTest::newRow("no room at all") << QSize(150, 33) << 200 << 10 << QRect(216, 8, 0, 17);
    }
    void progressBarPlace() {
        QFETCH(QSize, band);
        QFETCH(int, totalsRight);
        QFETCH(int, linkLeft);
        QFETCH(QRect, place);
        QCOMPARE(ProgressBarPlace(band, totalsRight, linkLeft), place);
    }
};

QTEST_MAIN(TestCountProgress)
#include "test_count_progress.moc"
