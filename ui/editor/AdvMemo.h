// The editor control of the Words tab: rows wrapped at column 80, a gutter with row numbers, the
// right-margin line, clickable addresses, its own keys, and a horizontal scroll bar when needed.
// The text lives in a TextStore; only the rows in view are laid out and painted, so a text of a
// gigabyte opens, scrolls and takes keys as fast as a short one.
#pragma once

#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/text/text_store.h"
#include "ui/editor/EditorModel.h"
#include "ui/editor/TextOffsetIndex.h"

class EditorGutter;
class QMenu;
class QMimeData;
class QTextLayout;

class TAdvMemo : public QAbstractScrollArea {
    Q_OBJECT
public:
    static constexpr int kUndoLimit = 100;
    /// Pixels between the frame and the text, above and at the left.
    static constexpr int kTextMargin = 4;

    /// Opens an address ("www." addresses already have "http://" in front); by default the
    /// program's web opener (ui/WebLink.h).
    using UrlOpener = std::function<void(const QString& url)>;
    /// Asks the user for a file to open; an empty name means cancelled.
    using FileChooser = std::function<QString(QWidget* parent)>;
    /// Reads a file into a text store; false when the reading was cancelled. By default
    /// ReadIntoStore (analysis/text_loading.h) at once; the main window runs it on a worker
    /// thread with a progress bar and Escape.
    using FileLoader = std::function<bool(const QString& path, lexiquant::TextStore& into)>;
    /// Takes the text that the user has just selected as X11's selection (the middle click's
    /// text); by default the system's, where there is one.
    using SelectionOwner = std::function<void(QMimeData* selected)>;

    explicit TAdvMemo(QWidget* parent = nullptr);
    ~TAdvMemo() override;

    /// Every row followed by CR LF, as UTF-8: what Count Words counts, made as one string.
    std::string textForCounting() const { return store_.text(); }
    /// The text as it stands now, for counting on another thread: it shares the text's memory
    /// and stays as it is whatever the editor does next.
    lexiquant::TextSnapshot snapshot() const { return store_.snapshot(); }
    /// For each row of the text for counting: whether it carries on the line of the row above.
    std::vector<bool> rowContinuations() const;
    /// Replaces the whole text with the file's; throws lexiquant::Error "Cannot open file ...".
    /// When the file cannot be read, or the reading is cancelled (false), the text, the caret
    /// and the undo history stay as they were.
    bool loadFromFile(const QString& path);
    /// Loads each file in turn (the last one's text stays); stops at the first that fails or is
    /// cancelled.
    void loadFiles(const QStringList& paths);
    /// Replaces the whole text with `text` as a file's text is loaded (no undo step).
    void setPlainText(const QString& text);
    /// Takes a text read elsewhere (by the loader) as the editor's whole text.
    void takeLoadedText(lexiquant::TextStore& loaded);
    /// Number of rows; 0 after clearAll().
    int rowCount() const;
    /// Row `row` (0 <= row < rowCount()).
    lexiquant::EditorRow row(int row) const;
    /// The caret as row and column.
    lexiquant::RowPosition caretPosition() const { return caret_; }
    /// The other end of the selection (the caret itself when nothing is selected).
    lexiquant::RowPosition anchorPosition() const { return anchor_; }
    bool hasSelection() const { return anchor_ != caret_; }
    /// Selects from `anchor` to `caret` (clamped to the text) and scrolls the caret into view.
    void setSelection(lexiquant::RowPosition anchor, lexiquant::RowPosition caret);
    /// The selected text as Copy puts it on the clipboard (CR LF between lines).
    QString selectedText() const;
    /// The same as clipboard data that makes its characters only when they are asked for.
    QMimeData* selectedMimeData() const;
    /// The caret's rectangle in the view's coordinates.
    QRect cursorRect() const;
    /// The middle of the character cell at `position`, in the view's coordinates.
    QPoint pointOf(lexiquant::RowPosition position) const;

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
    void setFileLoader(FileLoader loader) { fileLoader_ = std::move(loader); }
    void setSelectionOwner(SelectionOwner owner) { selectionOwner_ = std::move(owner); }
    /// Runs the file chooser (by default the Open File dialog).
    QString chooseFileToOpen(QWidget* parent) const;

    /// The editor's own context menu, its items greyed as the text and clipboard stand.
    QMenu* createContextMenu(QWidget* parent);

    /// Paints the row numbers; called by the gutter.
    void paintGutter(QPaintEvent* event);

