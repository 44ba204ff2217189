// The soak test's user actions, each with its random choices fixed when it is made, so that a run
// can be replayed from its list alone and shortened when it fails.
#pragma once

#include <QByteArray>
#include <QString>

#include <random>
#include <vector>

enum class ActionKind {
    Type,
    Backspace,
    DeleteKey,
    MoveCaret,
    ClickInText,
    Cut,
    Copy,
    Paste,
    PasteText,
    Undo,
    Redo,
    DeleteLine,
    DeleteCaretRow,
    SelectAll,
    DeleteAll,
    OpenFile,
    DropFiles,
    CountWords,
    SortByHeading,
    EditWordInPlace,
    AddToFilterList,
    EditFilterList,
    SaveResults,
    Print,
    ShowAbout,
    ShowInContext,
    JumpToOccurrence,
    ShowChart,
};

/// A file that Open File or a drop brings in; a missing file or a folder makes the open fail.
struct SoakFile {
    enum class Kind { Regular, Missing, Folder };
    Kind kind = Kind::Regular;
    QString label; ///< what the bytes are, for the action list
    QByteArray bytes;
};

struct Action {
    ActionKind kind = ActionKind::Type;
    QString text; ///< typed, pasted, the word typed in place, or the lines for the filter list
    int a = 0;    ///< the first random choice: a key, a row, a heading, a count mode...
    int b = 0;    ///< the second: a repeat count, a column, Return or Escape...
    int c = 0;    ///< the third: with Shift, into a missing folder...
    std::vector<SoakFile> files;
};

/// The count modes that CountWords actions choose from: 1 counts words, N > 1 phrases of N words.
inline constexpr int kCountModes = 5;

/// The next action of a run.
Action RandomAction(std::mt19937_64& random);

/// One line that says what the action does, with its text escaped.
QString Describe(const Action& action);
