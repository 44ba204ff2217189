// Opening files as a long command: a load held up on its way shows the progress bar and gives
// the file's text; Escape cancels it and leaves the editor's text, caret and undo history as
// they were, and a cancelled load of several dropped files loads none of the rest.
#include <QFile>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <thread>

#include "platform/operation_progress.h"
#include "tests/ui/held_work.h"
#include "ui/Startup.h"
#include "ui/common/LongOperation.h"
#include "ui/editor/AdvMemo.h"
#include "ui/main/StatusProgressBar.h"
#include "ui/main/Unit1.h"

using namespace std::chrono_literals;

// Each test writes a file, has the editor's file chooser give its path or passes it to openFiles,
// holds the load on its worker and sets up a step to run meanwhile. The call that starts the load
// returns when the load has ended, so the step has to be set up beforehand and runs while that
// call is still waiting.
class TestLoadProgress : public QObject {
    Q_OBJECT
    StartedWindows windows;
    // Belongs to windows; valid from init to cleanup.
    TForm1* form = nullptr;
    // Shared by all the tests here and removed with the object; a file written again under the
    // same name replaces the former one.
    QTemporaryDir dir;
    HeldWork held;

    // Gives the full path. A failed write ends the whole run, since a load of a missing or cut
    // file would prove nothing.
    QString write(const QString& name, const QByteArray& bytes) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(file.fileName()));
        return file.fileName();
    }
    /// From now on each load waits on its worker thread until released or cancelled.
    void holdLoads() { held.hold(*form->longOperation); }
    // Call this before starting the load, which does not return while it is held.
    void onceTheBarShows(std::function<void()> step) {
        HeldWork::OnceTheBarShows(form->ProgressBar1, std::move(step));
    }

private slots:
    // Escape is sent to the focus widget, so the window must be active first. A delay of 0 brings
    // the bar up at once instead of after the usual wait.
    void init() {
        windows = StartWindows();
        form = windows.form1.get();
        QVERIFY(QTest::qWaitForWindowActive(form));
        form->longOperation->setProgressDelay(0ms);
    }
    void cleanup() { windows = {}; }

    void heldLoadGivesTheFilesText() {
        const QString path = write("held.txt", "first line\r\nsecond line\n");
        form->AdvMemo1->setFileChooser([path](QWidget*) { return path; });
        holdLoads();
        // Shows after the load that the step did run, as its own checks could not.
        bool barShown = false;
        onceTheBarShows([&] {
            barShown = true;
            held.release();
        });
        form->ToolButton1Click();
        QVERIFY(barShown);
        // The file mixes line ends; the editor gives both rows back with \r\n.
        QCOMPARE(form->AdvMemo1->textForCounting(), "first line\r\nsecond line\r\n");
        QVERIFY(!form->ProgressBar1->isVisible());
    }

    void escapeLeavesTheTextAsItWas() {
        form->AdvMemo1->pasteText("kept text");
        // Anchor and caret are set apart, at columns 1 and 4, so that losing either one shows.
        form->AdvMemo1->setSelection({0, 1}, {0, 4});
        const QString path = write("cancelled.txt", "never shown");
        form->AdvMemo1->setFileChooser([path](QWidget*) { return path; });
        holdLoads();
        onceTheBarShows([] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); });
        form->ToolButton1Click();
        QCOMPARE(form->AdvMemo1->textForCounting(), "kept text\r\n");
        QCOMPARE(form->AdvMemo1->anchorPosition(), (lexiquant::RowPosition{0, 1}));
        QCOMPARE(form->AdvMemo1->caretPosition(), (lexiquant::RowPosition{0, 4}));
        QVERIFY(form->AdvMemo1->canUndo());
        // The override cursor belongs to the whole application, so one left behind would outlast
        // the load.
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    // Held at each of the load's steps on the worker, the window is drawn and Escape cancels
    // the load with the editor as it was.
    void everyStepPaintsAndTakesEscape_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("step");
        QTest::newRow("telling a document from plain text") << "steps.txt"
                                                            << "document";
        QTest::newRow("first pass over the file") << "steps.txt"
                                                  << "scan";
        QTest::newRow("decoding into rows") << "steps.txt"
                                            << "rows";
        QTest::newRow("reading a web page") << "steps.html"
                                            << "document";
        QTest::newRow("the web page's rows") << "steps.html"
                                             << "rows";
    }
    void everyStepPaintsAndTakesEscape() {
        QFETCH(QString, name);
        QFETCH(QString, step);
        form->AdvMemo1->pasteText("kept text");
        // 19 bytes repeated 100,000 times, 1,900,000 in all. The same bytes serve both names, so
        // the name's ending is what sets the text rows apart from the web page's.
        const QString path = write(name, QByteArray("<p>never shown</p> ").repeated(100000));
        form->AdvMemo1->setFileChooser([path](QWidget*) { return path; });
        held.holdAtStep(*form->longOperation, step.toStdString());
        PaintCount painted(form->AdvMemo1->viewport());
        HeldWork::OnceTrue(
            form, [&] { return held.heldAtStep(); },
            [&] {
                // Paints from before the hold must not count, so the count starts again here.
                // Escape is pressed only once a new paint has come, which needs the window's
                // thread to be free while the worker is held.
                painted.count = 0;
                form->AdvMemo1->viewport()->update();
                HeldWork::OnceTrue(
                    form, [&] { return painted.count > 0; },
                    [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); });
            });
        form->ToolButton1Click();
        // Makes sure that the load got as far as the named step and was not cancelled earlier.
        QVERIFY(held.heldAtStep());
        QVERIFY(painted.count > 0);
        QCOMPARE(form->AdvMemo1->textForCounting(), "kept text\r\n");
        QVERIFY(form->AdvMemo1->canUndo());
        QVERIFY(!form->ProgressBar1->isVisible());
    }

    void cancelledFileStopsTheRest() {
        form->AdvMemo1->pasteText("kept");
        const QStringList paths{write("one.txt", "one"), write("two.txt", "two")};
        holdLoads();
        onceTheBarShows([] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); });
        form->openFiles(paths);
        // Neither "one" nor "two" may appear: the cancelled first file leaves the text, and the
        // second is not loaded after it.
        QCOMPARE(form->AdvMemo1->textForCounting(), "kept\r\n");
    }
};

QTEST_MAIN(TestLoadProgress)
#include "test_load_progress.moc"