    // ---- the text as assistive technology reads it (AdvMemoAccessibility.cpp): the lines
    // joined by "\n", its offsets in UTF-16 code units; only the range asked for is made.
    /// A stretch of that text: [start, end).
    struct OffsetRange {
        std::int64_t start = -1;
        std::int64_t end = -1;
        bool operator==(const OffsetRange&) const = default;
    };
    std::int64_t accessibleLength() const;
    /// Whether 0 <= offset <= accessibleLength(), without counting the text after it.
    bool accessibleContains(std::int64_t offset) const;
    /// The offset of a position (clamped to the text).
    std::int64_t accessibleOffset(lexiquant::RowPosition position) const;
    /// The position at an offset (clamped to the text): where a row carries on into the next,
    /// the next row's start.
    lexiquant::RowPosition accessiblePosition(std::int64_t offset) const;
    /// The text between two offsets (clamped to the text).
    QString accessibleText(std::int64_t from, std::int64_t to) const;
    /// A row as shown, and the line that holds it, each with its line break.
    OffsetRange accessibleRowRange(int row) const;
    OffsetRange accessibleLineRange(int row) const;
    /// Replaces the text between two positions with `text`, cleaned up as pasted text is, as
    /// one undo step; the caret ends after it.
    void replaceRange(lexiquant::RowPosition from, lexiquant::RowPosition to, const QString& text);
    /// The cell of the character at `position` in the view's coordinates (a narrow one at the
    /// end of a row).
    QRect characterRect(lexiquant::RowPosition position) const;
    /// The character under a point of the view, if any.
    std::optional<lexiquant::RowPosition> characterAt(const QPoint& point) const;
    /// Scrolls the view to show the position; the caret stays.
    void scrollToPosition(lexiquant::RowPosition position);

signals:
    /// The text changed: an edit, an undo or redo, a load or clearing.
    void textChanged();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    enum class Merge { None, Typing, Erasing };
    using RowPosition = lexiquant::RowPosition;

    /// One undo step: `removed` at `from` became `inserted` (lines separated by "\n"). A large
    /// removal is kept as the chunks it took away (`removedPiece`), a large insertion as the
    /// chunks it became (`insertedPiece`), not as copies of their bytes.
    struct UndoStep {
        lexiquant::LinePlace from;
        std::string removed, inserted;
        lexiquant::TextPiece removedPiece, insertedPiece;
        RowPosition anchorBefore, caretBefore, caretAfter;
        bool noRowsBefore = false;
        Merge merge = Merge::None;
    };

    // ---- places (AdvMemo.cpp)
    QString rowString(int row) const;
    /// The position clamped to the text, never between the halves of a surrogate pair.
    RowPosition clamped(RowPosition position) const;
    lexiquant::LinePlace linePlaceOf(RowPosition position) const;
    RowPosition positionOf(lexiquant::LinePlace place) const;
    RowPosition selectionStart() const { return std::min(anchor_, caret_, Less); }
    RowPosition selectionEnd() const { return std::max(anchor_, caret_, Less); }
    static bool Less(const RowPosition& a, const RowPosition& b) {
        return a.row != b.row ? a.row < b.row : a.column < b.column;
    }
    /// The text between two positions; `lineBreak` between lines.
    QString textBetween(RowPosition from, RowPosition to, QStringView lineBreak) const;
    void textReplaced();

    // ---- telling assistive technology (AdvMemoAccessibility.cpp)
    /// A replacement of the whole text (a load, Clear All) as it is told.
    struct WholeTextChange {
        bool told = false;             ///< something listens
        std::optional<QString> before; ///< the text before, unless it is too long to tell
    };
    /// The store's replace, keeping the offsets up to date and telling what changed.
    lexiquant::LinePlace replaceInStore(lexiquant::LinePlace from, lexiquant::LinePlace to,
                                        std::string_view insert);
    /// The same with a piece taken before, whose chunks go back as they are (Undo).
    lexiquant::LinePlace replaceInStore(lexiquant::LinePlace from, lexiquant::LinePlace to,
                                        const lexiquant::TextPiece& piece);
    lexiquant::LinePlace replaceInStore(lexiquant::LinePlace from, lexiquant::LinePlace to,
                                        std::string_view insert, const lexiquant::TextPiece* piece);
    WholeTextChange beginWholeTextChange() const;
    void endWholeTextChange(const WholeTextChange& change);
    /// The whole text, unless it is longer than what is told with a change.
    std::optional<QString> textToTell() const;
    /// Tells of a change at `position`; without its texts when one is nullopt (too long).
    void tellTextChange(std::int64_t position, const std::optional<QString>& removed,
                        const std::optional<QString>& inserted);
    /// Tells where the caret and the selection are, if they moved since last told.
    void tellCaret();
    std::int64_t offsetOfPlace(lexiquant::LinePlace place) const;

