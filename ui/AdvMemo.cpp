#include "ui/AdvMemo.h"

// Placeholder until the editor control is built: a plain text box.

TAdvMemo::TAdvMemo(QWidget* parent) : QPlainTextEdit(parent) {}

std::string TAdvMemo::textForCounting() const { return {}; }
void TAdvMemo::loadFromFile(const QString&) {}
int TAdvMemo::rowCount() const { return 1; }
void TAdvMemo::cutToClipboard() {}
void TAdvMemo::copyToClipboard() {}
void TAdvMemo::pasteFromClipboard() {}
void TAdvMemo::clearAll() {}
void TAdvMemo::selectAllText() {}
void TAdvMemo::deleteRowAtSelectionStart() {}
