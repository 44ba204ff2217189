// The editor control of the Words tab: rows wrapped at column 80, a gutter with row numbers,
// the right-margin line, addresses that open on a click, and the editor's own keys.
#pragma once

#include <QPlainTextEdit>
#include <QString>
#include <string>

class TAdvMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TAdvMemo(QWidget* parent = nullptr);

    /// Every row followed by CR LF, as UTF-8: what Count Words counts.
    std::string textForCounting() const;
    /// Replaces the whole text with the file's; throws lexiquant::Error "Cannot open file ...".
    void loadFromFile(const QString& path);
    /// Number of rows; 0 after clearAll().
    int rowCount() const;

    void cutToClipboard();
    void copyToClipboard();
    void pasteFromClipboard();
    /// Leaves no rows and clears the undo history.
    void clearAll();
    void selectAllText();
    /// Removes the row that holds the selection start.
    void deleteRowAtSelectionStart();
};
