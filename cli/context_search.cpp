#include "cli/context_search.h"

#include "analysis/text/editor_text.h"

namespace lexiquant {

ContextSearch::ContextSearch(std::vector<std::string> words, const WordCollator& collator,
                             std::size_t width, const WordForms& forms)
    : finder_(std::move(words), collator, width, forms), lineWriter_(CounterContextFields()) {}

void ContextSearch::beginFile(const std::string& name) {
    lineWriter_.setFile(name);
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
    for (const Occurrence& occurrence : found_)
        lineWriter_.append(occurrence, lines_);
    found_.clear();
}

} // namespace lexiquant
