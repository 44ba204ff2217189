// The main window's editor commands: Open File (the tab in front stays), the Edit menu and
// the tool button Paste, acting on AdvMemo1 whichever tab is in front.
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTimer>

#include "platform/errors.h"
#include "ui/editor/AdvMemo.h"
#include "ui/main/Unit1.h"

// Drives a real TForm1 through its menu and tool button handlers and checks the text of AdvMemo1
// and the tab in front. Four of the five tests share the window that init() builds and shows
// before each test; its stub file chooser hands ToolButton1Click() the path in chosen_, where an
// empty one stands for Cancel. The dialog test makes its own window without the stub, answers the
// real dialog from a timer and checks the order of painting and loading through a log.
// textForCounting() is compared with CR LF after each row, so "kept" comes back as "kept\r\n".
class TestEditorCommands : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void openFileLeavesTheResultsTabInFront();
    void openFileCancelledChangesNothing();
    void openFileErrorKeepsTheText();
    void openDialogIsGoneAndPaintedOverBeforeTheLoad();
    void editCommandsActOnTheEditorBehindTheResultsTab();

private:
    // Rebuilt for each test, so text, undo steps and the tab in front do not carry over.
    std::unique_ptr<TForm1> form_;
    // Shared by all tests of this class, so nothing may create typed-name.txt here: the error test
    // needs it to be missing.
    QTemporaryDir dir_;
    QString chosen_;
};

void TestEditorCommands::init() {
    form_ = std::make_unique<TForm1>();
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    chosen_.clear();
    // The lambda reads chosen_ when it is called, so a test can set the answer after init() has
    // run.
    form_->AdvMemo1->setFileChooser([this](QWidget*) { return chosen_; });
}

// Runs after a failed test too, so its window is gone before the next init().
void TestEditorCommands::cleanup() {
    form_.reset();
}

void TestEditorCommands::openFileLeavesTheResultsTabInFront() {
    QFile file(dir_.filePath("words.txt"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("alpha beta\r\ngamma\r\n");
    file.close();
    form_->PageControl1->setCurrentIndex(1);
    chosen_ = file.fileName();
    form_->ToolButton1Click();
    QCOMPARE(form_->PageControl1->currentIndex(), 1);
    QCOMPARE(form_->AdvMemo1->textForCounting(), "alpha beta\r\ngamma\r\n");
}

void TestEditorCommands::openFileCancelledChangesNothing() {
    // The pasted text also gives an undo step, so an Open that reloaded or cleared the box despite
    // Cancel would show in the text or in canUndo().
    form_->AdvMemo1->pasteText("kept");
    chosen_.clear();
    form_->ToolButton1Click();
    QCOMPARE(form_->AdvMemo1->textForCounting(), "kept\r\n");
    QVERIFY(form_->AdvMemo1->canUndo());
}

void TestEditorCommands::openFileErrorKeepsTheText() {
    form_->AdvMemo1->pasteText("kept");
    chosen_ = dir_.filePath("typed-name.txt"); // a typed name that does not exist
    // The error leaves the handler as an exception; the check after it shows that the old text was
    // not cleared first.
    QVERIFY_THROWS_EXCEPTION(lexiquant::Error, form_->ToolButton1Click());
    QCOMPARE(form_->AdvMemo1->textForCounting(), "kept\r\n");
}

namespace {

/// Notes each paint of a widget after `armed` was set, and whether a file dialog was still
/// shown then.
class PaintLog : public QObject {
public:
    // Not owned; it has to be set before `armed`, because the filter uses it without a check.
    QStringList* log = nullptr;
    bool armed = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (armed && event->type() == QEvent::Paint) {
            bool dialogShown = false;
            for (QWidget* window : QApplication::topLevelWidgets())
                dialogShown =
                    dialogShown || (qobject_cast<QFileDialog*>(window) && window->isVisible());
            log->append(dialogShown ? "paint under the dialog" : "paint");
        }
        // The base class returns false, so the paint event still reaches the viewport.
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

// A long load holds the loop: the Open dialog must be gone, and the window painted where it
// stood, before the load starts.
void TestEditorCommands::openDialogIsGoneAndPaintedOverBeforeTheLoad() {
    QFile file(dir_.filePath("chosen.txt"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("chosen words");
    file.close();
    TForm1 window; // with the real Open dialog
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QStringList log;
    PaintLog paints;
    paints.log = &log;
    window.AdvMemo1->viewport()->installEventFilter(&paints);
    connect(window.AdvMemo1, &TAdvMemo::textChanged, this, [&log] { log.append("load"); });
    bool answered = false;
    // Queued before the click, because ToolButton1Click() waits inside the modal dialog and only
    // the dialog's event loop can run this answer.
    QTimer::singleShot(0, this, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        dialog->selectFile(file.fileName());
        // Armed just before the dialog is accepted, so paints from its opening stay out of the
        // log.
        paints.armed = answered = true;
        // accept() is protected in QFileDialog but public in QDialog; the call is virtual, so the
        // file dialog's own version still runs.
        static_cast<QDialog*>(dialog)->accept();
    });
    window.ToolButton1Click();
    QVERIFY(answered);
    QCOMPARE(window.AdvMemo1->textForCounting(), "chosen words\r\n");
    // The first entry decides: "load" would mean that loading began before any repaint, "paint
    // under the dialog" that the dialog was still visible.
    QVERIFY2(log.size() >= 2 && log.first() == "paint" && log.contains("load"),
             qPrintable(log.join(", ")));
}

void TestEditorCommands::editCommandsActOnTheEditorBehindTheResultsTab() {
    form_->PageControl1->setCurrentIndex(1);
    QGuiApplication::clipboard()->setText("one\ntwo");
    form_->ToolButton2Click();
    QCOMPARE(form_->AdvMemo1->textForCounting(), "one\r\ntwo\r\n");
    // The caret stands after "two", so the second paste joins that row: "two" and "one" become
    // "twoone", three rows in all.
    form_->Paste1Click();
    QCOMPARE(form_->AdvMemo1->textForCounting(), "one\r\ntwoone\r\ntwo\r\n");
    form_->SelectAll1Click();
    form_->Copy1Click();
    // The copied text has breaks between the rows but none after the last, unlike
    // textForCounting().
    QCOMPARE(QGuiApplication::clipboard()->text(), "one\r\ntwoone\r\ntwo");
    form_->DeleteLine1Click(); // the row of the selection start
    // Everything was still selected, so the selection started in the first row and "one" is the
    // row that goes.
    QCOMPARE(form_->AdvMemo1->textForCounting(), "twoone\r\ntwo\r\n");
    form_->SelectAll1Click();
    form_->Cut1Click();
    QCOMPARE(form_->AdvMemo1->textForCounting(), "\r\n");
    form_->WordWrap1Click();
    QCOMPARE(form_->AdvMemo1->textForCounting(), "\r\n");
    // Cutting everything left one empty row, counted as "\r\n"; Delete goes further, to no rows
    // and no undo steps.
    form_->Delete1Click();
    QCOMPARE(form_->AdvMemo1->rowCount(), 0);
    QVERIFY(!form_->AdvMemo1->canUndo());
    QCOMPARE(form_->PageControl1->currentIndex(), 1);
}

QTEST_MAIN(TestEditorCommands)
#include "test_editor_commands.moc"
