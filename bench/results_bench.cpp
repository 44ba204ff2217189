// Speed of Count Words through the window: a 40 MB text with about 30,000 distinct words in the
// editor, counted and shown in the results list, against CountWords alone on the same text.
// results_bench --file FILE does the same with FILE's text, opened anew before each count.
// results_bench --vs-counter FILE opens FILE anew before each count and times Count Words in the
// window against lexiquant-count FILE (from this program's folder) in turns:
//   "lexiquant-count: median MS ms, MS ms of processor time", the same for the window, and the
//   median of the ratios pair by pair.
// results_bench --parts FILE times the parts of Count Words on FILE just opened, each a line
// "WHAT: median MS ms, MS ms of processor time": the text's fingerprint on one thread, the
// editor's chunks counted and fingerprinted by the window's threads, the rows made from the
// counts, and the whole of Count Words in the window.
// Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise.
#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <vector>

#include <sys/resource.h>

#include "analysis/phrases/sliced_count.h"
#include "analysis/phrases/threaded_count.h"
#include "analysis/text/text_fingerprint.h"
#include "analysis/text/text_snapshot.h"
#include "analysis/words/word_count.h"
#include "bench/english_text.h"
#include "platform/collation.h"
#include "platform/locale_env.h"
#include "platform/operation_progress.h"
#include "ui/Startup.h"
#include "ui/editor/AdvMemo.h"
#include "ui/filter/Unit3.h"
#include "ui/main/ResultsListView.h"
#include "ui/main/ResultsModel.h"
#include "ui/main/Unit1.h"

namespace {

constexpr int kRounds = 3;

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double Milliseconds(const QElapsedTimer& timer) {
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

/// Processor time (user and system) of this process, or of its children that have ended.
double ProcessorMilliseconds(int who) {
    rusage usage{};
    getrusage(who, &usage);
    return (static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
            static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3);
}

struct Timed {
    double wall = 0, processor = 0;
};

void PrintTimes(const char* what, const std::vector<Timed>& runs) {
    std::vector<double> wall, processor;
    for (const Timed& run : runs) {
        wall.push_back(run.wall);
        processor.push_back(run.processor);
    }
    std::printf("%s: median %.0f ms, %.0f ms of processor time\n", what, Median(wall),
                Median(processor));
}

/// Count Words in the window on the file just opened, against lexiquant-count on the file, in
/// turns.
int VersusCounter(TForm1& form, const QString& path) {
    constexpr int kPairs = 9;
    const QString counter = QCoreApplication::applicationDirPath() + "/lexiquant-count";
    std::vector<Timed> counted, window;
    std::vector<double> ratios;
    for (int pair = 0; pair < kPairs; ++pair) {
        QProcess child;
        child.setStandardOutputFile(QProcess::nullDevice());
        double cpu = ProcessorMilliseconds(RUSAGE_CHILDREN);
        QElapsedTimer timer;
        timer.start();
        child.start(counter, {path});
        child.waitForFinished(-1);
        counted.push_back({Milliseconds(timer), ProcessorMilliseconds(RUSAGE_CHILDREN) - cpu});
        if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
            std::printf("lexiquant-count failed: %s\n", child.readAllStandardError().constData());
            return 1;
        }

        form.PageControl1->setCurrentIndex(0);
        form.AdvMemo1->loadFromFile(path);
        QCoreApplication::processEvents();
        cpu = ProcessorMilliseconds(RUSAGE_SELF);
        timer.restart();
        form.ToolButton9Click();
        form.ListView1->viewport()->repaint();
        QCoreApplication::processEvents();
        window.push_back({Milliseconds(timer), ProcessorMilliseconds(RUSAGE_SELF) - cpu});
        ratios.push_back(window.back().wall / counted.back().wall);
    }
    PrintTimes("lexiquant-count", counted);
    PrintTimes("Count Words in the window", window);
    std::printf("window against lexiquant-count, pair by pair: median %.2f\n", Median(ratios));
    return 0;
}

/// The parts of Count Words on the file just opened, each timed on its own, then the whole.
int Parts(TForm1& form, const QString& path) {
    constexpr int kParts = 9;
    const int threads = lexiquant::AvailableCores();
    const lexiquant::WordCollator collator = lexiquant::WordCollator::ForEnvironment();
    const std::string separator = lexiquant::EnvironmentDecimalSeparator();
    std::vector<Timed> fingerprint, chunks, rows, window;
    std::uint64_t sink = 0;
    for (int round = 0; round < kParts; ++round) {
        form.PageControl1->setCurrentIndex(0);
        form.AdvMemo1->loadFromFile(path);
        QCoreApplication::processEvents();
        const lexiquant::TextSnapshot text = form.AdvMemo1->snapshot();

        double cpu = ProcessorMilliseconds(RUSAGE_SELF);
        QElapsedTimer timer;
        timer.start();
        sink += lexiquant::FingerprintOf(text);
        fingerprint.push_back({Milliseconds(timer), ProcessorMilliseconds(RUSAGE_SELF) - cpu});

        // The count's steps: the chunks until "rows" is entered, the rows after it.
        Timed counted;
        lexiquant::OperationProgress progress(
            [&](std::string_view step, const lexiquant::OperationProgress&) {
                if (step == "rows")
                    counted = {Milliseconds(timer), ProcessorMilliseconds(RUSAGE_SELF)};
            });
        cpu = ProcessorMilliseconds(RUSAGE_SELF);
        timer.restart();
        std::uint64_t print = 0;
        const lexiquant::CountResult result =
            lexiquant::CountWordsInSlices(text, {}, collator, separator, progress,
                                          lexiquant::kCountSliceBytes, {}, threads, &print);
        const Timed whole{Milliseconds(timer), ProcessorMilliseconds(RUSAGE_SELF)};
        sink += result.rows.size() + print;
        chunks.push_back({counted.wall, counted.processor - cpu});
        rows.push_back({whole.wall - counted.wall, whole.processor - counted.processor});

        cpu = ProcessorMilliseconds(RUSAGE_SELF);
        timer.restart();
        form.ToolButton9Click();
        form.ListView1->viewport()->repaint();
        QCoreApplication::processEvents();
        window.push_back({Milliseconds(timer), ProcessorMilliseconds(RUSAGE_SELF) - cpu});
    }
    PrintTimes("fingerprint of the text, one thread", fingerprint);
    const std::string chunksLine =
        "the editor's chunks counted and fingerprinted, " + std::to_string(threads) + " threads";
    PrintTimes(chunksLine.c_str(), chunks);
    PrintTimes("the rows made from the counts", rows);
    PrintTimes("Count Words in the window", window);
    return sink == 0; // the results are used, so that nothing is left out
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc == 3 && std::string_view(argv[1]) == "--vs-counter") {
        StartedWindows windows = StartWindows();
        return VersusCounter(*windows.form1, QString::fromLocal8Bit(argv[2]));
    }
    if (argc == 3 && std::string_view(argv[1]) == "--parts") {
        StartedWindows windows = StartWindows();
        return Parts(*windows.form1, QString::fromLocal8Bit(argv[2]));
    }

