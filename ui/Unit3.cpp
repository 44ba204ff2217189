#include "ui/Unit3.h"

// Placeholder until the filter window is built.

TfrmFilter::TfrmFilter(QWidget* mainWindow) : QDialog(mainWindow) { setWindowTitle("Filter"); }

lexiquant::FilterList TfrmFilter::filterList() const { return {}; }

void TfrmFilter::appendWord(const QString&) {}

void TfrmFilter::showModal() { exec(); }
