// Speed of the Context window on a large text: the King James Bible repeated to about 40 MB in
// the editor, Show in context for its most frequent word (some 600,000 occurrences), paging
// through the list, and its Collocates tab filled after the lines (the table and the picture),
// then again for another span and another measure. Runs on the offscreen platform unless
// QT_QPA_PLATFORM says otherwise.
//   context_bench [KJV_TEXT] [MEGABYTES]
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

#include "analysis/collocates/node_spans.h"
#include "analysis/context/listed_occurrences.h"
#include "platform/operation_progress.h"
#include "ui/Startup.h"
#include "ui/collocates/CollocateNetwork.h"
#include "ui/collocates/CollocatesModel.h"
#include "ui/collocates/CollocatesPane.h"
#include "ui/common/UserLocale.h"
#include "ui/context/ContextModel.h"
#include "ui/context/ContextWindow.h"
#include "ui/context/DispersionStrip.h"
#include "ui/editor/AdvMemo.h"
#include "ui/main/ResultsListView.h"
#include "ui/main/ResultsModel.h"
#include "ui/main/Unit1.h"

namespace {

// Sorts its own copy, so the caller's samples keep their order. It needs at least one value. An
// even count gives the upper of the two middle values: four samples 1, 2, 3, 4 give index 2, so 3.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Starts from nanoseconds to keep the fraction, since a painted page may take less than a whole
// millisecond: 1,500,000 ns gives 1.5.
double Milliseconds(const QElapsedTimer& timer) {
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

/// The process's processor time in milliseconds: on a busy machine, closer to the work done
/// than the wall clock.
double CpuMilliseconds() {
    timespec now{};
    // This clock adds up the time of all the process's threads, so a difference between two
    // readings can exceed the wall time when work runs in parallel.
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// Waits until the Collocates tab shows the table for its choices, then paints it.
bool WaitForCollocates(CollocatesPane* pane) {
    // qWaitFor keeps processing events while it polls, so queued work and signals still arrive
    // during the wait. It gives up after 60 seconds and returns false.
    const bool filled =
        QTest::qWaitFor([pane] { return pane->isCurrent() && !pane->isBusy(); }, 60000);
    // repaint() paints before it returns, where update() would only queue the painting, so the
    // caller's timer includes it.
    pane->table()->viewport()->repaint();
    pane->network()->repaint();
    return filled;
}

} // namespace

int main(int argc, char** argv) {
    // The platform plugin is chosen while QApplication is constructed, so the variable has to be
    // set before that.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString source =
        argc > 1 ? QString::fromLocal8Bit(argv[1])
                 : QStringLiteral(LEXIQUANT_SOURCE_DIR "/../shared/data/kjvbible.txt");
    const int megabytes = argc > 2 ? std::atoi(argv[2]) : 40;
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(source));
        return 1;
    }
    const QByteArray once = in.readAll();
    QTemporaryDir dir;
    const QString path = dir.filePath("text.txt");
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return 1;
    qint64 written = 0;
    // Only whole copies are written, so the file may pass the size asked for: a 4,000,000 byte
    // source and 40 megabytes (41,943,040 bytes) give 11 copies, 44,000,000 bytes. The cast comes
    // before the shift so that large sizes don't overflow an int.
    while (written < qint64(megabytes) << 20)
        written += out.write(once);
    // Closing flushes what QFile still buffers; without it the editor could load a cut-off text.
    out.close();

    StartedWindows windows = StartWindows();
    TForm1& form = *windows.form1;
    form.AdvMemo1->loadFromFile(path);
    form.ToolButton9Click();
    form.ListView1->setFocus();
    form.ListView1ColumnClick(1); // the most frequent word first
    // Row 0 is made current for the menu action, and its word is read for the direct search
    // further down, so both work on the same entry.
    form.ListView1->setCurrentIndex(form.resultsModel->index(0, 0));
    const QString word = QString::fromStdString(form.resultsModel->rows()[0].word);

