// Speed of the editor control: opening a 40 MB text file against QPlainTextEdit::setPlainText of
// the same text (each in a process of its own, with its peak memory), and keystrokes in texts of
// short lines, long lines and one line without blanks (re-wrapped and painted).
//   editor_bench                 all of it
//   editor_bench --open FILE     opens FILE in the editor: "open: BYTES bytes, MS ms, peak RSS MIB
//   MiB" editor_bench --plain FILE    the same with a bare QPlainTextEdit given the decoded text
//   editor_bench --keys FILE     200 keystrokes in the middle of FILE and 200 at its start, then
//                                paging and jumps, then Select All, a key in its place, Undo
//                                and Redo in rounds: "WHAT: median MS ms, MS ms of processor
//                                time" for each
//   editor_bench --copy FILE     Select All and Ctrl+C on FILE, and the copied text made for a
//                                paste (checked against the rows); Ctrl+X and Undo; the whole
//                                text pasted at its end, Undo and Redo
//   editor_bench --ranges FILE   what a screen reader asks of the text of FILE: its length, the
//                                text at offsets deep in it, the caret's line after a key
//   editor_bench --accessible MODE FILE   MODE with accessibility on as a screen reader turns it
//                                on, and a listener that reads the caret's row and the length at
//                                every caret move (as Orca does)
// Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise.
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <vector>

#include <sys/resource.h>

#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

#include "bench/english_text.h"
#include "platform/file_reader.h"
#include "ui/editor/AdvMemo.h"

namespace {

constexpr int kRounds = 3;

/// What a screen reader reads when it is told the caret moved: the row there, and the length.
void ReadAtTheCaret(QAccessibleEvent* event) {
    if (event->type() != QAccessible::TextCaretMoved)
        return;
    QAccessibleTextInterface* text = event->accessibleInterface()->textInterface();
    if (!text)
        return;
    int start = 0, end = 0;
    text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end);
    text->characterCount();
}

/// Turns accessibility on as the arrival of a screen reader does (QAccessible::setActive alone
/// leaves QAccessible::isActive() false), with ReadAtTheCaret listening.
void ListenAsAScreenReader() {
    QAccessible::installUpdateHandler(&ReadAtTheCaret);
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
}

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

double PeakMebibytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

QFont EditorFont() {
    QFont font(QStringLiteral("Courier New"), 10, QFont::Bold);
    font.setStyleHint(QFont::Monospace);
    return font;
}

/// Opens the file in a bare QPlainTextEdit (the editor's font, no wrap), painted.
double PlainMilliseconds(const QString& path) {
    QPlainTextEdit edit;
    edit.setFont(EditorFont());
    edit.setLineWrapMode(QPlainTextEdit::NoWrap);
    ShowExposed(edit);
    QElapsedTimer timer;
    timer.start();
    const std::string text = lexiquant::ReadTextFile(QFile::encodeName(path).toStdString());
    edit.setPlainText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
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
    const int row = memo.caretPosition().row;
    for (int i = 0; i < count; ++i) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
        QElapsedTimer timer;
        timer.start();
        QCoreApplication::sendEvent(&memo, &press);
        QCoreApplication::sendEvent(&memo, &release);
        memo.viewport()->repaint();
        times.push_back(Milliseconds(timer));
    }
    if (!memo.row(row).text.contains(QStringLiteral("xxxx")) &&
        !memo.row(row + 1).text.contains(QStringLiteral("xxxx")))
        std::printf("the keys did not arrive\n");
    return times;
}

/// Processor time (user and system) of this process so far.
double ProcessorMilliseconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

struct Timed {
    double wall = 0, processor = 0;
};

/// A key pressed, its work done and the view painted.
Timed TimedPress(TAdvMemo& memo, Qt::Key key, Qt::KeyboardModifiers modifiers,
                 const QString& text = {}) {
    QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
    const double processor = ProcessorMilliseconds();
    QElapsedTimer timer;
    timer.start();
    QCoreApplication::sendEvent(&memo, &event);
    memo.viewport()->repaint();
    return {Milliseconds(timer), ProcessorMilliseconds() - processor};
}

/// "WHAT: median MS ms, MS ms of processor time".
void PrintTimed(const char* what, const std::vector<Timed>& runs) {
    std::vector<double> wall, processor;
    for (const Timed& run : runs) {
        wall.push_back(run.wall);
        processor.push_back(run.processor);
    }
    std::printf("%s: median %.1f ms, %.1f ms of processor time\n", what, Median(wall),
                Median(processor));
}

void PutCaretInRow(TAdvMemo& memo, int row, int column) {
    memo.setSelection({row, column}, {row, column});
}

