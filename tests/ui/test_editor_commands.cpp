// The main window's editor commands: Open File (the tab in front stays), the Edit menu and
// the tool button Paste, acting on AdvMemo1 whichever tab is in front.
#include <QClipboard>
#include <QFile>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include "platform/errors.h"
#include "ui/editor/AdvMemo.h"
#include "ui/main/Unit1.h"

class TestEditorCommands : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void openFileLeavesTheResultsTabInFront();
    void openFileCancelledChangesNothing();
    void openFileErrorKeepsTheText();
    void editCommandsActOnTheEditorBehindTheResultsTab();

private:
    std::unique_ptr<TForm1> form_;
    QTemporaryDir dir_;
    QString chosen_;
};

void TestEditorCommands::init() {
    form_ = std::make_unique<TForm1>();
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    chosen_.clear();
    form_->AdvMemo1->setFileChooser([this](QWidget*) { return chosen_; });
}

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
    form_->AdvMemo1->pasteText("kept");
    chosen_.clear();
    form_->ToolButton1Click();
    QCOMPARE(form_->AdvMemo1->textForCounting(), "kept\r\n");
    QVERIFY(form_->AdvMemo1->canUndo());
}

void TestEditorCommands::openFileErrorKeepsTheText() {
    form_->AdvMemo1->pasteText("kept");
    chosen_ = dir_.filePath("typed-name.txt"); // a typed name that does not exist
    QVERIFY_THROWS_EXCEPTION(lexiquant::Error, form_->ToolButton1Click());
    QCOMPARE(form_->AdvMemo1->textForCounting(), "kept\r\n");
}

void TestEditorCommands::editCommandsActOnTheEditorBehindTheResultsTab() {
    form_->PageControl1->setCurrentIndex(1);
    QGuiApplication::clipboard()->setText("one\ntwo");
    form_->ToolButton2Click();
    QCOMPARE(form_->AdvMemo1->textForCounting(), "one\r\ntwo\r\n");
    form_->Paste1Click();
    QCOMPARE(form_->AdvMemo1->textForCounting(), "one\r\ntwoone\r\ntwo\r\n");
    form_->SelectAll1Click();
    form_->Copy1Click();
    QCOMPARE(QGuiApplication::clipboard()->text(), "one\r\ntwoone\r\ntwo");
    form_->DeleteLine1Click(); // the row of the selection start
    QCOMPARE(form_->AdvMemo1->textForCounting(), "twoone\r\ntwo\r\n");
    form_->SelectAll1Click();
    form_->Cut1Click();
    QCOMPARE(form_->AdvMemo1->textForCounting(), "\r\n");
    form_->WordWrap1Click();
    QCOMPARE(form_->AdvMemo1->textForCounting(), "\r\n");
    form_->Delete1Click();
    QCOMPARE(form_->AdvMemo1->rowCount(), 0);
    QVERIFY(!form_->AdvMemo1->canUndo());
    QCOMPARE(form_->PageControl1->currentIndex(), 1);
}

QTEST_MAIN(TestEditorCommands)
#include "test_editor_commands.moc"
