/*
 * Cuts the editor's text into rows at CR LF and feeds them in order to one PhraseCounter, each
 * with its mark, so that a phrase can run on across a wrapped line.
 */
#include "analysis/phrases/editor_phrases.h"

#include "analysis/phrases/phrase_count.h"

namespace lexiquant {

CountResult CountPhrasesOfRows(std::string_view countingText,
                               const std::vector<bool>& continuations, int phraseLength,
                               const FilterList& filter, const WordCollator& collator,
                               std::string_view decimalSeparator, const WordForms& forms) {
    PhraseCounter counter(phraseLength, forms);
    std::size_t start = 0;
    for (std::size_t row = 0; start < countingText.size(); ++row) {
        // Rows hold no line break of their own: each ends at the CR LF that follows it.
        std::size_t end = countingText.find("\r\n", start);
        if (end == std::string_view::npos)
            end = countingText.size();
        // A row without a mark starts afresh; empty rows advance the index too, which keeps marks
        // and rows in step.
        const bool continuation = row < continuations.size() && continuations[row];
        counter.addRow(countingText.substr(start, end - start), continuation);
        // After a last row without CR LF this passes the text's size, which ends the loop.
        start = end + 2;
    }
    return counter.finish(filter, collator, decimalSeparator);
}

} // namespace lexiquant
