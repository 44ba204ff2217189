#include "cli/context_search.h"

#include "analysis/text/editor_text.h"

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

ContextSearch::ContextSearch(std::vector<std::string> words, const WordCollator& collator,
                             std::size_t width)
    : finder_(std::move(words), collator, width) {}

void ContextSearch::beginFile(const std::string& name) {
    file_ = FileField(name);
}

void ContextSearch::addText(std::string_view stretch, bool continuation) {
    // Rows never hold a line break, so a stretch that ends with one ends with an empty row.
    std::size_t start = 0;
    for (;;) {
        std::size_t end = stretch.find_first_of("\r\n", start);
        const std::string_view row =
            stretch.substr(start, end == std::string_view::npos ? end : end - start);
        for (char c : row)
            sawText_ = sawText_ || static_cast<unsigned char>(c) > 0x20;
        // A line that stays one row reaches here with its tabs: columns count them as blanks.
        if (row.find('\t') != std::string_view::npos)
            finder_.addRow(ExpandTabs(row), continuation, found_);
        else
            finder_.addRow(row, continuation, found_);
        continuation = false; // the rows after a line break each begin a line
        if (end == std::string_view::npos)
            break;
        // CR LF is one line break; a lone CR and a lone LF are one each.
        start =
            end +
            (stretch[end] == '\r' && end + 1 < stretch.size() && stretch[end + 1] == '\n' ? 2 : 1);
    }
    writeFound();
}

void ContextSearch::endFile() {
    finder_.finish(found_);
    writeFound();
}

void ContextSearch::writeFound() {
    for (const Occurrence& occurrence : found_) {
        lines_ += file_;
        lines_ += '\t';
        lines_ += std::to_string(occurrence.line);
        lines_ += '\t';
        lines_ += std::to_string(occurrence.column);
        lines_ += '\t';
        lines_ += occurrence.left;
        lines_ += '\t';
        lines_ += occurrence.match;
        lines_ += '\t';
        lines_ += occurrence.right;
        lines_ += '\n';
    }
    found_.clear();
}

} // namespace lexiquant
