// The editor's rows as plain functions over Qt strings: wrapping lines into rows, replacing a
// stretch of text inside whole lines, removing a row, the text that Copy puts on the clipboard.
#pragma once

#include <QString>
#include <QStringView>
#include <vector>

namespace lexiquant {

/// One row of the editor as the widget holds it.
struct EditorRow {
    QString text;
    bool continuation = false; ///< carries on the line of the row above
    bool operator==(const EditorRow&) const = default;
};

/// A place in a list of rows.
struct RowPosition {
    int row = 0;
    int column = 0; ///< in UTF-16 code units
    bool operator==(const RowPosition&) const = default;
};

/// Rows after an edit and where the caret goes.
struct RowEdit {
    std::vector<EditorRow> rows;
    RowPosition caret;
};

/// Text brought into the editor from outside (paste, drop, typing): everything from the first
/// zero character on is dropped, CR LF, a lone CR and a lone LF become "\n", tabs become four
/// spaces, and the characters that the text control would take as breaks inside a row (U+2028,
/// U+2029) or as its own markers (U+FDD0, U+FDD1) become U+FFFD; like spaces, these separate
/// words.
QString NormalizeInsertedText(QStringView text);

/// The same clean-up for a row that already has no line breaks and no tabs (loaded text).
void ReplaceRowBreakingCharacters(QString& text);

/// Cuts one line (no breaks) into rows with the engine's wrap rule.
std::vector<EditorRow> WrapEditorLine(QStringView line);

/// Replaces the text between `from` and `to` (row positions inside `rows`, which must be whole
/// lines: the first row no continuation) by `insert` ("\n" ends a line), and wraps the lines
/// again. The caret goes after the inserted text; a caret at a wrap point stands at the start of
/// the continuation row.
RowEdit ReplaceInRows(const std::vector<EditorRow>& rows, RowPosition from, RowPosition to,
                      QStringView insert);

/// An edit of a stretch of rows that need not hold whole lines.
struct RowSpanEdit {
    bool complete = false; ///< false: the stretch ended before the wrap settled; take more rows
    int oldCount = 0;      ///< how many of the given rows the new rows replace
    std::vector<EditorRow> rows;
    RowPosition caret;
};

/// ReplaceInRows for a stretch of rows: `rows` starts at a row whose start the edit cannot move
/// (a line start, or a row that begins more than two margins' worth of text before the edit) and
/// may end inside a line (`endsLine` false). Rows are wrapped again from the first one until their
/// breaks meet the old breaks behind the edit; the rows from there on stay as they are. So an edit
/// in a very long line touches a few rows only.
RowSpanEdit ReplaceInRowSpan(const std::vector<EditorRow>& rows, bool endsLine, RowPosition from,
                             RowPosition to, QStringView insert);

/// Text before an edit that can change where the row holding it begins: a row starting this
/// many code units or more before the edit keeps its start.
inline constexpr int kRewrapReach = 170;

/// Removes row `index` from `rows` (whole lines) and wraps what is left of its line again. When
/// the removed row began its line, the rest of that line becomes a line of its own.
std::vector<EditorRow> RemoveRowFromLines(const std::vector<EditorRow>& rows, int index);

/// The text between two positions of `rows`: rows of one line joined without a break, rows of
/// different lines with `lineBreak` (CR LF for the clipboard).
QString JoinedText(const std::vector<EditorRow>& rows, RowPosition from, RowPosition to,
                   QStringView lineBreak = u"\r\n");

/// An address run of a row: where it starts and how long it is (UTF-16 code units).
struct AddressRun {
    int start = 0;
    int length = 0;
    bool operator==(const AddressRun&) const = default;
};

/// The addresses of a row: runs between spaces, double quotes, single quotes and commas that
/// begin (letter case ignored) with http://, https://, ftp://, nntp://, mailto: or www.
std::vector<AddressRun> FindAddresses(QStringView row);

/// True when the row may hold an address: a fast test before FindAddresses.
bool MayHoldAddress(QStringView row);

/// The address run that holds the character at `column`, or an empty run (length 0).
AddressRun AddressAt(QStringView row, int column);

/// What opening an address hands to the desktop: "www." addresses get "http://" in front.
QString AddressToUrl(QStringView address);

} // namespace lexiquant
