// Speed of the Context window on a large text: the King James Bible repeated to about 40 MB in
// the editor, Show in context for its most frequent word (some 600,000 occurrences), and paging
// through the list. Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise.
//   context_bench [KJV_TEXT] [MEGABYTES]
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

#include "analysis/context/listed_occurrences.h"
#include "platform/operation_progress.h"
#include "ui/Startup.h"
#include "ui/common/UserLocale.h"
#include "ui/context/ContextModel.h"
#include "ui/context/ContextWindow.h"
#include "ui/context/DispersionStrip.h"
#include "ui/editor/AdvMemo.h"
#include "ui/main/ResultsListView.h"
#include "ui/main/ResultsModel.h"
#include "ui/main/Unit1.h"

namespace {

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double Milliseconds(const QElapsedTimer& timer) {
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

/// The process's processor time in milliseconds: on a busy machine, closer to the work done
/// than the wall clock.
double CpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

} // namespace

int main(int argc, char** argv) {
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
    while (written < qint64(megabytes) << 20)
        written += out.write(once);
    out.close();

    StartedWindows windows = StartWindows();
    TForm1& form = *windows.form1;
    form.AdvMemo1->loadFromFile(path);
    form.ToolButton9Click();
    form.ListView1->setFocus();
    form.ListView1ColumnClick(1); // the most frequent word first
    form.ListView1->setCurrentIndex(form.resultsModel->index(0, 0));
    const QString word = QString::fromStdString(form.resultsModel->rows()[0].word);

    std::vector<double> open, openCpu;
    for (int round = 0; round < 3; ++round) {
        QElapsedTimer timer;
        timer.start();
        const double cpu = CpuMilliseconds();
        form.Showincontext1Click();
        form.frmContext->list()->viewport()->repaint();
        form.frmContext->strip()->repaint();
        QCoreApplication::processEvents();
        open.push_back(Milliseconds(timer));
        openCpu.push_back(CpuMilliseconds() - cpu);
    }
    std::vector<double> engine;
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
        QTest::keyClick(list, Qt::Key_PageDown);
        list->viewport()->repaint();
        pages.push_back(Milliseconds(timer));
    }
    QElapsedTimer timer;
    timer.start();
    QTest::keyClick(list, Qt::Key_End, Qt::ControlModifier);
    list->viewport()->repaint();
    const double toEnd = Milliseconds(timer);

    std::printf("text: %.1f MB; \"%s\": %d occurrences\n", written / 1048576.0, qPrintable(word),
                form.frmContext->model()->rowCount());
    std::printf("Show in context, listed and painted: median %.0f ms, %.0f ms of processor time "
                "(goal: under 1000 ms)\n",
                Median(open), Median(openCpu));
    std::printf("of which finding the occurrences in the editor's text: median %.0f ms\n",
                Median(engine));
    std::printf("Page Down, painted: median %.1f ms, worst %.1f ms; Ctrl+End %.1f ms\n",
                Median(pages), *std::max_element(pages.begin(), pages.end()), toEnd);
    return 0;
}
