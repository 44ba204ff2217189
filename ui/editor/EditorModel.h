// The editor's rows as plain functions over Qt strings: text brought in from outside cleaned up,
// a line wrapped into rows, and the addresses of a row.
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
