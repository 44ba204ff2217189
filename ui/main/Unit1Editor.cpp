// The main window's editor commands: Open File, Paste, the Edit menu, View > Word Wrap, and the
// files given on the command line. The editor itself (AdvMemo1) takes dropped files and its own
// keys.
#include <QFile>
#include <QFileInfo>
#include <QInputDialog>
#include <QLayout>

#include "analysis/documents/document_loading.h"
#include "analysis/documents/web_page.h"
#include "platform/errors.h"
#include "platform/operation_progress.h"
#include "ui/common/LongOperation.h"
#include "ui/common/PaintNow.h"
#include "ui/editor/AdvMemo.h"
#include "ui/main/Unit1.h"

void TForm1::setupEditorPane(QWidget* tab) {
    AdvMemo1 = new TAdvMemo(tab);
    AdvMemo1->setObjectName(QStringLiteral("AdvMemo1"));
    tab->layout()->addWidget(AdvMemo1);
    // Files are read on a worker thread: a long load shows its progress and Escape cancels it,
    // leaving the editor's text as it was.
    AdvMemo1->setFileLoader([this](const QString& path, lexiquant::TextStore& into) {
        const std::string file = QFile::encodeName(path).toStdString();
        const std::string shown =
            lexiquant::IsWebAddress(file) ? file : QFileInfo(path).absoluteFilePath().toStdString();
        return longOperation->run([&](lexiquant::OperationProgress& progress) {
            lexiquant::LoadIntoStore(file, shown, into, progress);
        });
    });
    chooseAddress = [this](const QString& proposed) {
        bool chosen = false;
        const QString address = QInputDialog::getText(this, tr("Open Address"),
                                                      tr("Web address (http:// or https://):"),
                                                      QLineEdit::Normal, proposed, &chosen);
        return chosen ? address : QString();
    };
}

// Open File: the chosen file replaces the editor's text; the tab in front stays in front.
void TForm1::ToolButton1Click() {
    const QString path = AdvMemo1->chooseFileToOpen(this);
    if (path.isEmpty())
        return;
    // The dialog has gone: the window is drawn where it stood before the load holds the loop.
    PaintNow(this);
    AdvMemo1->loadFromFile(path);
}

// File › Open Address: a web page replaces the editor's text, as Open File's file does.
void TForm1::OpenAddress1Click() {
    const QString address = chooseAddress(lastAddress_).trimmed();
    if (address.isEmpty())
        return;
    if (!lexiquant::IsWebAddress(address.toStdString()))
        throw lexiquant::Error(
            tr("\"%1\" is no web address: it must start with http:// or https://")
                .arg(address)
                .toStdString());
    lastAddress_ = address;
    PaintNow(this);
    AdvMemo1->loadFromFile(address);
}

void TForm1::openFiles(const QStringList& paths) {
    PaintNow(this);
    AdvMemo1->loadFiles(paths);
}

void TForm1::ToolButton2Click() {
    AdvMemo1->pasteFromClipboard();
}
void TForm1::Paste1Click() {
    AdvMemo1->pasteFromClipboard();
}
void TForm1::Cut1Click() {
    AdvMemo1->cutToClipboard();
}
void TForm1::Copy1Click() {
    AdvMemo1->copyToClipboard();
}
void TForm1::Delete1Click() {
    AdvMemo1->clearAll();
}
void TForm1::SelectAll1Click() {
    AdvMemo1->selectAllText();
}
void TForm1::DeleteLine1Click() {
    AdvMemo1->deleteRowAtSelectionStart();
}

// Word wrap is always on: the command changes nothing.
void TForm1::WordWrap1Click() {}