    // With --file FILE the text is that file's, loaded anew before each count, so that every
    // count takes the editor's text as a count after opening a file does.
    const bool ownFile = argc == 3 && std::string_view(argv[1]) == "--file";
    QTemporaryDir dir;
    QString path;
    std::string text;
    if (ownFile) {
        path = QString::fromLocal8Bit(argv[2]);
    } else {
        text = lexiquant::bench::MakeEnglishText(40u << 20, 30000);
        path = dir.filePath("text.txt");
        std::ofstream(path.toStdString(), std::ios::binary)
            .write(text.data(), static_cast<std::streamsize>(text.size()));
    }

    StartedWindows windows = StartWindows();
    TForm1& form = *windows.form1;
    form.AdvMemo1->loadFromFile(path);
    QCoreApplication::processEvents();
    const std::string counted = form.AdvMemo1->textForCounting();
    if (ownFile)
        text = counted;
    const lexiquant::WordCollator collator = lexiquant::WordCollator::ForEnvironment();
    const std::string separator = lexiquant::EnvironmentDecimalSeparator();

    std::vector<double> engine, window;
    std::size_t rows = 0;
    for (int round = 0; round < kRounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        auto result = lexiquant::CountWords(counted, {}, collator, separator);
        engine.push_back(Milliseconds(timer));
        rows = result.rows.size();

        form.PageControl1->setCurrentIndex(0);
        if (ownFile)
            form.AdvMemo1->loadFromFile(path);
        QCoreApplication::processEvents();
        timer.restart();
        form.ToolButton9Click();
        form.ListView1->viewport()->repaint();
        QCoreApplication::processEvents();
        window.push_back(Milliseconds(timer));
    }
    const double engineMs = Median(engine);
    const double windowMs = Median(window);
    std::printf("text: %.1f MB, %zu distinct words shown\n", text.size() / 1048576.0, rows);
    std::printf("CountWords alone:              %8.1f ms (%.0f MB/s)\n", engineMs,
                text.size() / 1048576.0 / (engineMs / 1000.0));
    std::printf("Count Words through the window: %8.1f ms\n", windowMs);
    std::printf("ratio: %.2f\n", windowMs / engineMs);
    return 0;
}
