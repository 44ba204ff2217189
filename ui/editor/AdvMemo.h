// The editor control of the Words tab: rows wrapped at column 80, a gutter with row numbers, the
// right-margin line, clickable addresses, its own keys, and a horizontal scroll bar when needed.
#pragma once

#include <QPlainTextEdit>
#include <QString>
#include <QStringList>
#include <QTextCharFormat>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "ui/editor/EditorModel.h"

class EditorGutter;
class QMenu;

class TAdvMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    static constexpr int kUndoLimit = 100;

    /// Opens an address ("www." addresses already have "http://" in front); by default the
    /// program's web opener (ui/WebLink.h).
    using UrlOpener = std::function<void(const QString& url)>;
    /// Asks the user for a file to open; an empty name means cancelled.
    using FileChooser = std::function<QString(QWidget* parent)>;

    explicit TAdvMemo(QWidget* parent = nullptr);
    ~TAdvMemo() override;

    /// Every row followed by CR LF, as UTF-8: what Count Words counts.
    const std::string& textForCounting() const;
    /// For each row of the text for counting: whether it carries on the line of the row above.
    std::vector<bool> rowContinuations() const;
    /// Replaces the whole text with the file's; throws lexiquant::Error "Cannot open file ...".
    /// When the file cannot be read the text, the caret and the undo history stay as they were.
    void loadFromFile(const QString& path);
    /// Loads each file in turn (the last one's text stays); stops at the first that fails.
    void loadFiles(const QStringList& paths);
    /// Number of rows; 0 after clearAll().
    int rowCount() const;
    /// Row `row` (0 <= row < rowCount()).
    lexiquant::EditorRow row(int row) const;
    /// The caret as row and column.
    lexiquant::RowPosition caretPosition() const;

    void cutToClipboard();
    void copyToClipboard();
    void pasteFromClipboard();
    /// Inserts text at the caret in place of the selection, as Paste does, as one undo step.
    void pasteText(const QString& text);
    /// Removes the selection, if any, as one undo step.
    void removeSelection();
    /// Leaves no rows and clears the undo history.
    void clearAll();
    void selectAllText();
    /// Selects `text` where it starts at `column` (in characters) of row `row` (0-based), running
    /// on into the rows that carry on that row's line, and scrolls it into view; false, with
    /// nothing changed, when the text there is not `text`.
    bool selectTextAt(int row, std::int64_t column, const QString& text);
    /// Removes the row that holds the selection start.
    void deleteRowAtSelectionStart();
    /// Removes the row that holds the caret (Ctrl+Y).
    void deleteCaretRow();

    bool canUndo() const { return !undo_.empty(); }
    bool canRedo() const { return !redo_.empty(); }
    /// How many steps Undo can take back now.
    int undoDepth() const { return static_cast<int>(undo_.size()); }
    void undoStep();
    void redoStep();

    void setUrlOpener(UrlOpener opener) { urlOpener_ = std::move(opener); }
    void setFileChooser(FileChooser chooser) { fileChooser_ = std::move(chooser); }
    /// Runs the file chooser (by default the Open File dialog).
    QString chooseFileToOpen(QWidget* parent) const;

    /// The editor's own context menu, its items greyed as the text and clipboard stand.
    QMenu* createContextMenu(QWidget* parent);

    /// Paints the row numbers; called by the gutter.
    void paintGutter(QPaintEvent* event);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
    QMimeData* createMimeDataFromSelection() const override;

private:
    enum class Merge { None, Typing, Erasing };

    /// One undo step: rows [first, first + oldRows.size()) became newRows.
    struct UndoStep {
        int first = 0;
        std::vector<lexiquant::EditorRow> oldRows, newRows;
        int anchorBefore = 0, caretBefore = 0, caretAfter = 0;
        bool noRowsBefore = false, noRowsAfter = false;
        Merge merge = Merge::None;
    };

    std::vector<lexiquant::EditorRow> rowsAt(int first, int count) const;
    /// Replaces `oldCount` blocks from `first` by `rows` in the document (no undo step).
    void putRows(int first, int oldCount, const std::vector<lexiquant::EditorRow>& rows);
    void formatAddresses(const QTextBlock& block, const QString& text);
    /// Gives the addresses of the rows in view their look, once per row.
    void showVisibleAddresses();
    /// Replaces the document text between two positions and wraps the lines it touches.
    void replaceText(int from, int to, const QString& insert, Merge merge = Merge::None);
    /// Makes `newRows` out of rows [first, first + oldRows.size()), records the undo step and
    /// puts the caret at `caret` (a row of the new text and a column, clamped to the row).
    void applyRows(int first, std::vector<lexiquant::EditorRow> oldRows,
                   std::vector<lexiquant::EditorRow> newRows, lexiquant::RowPosition caret,
                   Merge merge);
    void pushUndo(UndoStep step);
    void deleteRow(int row);
    void setRowsFromText(const QString& text, int rowCount, const std::vector<int>& continuations);
    void setCaret(int anchor, int position);
    /// The text between two document positions; `lineBreak` between lines.
    QString textBetween(int from, int to, QStringView lineBreak) const;
    int positionOf(lexiquant::RowPosition position) const;

    void typeText(const QString& text);
    void deleteBackward();
    void deleteForward();
    void tabKey();
    void openAddressAt(const QPoint& point);
    void onContentsChange(int position, int removed, int added);
    void rewrapAfterOutsideChange(int from, int to);
    void updateGutter(const QRect& rect, int dy);
    /// The gutter beside the view, as high as the view (above the horizontal scroll bar).
    void placeGutter();

    EditorGutter* gutter_;
    QTextCharFormat addressFormat_;
    std::deque<UndoStep> undo_, redo_;
    bool noRows_ = false;
    /// The text for counting, kept until the document changes: reading a large document back
    /// out of Qt takes longer than counting it.
    mutable std::string countingText_;
    mutable bool countingTextValid_ = false;
    int ownEdits_ = 0; ///< >0 while the document is changed by this class
    UrlOpener urlOpener_;
    FileChooser fileChooser_;
};
