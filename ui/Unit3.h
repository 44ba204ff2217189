// The word filter window: the list of words that Count Words leaves out of the results.
#pragma once

#include <QDialog>
#include <QString>

#include "analysis/result_row.h"

class TfrmFilter : public QDialog {
    Q_OBJECT
public:
    explicit TfrmFilter(QWidget* mainWindow = nullptr);

    /// Shows the window modally (centred over the main window the first time, where it was
    /// left afterwards) and returns when it is closed; it is then only hidden.
    void showModal();

    /// The lines of the text box as it displays them; empty while the box was never made.
    lexiquant::FilterList filterList() const;
    /// Adds a word as a new last line; works while the window is hidden, also before it was
    /// ever shown.
    void appendWord(const QString& word);
};
