// The main window's results commands: Count Words, sorting by a heading, Add to filter list,
// Save results and Print.
#include <QMenu>
#include <QTableView>
#include <QVBoxLayout>

#include "ui/Unit1.h"

void TForm1::setupResultsPane(QWidget* tab) {
    ListView1 = new QTableView(tab);
    tab->layout()->addWidget(ListView1);
    PopupMenu1 = new QMenu(this);
}

void TForm1::ToolButton9Click() {}
void TForm1::ListView1ColumnClick(int) {}
void TForm1::Addtofilterlist1Click() {}
void TForm1::ToolButton6Click() {}
void TForm1::ToolButton8Click() {}
