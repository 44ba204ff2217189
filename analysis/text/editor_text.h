// The editor's text model as plain functions: a text split into lines, tabs into four spaces,
// every line wrapped at column 80 into rows, and the text for counting made from the rows.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace lexiquant {

inline constexpr std::size_t kRightMargin = 80;
inline constexpr std::size_t kTabSize = 4;

/// One row of the editor; a continuation row carries on the line of the row above.
struct TextRow {
    std::string text;
    bool continuation = false;
    bool operator==(const TextRow&) const = default;
};

/// Length (in code units) of the next row of what is left of a line. Up to 80 characters are
/// one row; otherwise the row ends after the last space among its first 79 characters, or,
/// without such a space, after 80 characters. A character is a code point: a UTF-8 sequence,
/// or a UTF-16 surrogate pair.
std::size_t NextRowLength(std::string_view rest) noexcept;
std::size_t NextRowLength(std::u16string_view rest) noexcept;

/// Turns every tab into four spaces.
std::string ExpandTabs(std::string_view text);

/// Cuts a line (no line breaks, tabs already expanded) into its rows.
std::vector<TextRow> WrapLine(std::string_view line);

/// Cuts a text into rows: CR LF, a lone CR and a lone LF each end a line, a final line break
/// adds no row, tabs become four spaces, every line is wrapped.
std::vector<TextRow> TextToRows(std::string_view text);

/// The rows of a file's bytes: decoded as text files are, then as TextToRows.
std::vector<TextRow> BytesToRows(std::string_view bytes);

/// Every row followed by CR LF.
std::string TextForCounting(const std::vector<TextRow>& rows);

/// True when no byte of the text lies above 0x20: there is nothing to count.
bool IsBlankText(std::string_view text) noexcept;

/// TextToRows for a text that arrives in pieces; rows are handed on as soon as they are known,
/// so a very long line needs no more than a few rows of memory. Pieces must hold whole
/// characters.
class RowSplitter {
public:
    using Sink = std::function<void(std::string_view row, bool continuation)>;
    void feed(std::string_view piece, const Sink& sink);
    /// feed, handing on stretches of rows instead of rows: rows that stand one after another
    /// in the piece, with only their line breaks between them, go to `sink` as one stretch
    /// with those breaks; a stretch's `continuation` is that of its first row. A line that is
    /// one row however wide its tabs keeps them as tabs; a row that the piece does not hold as
    /// it is (other tabs expanded, a line begun in an earlier piece) is a stretch of its own.
    /// Line breaks separate words and break phrases as the rows' ends would, a tab separates
    /// words and breaks no phrase as its spaces would, so a counter can take a stretch at once,
    /// without a call for every row.
    void feedStretches(std::string_view piece, const Sink& sink);
    /// The rest of the last line: rows, or stretches of one row each.
    void finish(const Sink& sink);

private:
    template <class Rows> void feedLines(std::string_view piece, Rows& rows);
    template <class Rows> void emitLine(std::string_view line, bool inPiece, Rows& rows);
    /// A line of the piece (`ended`: its break is in the piece too), as it stands there or,
    /// with a tab or begun in an earlier piece, through pending_.
    template <class Rows> void takeLine(std::string_view line, bool ended, bool hasTab, Rows& rows);
    template <class Rows> void emitFullRows(Rows& rows);

    std::string pending_;     ///< the current line's characters not yet handed on (tabs expanded)
    bool continuing_ = false; ///< rows of the current line have been handed on already
    bool afterCR_ = false;    ///< the last piece ended with CR: a leading LF belongs to it
};

} // namespace lexiquant