    std::vector<double> open, openCpu;
    // With three rounds the median is the middle one, so a single slow first opening doesn't
    // decide the figure: 900, 600 and 620 give 620.
    for (int round = 0; round < 3; ++round) {
        QElapsedTimer timer;
        timer.start();
        const double cpu = CpuMilliseconds();
        form.Showincontext1Click();
        form.frmContext->list()->viewport()->repaint();
        form.frmContext->strip()->repaint();
        // Events that the click queued are handled before the clock is read, so their cost counts
        // as part of opening.
        QCoreApplication::processEvents();
        open.push_back(Milliseconds(timer));
        openCpu.push_back(CpuMilliseconds() - cpu);
    }
    std::vector<double> engine;
    // The same search without the window, with the form's own collator and the editor's snapshot,
    // to show how much of the opening time is spent finding.
    for (int round = 0; round < 3; ++round) {
        QElapsedTimer timer;
        timer.start();
        lexiquant::OperationProgress progress;
        const auto found = lexiquant::FindListedOccurrences(form.AdvMemo1->snapshot(),
                                                            lexiquant::WordsOf(word.toStdString()),
                                                            form.userLocale->collator(), progress);
        engine.push_back(Milliseconds(timer));
    }
    QTableView* list = form.frmContext->list();
    std::vector<double> pages;
    for (int page = 0; page < 200; ++page) {
        QElapsedTimer timer;
        timer.start();
        // keyClick delivers the press and release before it returns; the repaint after it makes
        // the sample include drawing the new page.
        QTest::keyClick(list, Qt::Key_PageDown);
        list->viewport()->repaint();
        pages.push_back(Milliseconds(timer));
    }
    // A timer of main's own scope; the loops declare others that hide it. Ctrl+End is timed once,
    // so its figure is no median.
    QElapsedTimer timer;
    timer.start();
    QTest::keyClick(list, Qt::Key_End, Qt::ControlModifier);
    list->viewport()->repaint();
    const double toEnd = Milliseconds(timer);

    // The Collocates tab after the lines: shown at once, as a click on it does.
    ContextWindow* window = form.frmContext;
    CollocatesPane* pane = window->collocates();
    std::vector<double> collocates, collocatesCpu, span, measure;
    for (int round = 0; round < 3; ++round) {
        // Each round ends on the Collocates tab with span 3 and measure 0, so the first tab and
        // the starting choices are put back before the clock starts.
        window->tabs()->setCurrentIndex(0);
        pane->leftSpan()->setValue(5);
        pane->measureChoice()->setCurrentIndex(3); // log-likelihood
        // Lists the occurrences anew outside the timed part, so the figure covers the tab and not
        // the lines.
        form.Showincontext1Click();
        QCoreApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        const double cpu = CpuMilliseconds();
        window->tabs()->setCurrentWidget(pane);
        // A tab that never fills has no meaningful time, so the run ends with an error instead of
        // a report.
        if (!WaitForCollocates(pane)) {
            std::fprintf(stderr, "the Collocates tab was not filled\n");
            return 1;
        }
        collocates.push_back(Milliseconds(timer));
        collocatesCpu.push_back(CpuMilliseconds() - cpu);
        // Another span is tallied from the spans read, without reading the text again.
        timer.restart();
        // The value must differ from the 5 set above, because a spin box signals only a real
        // change.
        pane->leftSpan()->setValue(3);
        WaitForCollocates(pane);
        span.push_back(Milliseconds(timer));
        timer.restart();
        // Timed with the left span still at 3, so only the measure changes here.
        pane->measureChoice()->setCurrentIndex(0); // MI
        WaitForCollocates(pane);
        measure.push_back(Milliseconds(timer));
    }
    std::vector<double> spans;
    for (int round = 0; round < 3; ++round) {
        QElapsedTimer timer;
        timer.start();
        lexiquant::OperationProgress progress;
        // Works on the occurrences the model holds from the last round, so the search for them
        // isn't in this time.
        const lexiquant::NodeSpans gathered = lexiquant::GatherNodeSpans(
            form.frmContext->model()->occurrences(), 1, form.userLocale->collator(),
            form.countedWordForms(), {}, progress);
        spans.push_back(Milliseconds(timer));
    }

    // Prints the size actually written rather than the size asked for: 44,000,000 bytes show as
    // 42.0 MB.
    std::printf("text: %.1f MB; \"%s\": %d occurrences\n", written / 1048576.0, qPrintable(word),
                form.frmContext->model()->rowCount());
    std::printf("Show in context, listed and painted: median %.0f ms, %.0f ms of processor time "
                "(goal: under 1000 ms)\n",
                Median(open), Median(openCpu));
    std::printf("of which finding the occurrences in the editor's text: median %.0f ms\n",
                Median(engine));
    std::printf("Page Down, painted: median %.1f ms, worst %.1f ms; Ctrl+End %.1f ms\n",
                Median(pages), *std::max_element(pages.begin(), pages.end()), toEnd);
    // The times belong to the first filling of each round, but the number of collocates is read
    // now, after the last change of span and measure.
    std::printf(
        "Collocates tab after the lines, table and picture painted: median %.0f ms, %.0f ms "
        "of processor time (goal: under 1000 ms); %zu collocates\n",
        Median(collocates), Median(collocatesCpu), pane->model()->rows().size());
    std::printf("of which reading the words around the occurrences: median %.0f ms\n",
                Median(spans));
    std::printf("another span: median %.0f ms; another measure: median %.0f ms\n", Median(span),
                Median(measure));
    return 0;
}
