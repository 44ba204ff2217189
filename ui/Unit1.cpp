/*
 * Builds the main window as two tabs, whose contents setupEditorPane and setupResultsPane add.
 */
#include "ui/Unit1.h"

#include <QTabWidget>
#include <QVBoxLayout>

// Placeholder until the main window is built.

TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
    setWindowTitle("Lexiquant");
    PageControl1 = new QTabWidget(this);
    // Made without a parent: addTab hands each page to the tab widget, which then owns it.
    auto* words = new QWidget;
    words->setLayout(new QVBoxLayout);
    auto* results = new QWidget;
    results->setLayout(new QVBoxLayout);
    PageControl1->addTab(words, "Words");
    PageControl1->addTab(results, "Results");
    // Both calls add to the tab's layout(), so the layouts must be set before this point.
    setupEditorPane(words);
    setupResultsPane(results);
    setCentralWidget(PageControl1);
}

TForm1::~TForm1() = default;

void TForm1::setSecondaryWindows(TAboutBox* aboutBox, TfrmFilter* filterWindow) {
    AboutBox = aboutBox;
    frmFilter = filterWindow;
}

void TForm1::Exit1Click() { close(); }
void TForm1::ToolButton5Click() { close(); }
void TForm1::ToolButton3Click() {}
void TForm1::About1Click() {}
void TForm1::ToolButton11Click() {}
void TForm1::Label2Click() {}
void TForm1::FormActivate() {}
