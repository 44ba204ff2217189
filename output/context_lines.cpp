/*
 * Turns occurrences into tab-separated lines, with the fields and their order set by the list
 * given to the ContextLineWriter. The public methods all go through appendFields and differ only
 * in whether they add the line end and where the text goes. The file name is state kept between
 * calls, so setFile must come before the lines of that file when the list holds the FILE field.
 */
#include "output/context_lines.h"

#include "platform/file_writer.h"

namespace lexiquant {

namespace {

/// A file name as the FILE field shows it: a tab or a line end in it would break the line into
/// other fields, so they are written \t, \n and \r, and a backslash \\, so that the name reads
/// back the same.
std::string FileField(std::string_view name) {
    std::string field;
    for (char c : name) {
        switch (c) {
        case '\t':
            field += "\\t";
            break;
        case '\n':
            field += "\\n";
            break;
        case '\r':
            field += "\\r";
            break;
        // Without this case a tab and a backslash followed by "t" would both come out as \t. With
        // it the second becomes \\t, and the two names stay distinct.
        case '\\':
            field += "\\\\";
            break;
        default:
            field += c;
        }
    }
    return field;
}

} // namespace

const std::vector<ContextField>& ContextWindowFields() {
    // Built once, at the first call, and kept until the program ends, so callers may hold on to
    // the reference.
    static const std::vector<ContextField> fields{ContextField::Row, ContextField::Column,
                                                  ContextField::Left, ContextField::Match,
                                                  ContextField::Right};
    return fields;
}

const std::vector<ContextField>& CounterContextFields() {
    static const std::vector<ContextField> fields{ContextField::File,   ContextField::Line,
                                                  ContextField::Column, ContextField::Left,
                                                  ContextField::Match,  ContextField::Right};
    return fields;
}

ContextLineWriter::ContextLineWriter(std::vector<ContextField> fields)
    : fields_(std::move(fields)) {}

void ContextLineWriter::setFile(std::string_view name) {
    // The name is escaped once here rather than for each line, as it stays the same for all lines
    // of a file.
    fileField_ = FileField(name);
}

void ContextLineWriter::appendFields(const Occurrence& occurrence, std::string& text) const {
    // A flag is needed rather than a test for empty text: `append` may pass a string that already
    // holds earlier lines, and the first field may itself be empty.
    bool first = true;
    for (ContextField field : fields_) {
        if (!first)
            text += '\t';
        first = false;
        switch (field) {
        case ContextField::File:
            text += fileField_;
            break;
        case ContextField::Line:
            text += std::to_string(occurrence.line);
            break;
        case ContextField::Row:
            text += std::to_string(occurrence.row);
            break;
        case ContextField::Column:
            text += std::to_string(occurrence.column);
            break;
        case ContextField::Left:
            text += occurrence.left;
            break;
        case ContextField::Match:
            text += occurrence.match;
            break;
        case ContextField::Right:
            text += occurrence.right;
            break;
        }
    }
}

std::string ContextLineWriter::line(const Occurrence& occurrence) const {
    std::string text;
    appendFields(occurrence, text);
    return text;
}

void ContextLineWriter::append(const Occurrence& occurrence, std::string& out) const {
    appendFields(occurrence, out);
    out += '\n';
}

void ContextLineWriter::write(const Occurrence& occurrence, FileWriter& writer) const {
    std::string text;
    append(occurrence, text);
    writer.write(text);
}

std::string OccurrenceListLine(const Occurrence& occurrence) {
    // No setFile is needed, because this list has no FILE field.
    return ContextLineWriter(ContextWindowFields()).line(occurrence);
}

} // namespace lexiquant
