#include "ui/Unit2.h"

// Placeholder until the About window is built.
TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent) { setWindowTitle("About"); }

void TAboutBox::showModal() { exec(); }
