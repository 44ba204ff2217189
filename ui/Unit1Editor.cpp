// The main window's editor commands: Open File, Paste, the Edit menu, dropping files.
#include <QVBoxLayout>

#include "ui/AdvMemo.h"
#include "ui/Unit1.h"

void TForm1::setupEditorPane(QWidget* tab) {
    AdvMemo1 = new TAdvMemo(tab);
    tab->layout()->addWidget(AdvMemo1);
}

void TForm1::ToolButton1Click() {}
void TForm1::ToolButton2Click() {}
void TForm1::Paste1Click() {}
void TForm1::Cut1Click() {}
void TForm1::Copy1Click() {}
void TForm1::Delete1Click() {}
void TForm1::SelectAll1Click() {}
void TForm1::DeleteLine1Click() {}
void TForm1::WordWrap1Click() {}