    // ---- edits (AdvMemoEdits.cpp)
    /// Replaces the text between two positions and wraps the lines it touches, as one undo
    /// step (joined to the last one as `merge` allows).
    void replaceText(RowPosition from, RowPosition to, const QString& insert,
                     Merge merge = Merge::None);
    /// The same between two line places; the caret goes to `caret`, or else after `insert`.
    void replacePlaces(lexiquant::LinePlace from, lexiquant::LinePlace to, std::string insert,
                       Merge merge, const RowPosition* caret = nullptr);
    /// The same with a stretch of the editor's text taken before (a paste of the editor's own
    /// copy): its chunks go in as they are, shared.
    void replacePlaces(lexiquant::LinePlace from, lexiquant::LinePlace to,
                       const lexiquant::TextPiece& insert);
    /// Both of them: `insert`, or the chunks of `piece` when there is one.
    void replaceWith(lexiquant::LinePlace from, lexiquant::LinePlace to, std::string insert,
                     const lexiquant::TextPiece* piece, Merge merge, const RowPosition* caret);
    void pushUndo(UndoStep step);
    /// Undo and Redo: the text from `from` to `presentEnd` becomes `wanted` again.
    void putBack(lexiquant::LinePlace from, lexiquant::LinePlace presentEnd,
                 const std::string& wanted);
    void deleteRow(int row);
    void typeText(const QString& text);
    void deleteBackward();
    void deleteForward();
    void tabKey();
    void resetText(); ///< after a new text: caret at the start, no history, view at the top

    // ---- keys and caret (AdvMemoKeys.cpp)
    /// Moves the caret (and with `select` only the caret, keeping the anchor).
    void moveCaret(RowPosition to, bool select, bool keepColumnX = false);
    RowPosition nextCharacter(RowPosition from) const;
    RowPosition previousCharacter(RowPosition from) const;
    RowPosition nextWord(RowPosition from) const;
    RowPosition previousWord(RowPosition from) const;
    bool moveKey(QKeyEvent* event);

    // ---- view (AdvMemoView.cpp)
    int rowHeight() const;
    int rowsInView() const;
    int firstRowInView() const;
    int textLeft() const; ///< where column 0 is drawn, in the view's coordinates
    /// Lays out one row; with a `preedit`, the input method's text being composed stands at
    /// `preeditColumn`.
    void layOutRow(QTextLayout& layout, const QString& text, const QString& preedit = {},
                   int preeditColumn = 0) const;
    qreal xOfColumn(int row, int column) const;
    /// How wide a selected line end is drawn.
    qreal lineEndMarkWidth() const;
    /// The column nearest to `x` (from column 0's left edge) in the row.
    int columnAt(int row, qreal x) const;
    /// The position under a point of the view (rows above and below clamp to the text).
    RowPosition positionAt(const QPoint& point) const;
    void ensureCaretVisible() { scrollToPosition(caret_); }
    void updateScrollBars();
    void restartBlink();
    void openAddressAt(const QPoint& point);
    /// The user has made a selection: it becomes X11's selection.
    void offerSelection();
    /// While the left button selects outside the view: how far to scroll at each tick.
    QPoint autoScrollStep() const;
    /// The point moved into the view, onto the nearest row wholly in it.
    QPoint pointInView(const QPoint& point) const;
    void autoScroll();
    void placeGutter();

    lexiquant::TextStore store_;
    lexiquant::TextOffsetIndex offsets_{store_}; ///< counted only when assistive technology asks
    std::int64_t toldCaret_ = -1;
    RowPosition toldCaretPosition_{-1, 0};
    OffsetRange toldSelection_;
    bool caretToTell_ = false; ///< told even where it has not moved: the text changed unseen
    RowPosition caret_, anchor_;
    qreal caretX_ = -1; ///< where Up and Down keep the caret; -1: the caret's own place
    bool overwrite_ = false;
    QString preedit_;      ///< what the input method composes at the caret, not yet typed
    int preeditCaret_ = 0; ///< where in it the input method's caret stands
    bool caretShown_ = true;
    QBasicTimer blink_;
    bool selecting_ = false;   ///< the left button selects as the mouse moves
    QPoint selectingAt_;       ///< where the pointer was last seen while selecting
    QBasicTimer autoScroll_;   ///< scrolls while the pointer is held outside the view
    bool dragPending_ = false; ///< pressed on the selection: a drag may start
    QPoint dragStart_;
    RowPosition dropCaret_{-1, 0}; ///< where dragged text would go, while over the view
    int widest_ = 0;               ///< the widest row seen, in pixels
    EditorGutter* gutter_;
    std::deque<UndoStep> undo_, redo_;
    UrlOpener urlOpener_;
    SelectionOwner selectionOwner_;
    FileChooser fileChooser_;
    FileLoader fileLoader_;
};
