// Occurrences in context as lines of text: one line per occurrence, the fields asked for in
// that order separated by tabs, ended by LF. The Context window saves and copies ROW, COLUMN,
// LEFT, MATCH and RIGHT; lexiquant-count --context writes FILE, LINE, COLUMN, LEFT, MATCH and
// RIGHT.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "analysis/context/occurrences.h"

namespace lexiquant {

class FileWriter;

enum class ContextField {
    File,   ///< the file's name, its tabs, line ends and backslashes written \t, \n, \r and \\.
    Line,   ///< the occurrence's line, 1-based
    Row,    ///< its row as the editor's gutter numbers them
    Column, ///< its column in characters of the line, tabs as four blanks, 1-based
    Left,   ///< the context before it
    Match,  ///< the occurrence as it stands in the text
    Right,  ///< the context after it
};

/// ROW, COLUMN, LEFT, MATCH, RIGHT: the Context window's saved and copied lines.
const std::vector<ContextField>& ContextWindowFields();
/// FILE, LINE, COLUMN, LEFT, MATCH, RIGHT: the lines of lexiquant-count --context.
const std::vector<ContextField>& CounterContextFields();

class ContextLineWriter {
public:
    explicit ContextLineWriter(std::vector<ContextField> fields);

    /// The file that the FILE field of the lines from here on names, as given ("-" for
    /// standard input); empty until set.
    void setFile(std::string_view name);

    /// The line of `occurrence` without its line end.
    std::string line(const Occurrence& occurrence) const;
    /// Appends the line of `occurrence` and its LF to `out`.
    void append(const Occurrence& occurrence, std::string& out) const;
    /// Writes the line of `occurrence` and its LF. Throws FileError from the writer.
    void write(const Occurrence& occurrence, FileWriter& writer) const;

private:
    void appendFields(const Occurrence& occurrence, std::string& out) const;

    std::vector<ContextField> fields_;
    std::string fileField_;
};

/// One line of the Context window's saved or copied list, without its line end:
/// ROW TAB COLUMN TAB LEFT TAB MATCH TAB RIGHT.
std::string OccurrenceListLine(const Occurrence& occurrence);

} // namespace lexiquant