void ReportKeystrokes(const char* what, const std::vector<double>& times) {
    std::printf("%-52s median %6.2f ms, max %6.2f ms (%zu keys)\n", what, Median(times),
                *std::max_element(times.begin(), times.end()), times.size());
}

/// Runs this program with `mode` on `path` and returns the line it prints.
QString RunMode(const QString& mode, const QString& path) {
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {mode, path});
    child.waitForFinished(-1);
    return QString::fromUtf8(child.readAllStandardOutput()).trimmed();
}

double MillisecondsIn(const QString& line) {
    const QStringList parts = line.split(QStringLiteral(", "));
    return parts.size() > 1 ? parts[1].section(u' ', 0, 0).toDouble() : 0;
}

int OpenMode(const char* mode, const QString& path) {
    const double ms =
        std::string_view(mode) == "--plain" ? PlainMilliseconds(path) : OpenFileMilliseconds(path);
    std::printf("%s: %lld bytes, %.0f ms, peak RSS %.0f MiB\n", mode + 2,
                static_cast<long long>(QFile(path).size()), ms, PeakMebibytes());
    return 0;
}

int KeysMode(const QString& path) {
    TAdvMemo memo;
    ShowExposed(memo);
    memo.loadFromFile(path);
    memo.setFocus();
    PutCaretInRow(memo, memo.rowCount() / 2, 0);
    ReportKeystrokes("keystroke in the middle of the file", Keystrokes(memo, 200));
    PutCaretInRow(memo, 0, 0);
    ReportKeystrokes("keystroke at the start of the file", Keystrokes(memo, 200));
    // Scrolling: pages down from the start, then to the end and back, each painted.
    std::vector<double> pages;
    auto press = [&memo](Qt::Key key, Qt::KeyboardModifiers modifiers) {
        QKeyEvent event(QEvent::KeyPress, key, modifiers);
        QElapsedTimer timer;
        timer.start();
        QCoreApplication::sendEvent(&memo, &event);
        memo.viewport()->repaint();
        return Milliseconds(timer);
    };
    for (int i = 0; i < 200; ++i)
        pages.push_back(press(Qt::Key_PageDown, Qt::NoModifier));
    ReportKeystrokes("Page Down from the start", pages);
    const double toEnd = press(Qt::Key_End, Qt::ControlModifier);
    const double toStart = press(Qt::Key_Home, Qt::ControlModifier);
    std::printf("%-52s %6.2f ms, back to the start %6.2f ms (row %d of %d)\n",
                "Ctrl+End to the last row", toEnd, toStart, memo.caretPosition().row + 1,
                memo.rowCount());
    // The whole text replaced by one key, and back.
    press(Qt::Key_A, Qt::ControlModifier);
    QKeyEvent key(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    QElapsedTimer timer;
    timer.start();
    QCoreApplication::sendEvent(&memo, &key);
    memo.viewport()->repaint();
    const double replaced = Milliseconds(timer);
    const double undone = press(Qt::Key_Backspace, Qt::AltModifier);
    std::printf("%-52s %6.0f ms, undone in %.0f ms (%d rows again), peak RSS %.0f MiB\n",
                "Select All, then a key", replaced, undone, memo.rowCount(), PeakMebibytes());
    // The same again in rounds, each step timed with its processor time: Select All, the key,
    // its Undo, its Redo and Undo again.
    std::vector<Timed> selectAll, keyed, undo, redo;
    const std::string loaded = std::to_string(memo.rowCount());
    for (int round = 0; round < 5; ++round) {
        selectAll.push_back(TimedPress(memo, Qt::Key_A, Qt::ControlModifier));
        keyed.push_back(TimedPress(memo, Qt::Key_X, Qt::NoModifier, QStringLiteral("x")));
        undo.push_back(TimedPress(memo, Qt::Key_Backspace, Qt::AltModifier));
        redo.push_back(TimedPress(memo, Qt::Key_Backspace, Qt::AltModifier | Qt::ShiftModifier));
        undo.push_back(TimedPress(memo, Qt::Key_Backspace, Qt::AltModifier));
    }
    PrintTimed("Select All", selectAll);
    PrintTimed("then a key in place of the whole text", keyed);
    PrintTimed("its Undo", undo);
    PrintTimed("its Redo", redo);
    std::printf("%-52s %d rows, peak RSS %.0f MiB\n", "after the rounds", memo.rowCount(),
                PeakMebibytes());
    return std::to_string(memo.rowCount()) == loaded ? 0 : 1;
}

/// The text that Copy of the whole text must give: the lines, their rows joined, each but the
/// last followed by CR LF.
std::string ExpectedCopy(const TAdvMemo& memo) {
    const std::string counted = memo.textForCounting();
    const std::vector<bool> continuations = memo.rowContinuations();
    std::string expected;
    expected.reserve(counted.size());
    std::size_t start = 0;
    for (std::size_t row = 0; row < continuations.size(); ++row) {
        const std::size_t end = counted.find("\r\n", start);
        if (row > 0 && !continuations[row])
            expected += "\r\n";
        expected.append(counted, start, end - start);
        start = end + 2;
    }
    return expected;
}

int CopyMode(const QString& path) {
    TAdvMemo memo;
    ShowExposed(memo);
    memo.loadFromFile(path);
    memo.setFocus();
    auto press = [&memo](Qt::Key key, Qt::KeyboardModifiers modifiers) {
        QKeyEvent event(QEvent::KeyPress, key, modifiers);
        QElapsedTimer timer;
        timer.start();
        QCoreApplication::sendEvent(&memo, &event);
        memo.viewport()->repaint();
        QCoreApplication::processEvents();
        return Milliseconds(timer);
    };
    const double selectAll = press(Qt::Key_A, Qt::ControlModifier);
    const double copy = press(Qt::Key_C, Qt::ControlModifier);
    press(Qt::Key_Home, Qt::ControlModifier);
    const double extend = press(Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier);
    std::printf("%-52s %6.1f ms, then Ctrl+C %.1f ms; Shift+Ctrl+End %.1f ms\n",
                "Select All of the whole text", selectAll, copy, extend);
    // What a program that pastes it makes the editor do.
    QElapsedTimer timer;
    timer.start();
    const QByteArray pasted = QGuiApplication::clipboard()->mimeData()->data("text/plain");
    const double made = Milliseconds(timer);
    const std::string expected = ExpectedCopy(memo);
    const bool same = pasted.size() == static_cast<qsizetype>(expected.size()) &&
                      std::memcmp(pasted.data(), expected.data(), expected.size()) == 0;
    std::printf("%-52s %6.0f ms, %lld bytes, %s, peak RSS %.0f MiB\n",
                "the copied text made for a paste", made, static_cast<long long>(pasted.size()),
                same ? "the rows byte for byte" : "NOT THE ROWS", PeakMebibytes());
    // Cut the whole text, and Undo.
    press(Qt::Key_A, Qt::ControlModifier);
    const double cut = press(Qt::Key_X, Qt::ControlModifier);
    const double undone = press(Qt::Key_Backspace, Qt::AltModifier);
    std::printf("%-52s %6.0f ms, undone in %.0f ms (%d rows again), peak RSS %.0f MiB\n",
                "Select All, then Ctrl+X", cut, undone, memo.rowCount(), PeakMebibytes());
    // The whole text copied and pasted at its end: the copy's chunks go in as they are.
    press(Qt::Key_A, Qt::ControlModifier);
    press(Qt::Key_C, Qt::ControlModifier);
    press(Qt::Key_End, Qt::ControlModifier);
    const double pasteTook = press(Qt::Key_V, Qt::ControlModifier);
    const int twice = memo.rowCount();
    const double pasteUndone = press(Qt::Key_Backspace, Qt::AltModifier);
    const double pasteRedone = press(Qt::Key_Backspace, Qt::AltModifier | Qt::ShiftModifier);
    std::printf("%-52s %6.0f ms, undone in %.0f ms, redone in %.0f ms (%d rows), peak RSS %.0f "
                "MiB\n",
                "the whole text pasted at its end", pasteTook, pasteUndone, pasteRedone, twice,
                PeakMebibytes());
    return same && memo.rowCount() == twice ? 0 : 1;
}

int RangesMode(const QString& path) {
    TAdvMemo memo;
    ShowExposed(memo);
    memo.loadFromFile(path);
    memo.setFocus();
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(&memo)->textInterface();
    QElapsedTimer timer;
    timer.start();
    const int length = text->characterCount();
    const double first = Milliseconds(timer);
    timer.restart();
    text->characterCount();
    const double again = Milliseconds(timer);
    std::printf("%-52s %8.1f ms, again %.4f ms (%d units)\n", "the length, first asked", first,
                again, length);
    // The row, the word and 100 units at offsets spread through the text, 1000 of each.
    std::vector<double> rows, words, ranges;
    for (int i = 0; i < 1000; ++i) {
        const int offset =
            static_cast<int>((static_cast<long long>(length) * (i * 7919 % 1000)) / 1000);
        int start = 0, end = 0;
        timer.restart();
        text->textAtOffset(offset, QAccessible::LineBoundary, &start, &end);
        rows.push_back(Milliseconds(timer));
        timer.restart();
        text->textAtOffset(offset, QAccessible::WordBoundary, &start, &end);
        words.push_back(Milliseconds(timer));
        timer.restart();
        text->text(offset, offset + 100);
        ranges.push_back(Milliseconds(timer));
    }
    auto report = [](const char* what, const std::vector<double>& times) {
        std::printf("%-52s median %7.1f us, max %7.1f us (%zu requests)\n", what,
                    Median(times) * 1000, *std::max_element(times.begin(), times.end()) * 1000,
                    times.size());
    };
    report("the row at an offset anywhere", rows);
    report("the word at an offset anywhere", words);
    report("100 units at an offset anywhere", ranges);
    // A key near the start forgets a block; the line at the caret deep in the text after it.
    memo.setSelection({0, 0}, {0, 0});
    std::vector<double> after;
    for (int i = 0; i < 200; ++i) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
        QCoreApplication::sendEvent(&memo, &press);
        int start = 0, end = 0;
        timer.restart();
        text->textAtOffset(length - 10, QAccessible::LineBoundary, &start, &end);
        text->characterCount();
        after.push_back(Milliseconds(timer));
    }
    report("the last row and the length after a key at the start", after);
    std::printf("%-52s %6.0f MiB\n", "peak RSS", PeakMebibytes());
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc == 4 && std::string_view(argv[1]) == "--accessible") {
        ListenAsAScreenReader();
        --argc;
        ++argv;
    }
    if (argc == 3 && std::string_view(argv[1]) == "--ranges")
        return RangesMode(QString::fromLocal8Bit(argv[2]));
    if (argc == 3 &&
        (std::string_view(argv[1]) == "--open" || std::string_view(argv[1]) == "--plain"))
        return OpenMode(argv[1], QString::fromLocal8Bit(argv[2]));
    if (argc == 3 && std::string_view(argv[1]) == "--keys")
        return KeysMode(QString::fromLocal8Bit(argv[2]));
    if (argc == 3 && std::string_view(argv[1]) == "--copy")
        return CopyMode(QString::fromLocal8Bit(argv[2]));
    QTemporaryDir dir;

    // Opening 40 MB, each in a process of its own.
    {
        const std::string text = lexiquant::bench::MakeEnglishText(40u << 20);
        const QString path = QString::fromStdString(WriteText(dir, "40mb.txt", text));
        std::vector<double> plain, open;
        QString plainLine, openLine;
        for (int round = 0; round < kRounds; ++round) {
            plainLine = RunMode(QStringLiteral("--plain"), path);
            openLine = RunMode(QStringLiteral("--open"), path);
            plain.push_back(MillisecondsIn(plainLine));
            open.push_back(MillisecondsIn(openLine));
        }
        const double p = Median(plain), o = Median(open);
        std::printf("%s\n%s\n", qPrintable(plainLine), qPrintable(openLine));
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
        memo.viewport()->repaint();
        ReportKeystrokes("keystroke in the middle of 5 MB (short lines)", Keystrokes(memo, 200));

        // The same text as one paragraph per 2000 words: every key re-wraps a long line.
        std::string paragraphs = text;
        std::size_t lines = 0;
        for (char& c : paragraphs)
            if (c == '\n' && ++lines % 300 != 0)
                c = ' ';
        memo.loadFromFile(QString::fromStdString(WriteText(dir, "5mb-long.txt", paragraphs)));
        PutCaretInRow(memo, memo.rowCount() / 2, 10);
        memo.viewport()->repaint();
        ReportKeystrokes("keystroke in 5 MB of 20 KB lines", Keystrokes(memo, 200));

        // The whole 5 MB as one line of 65 000 rows.
        std::string oneLine = text;
        std::replace(oneLine.begin(), oneLine.end(), '\n', ' ');
        memo.loadFromFile(QString::fromStdString(WriteText(dir, "5mb-one-line.txt", oneLine)));
        PutCaretInRow(memo, memo.rowCount() / 2, 10);
        memo.viewport()->repaint();
        ReportKeystrokes("keystroke in 5 MB that is one line", Keystrokes(memo, 200));

        // The worst case: 10 MB in one line without a blank; a key near its start moves every
        // row after it.
        memo.loadFromFile(QString::fromStdString(
            WriteText(dir, "10mb-no-blank.txt", std::string(10u << 20, 'w'))));
        PutCaretInRow(memo, 1, 10);
        memo.viewport()->repaint();
        ReportKeystrokes("keystroke near the start of a 10 MB line, no blank",
                         Keystrokes(memo, 200));
    }
    return 0;
}
