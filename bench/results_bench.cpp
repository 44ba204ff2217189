// Speed of Count Words through the window: a 40 MB text with about 30,000 distinct words in the
// editor, counted and shown in the results list, against CountWords alone on the same text.
// results_bench --file FILE does the same with FILE's text, opened anew before each count.
// Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise.
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <vector>

#include "analysis/words/word_count.h"
#include "bench/english_text.h"
#include "platform/collation.h"
#include "platform/locale_env.h"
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

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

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
