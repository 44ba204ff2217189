// Speed of the editor control: opening a 40 MB text file against QPlainTextEdit::setPlainText of
// the same text, and a keystroke in the middle of a 5 MB text (re-wrapped and painted).
// Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise.
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <vector>

#include "bench/english_text.h"
#include "ui/editor/AdvMemo.h"

namespace {

constexpr int kRounds = 3;

double Milliseconds(const QElapsedTimer& timer) {
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

/// Shows a widget and waits until it can be painted.
void ShowExposed(QWidget& widget) {
    widget.resize(800, 500);
    widget.show();
    QElapsedTimer timer;
    timer.start();
    while ((!widget.windowHandle() || !widget.windowHandle()->isExposed()) &&
           timer.elapsed() < 5000)
        QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

std::string WriteText(const QTemporaryDir& dir, const char* name, const std::string& text) {
    const std::string path = dir.filePath(name).toStdString();
    std::ofstream(path, std::ios::binary)
        .write(text.data(), static_cast<std::streamsize>(text.size()));
    return path;
}

double PlainTextEditSeconds(const QString& text) {
    QPlainTextEdit edit;
    ShowExposed(edit);
    QElapsedTimer timer;
    timer.start();
    edit.setPlainText(text);
    edit.viewport()->repaint();
    return Milliseconds(timer);
}

double OpenFileMilliseconds(const QString& path) {
    TAdvMemo memo;
    ShowExposed(memo);
    QElapsedTimer timer;
    timer.start();
    memo.loadFromFile(path);
    memo.viewport()->repaint();
    return Milliseconds(timer);
}

/// Milliseconds of each keystroke typed at the caret, re-wrapped and painted.
std::vector<double> Keystrokes(TAdvMemo& memo, int count) {
    std::vector<double> times;
    const int row = memo.textCursor().blockNumber();
    for (int i = 0; i < count; ++i) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
        QElapsedTimer timer;
        timer.start();
        QCoreApplication::sendEvent(&memo, &press);
        QCoreApplication::sendEvent(&memo, &release);
        memo.repaint();
        times.push_back(Milliseconds(timer));
    }
    if (!memo.document()->findBlockByNumber(row).text().contains(QStringLiteral("xxxx")) &&
        !memo.document()->findBlockByNumber(row + 1).text().contains(QStringLiteral("xxxx")))
        std::printf("the keys did not arrive\n");
    return times;
}

void PutCaretInRow(TAdvMemo& memo, int row, int column) {
    QTextCursor cursor(memo.document()->findBlockByNumber(row));
    cursor.setPosition(cursor.position() + std::min(column, cursor.block().length() - 1));
    memo.setTextCursor(cursor);
}

void ReportKeystrokes(const char* what, const std::vector<double>& times) {
    std::printf("%-52s median %6.2f ms, max %6.2f ms (%zu keys)\n", what, Median(times),
                *std::max_element(times.begin(), times.end()), times.size());
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;

    // Opening 40 MB.
    {
        const std::string text = lexiquant::bench::MakeEnglishText(40u << 20);
        const QString path = QString::fromStdString(WriteText(dir, "40mb.txt", text));
        const QString qtext = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
        std::vector<double> plain, open;
        for (int round = 0; round < kRounds; ++round) {
            plain.push_back(PlainTextEditSeconds(qtext));
            open.push_back(OpenFileMilliseconds(path));
        }
        const double p = Median(plain), o = Median(open);
        std::printf("%-52s %8.0f ms\n", "QPlainTextEdit::setPlainText, 40 MB, painted", p);
        std::printf("%-52s %8.0f ms (%.2f times setPlainText)\n",
                    "TAdvMemo::loadFromFile, 40 MB file, painted", o, o / p);
    }

    // A keystroke in the middle of 5 MB.
    {
        const std::string text = lexiquant::bench::MakeEnglishText(5u << 20);
        const QString path = QString::fromStdString(WriteText(dir, "5mb.txt", text));
        TAdvMemo memo;
        ShowExposed(memo);
        memo.loadFromFile(path);
        memo.setFocus();
        const int middle = memo.rowCount() / 2;
        PutCaretInRow(memo, middle, 30);
        memo.centerCursor();
        memo.repaint();
        ReportKeystrokes("keystroke in the middle of 5 MB (short lines)", Keystrokes(memo, 200));

        // The same text as one paragraph per 2000 words: every key re-wraps a long line.
        std::string paragraphs = text;
        std::size_t lines = 0;
        for (char& c : paragraphs)
            if (c == '\n' && ++lines % 300 != 0)
                c = ' ';
        memo.loadFromFile(QString::fromStdString(WriteText(dir, "5mb-long.txt", paragraphs)));
        PutCaretInRow(memo, memo.rowCount() / 2, 10);
        memo.centerCursor();
        memo.repaint();
        ReportKeystrokes("keystroke in 5 MB of 20 KB lines", Keystrokes(memo, 200));

        // The worst case: the whole 5 MB is one line of 65 000 rows.
        std::string oneLine = text;
        std::replace(oneLine.begin(), oneLine.end(), '\n', ' ');
        memo.loadFromFile(QString::fromStdString(WriteText(dir, "5mb-one-line.txt", oneLine)));
        PutCaretInRow(memo, memo.rowCount() / 2, 10);
        memo.centerCursor();
        memo.repaint();
        ReportKeystrokes("keystroke in 5 MB that is one line", Keystrokes(memo, 50));
    }
    return 0;
}
