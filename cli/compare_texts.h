// lexiquant-count --by-text and --keywords: every FILE (and every --reference) counted alone,
// a partial count read as the text it stands for, then compared; what is found is written once
// everything has been read, so that a failure writes nothing.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "analysis/compare/by_text_count.h"
#include "analysis/compare/keyword_count.h"
#include "analysis/words/result_row.h"

namespace lexiquant {

struct CountOptions;
class FileWriter;
class WordCollator;

/// What a comparison found, ready to be written.
class ComparedTexts {
public:
    /// Counts and compares the FILEs as options.compare asks, each FILE read as a text (by
    /// options.inputFormat) or, when IsPartialCountFile, as a partial count of the phrase
    /// length and the word forms of the options. Throws NoTextError when no text (of the
    /// target) holds a byte above the blank, NoWordsError when a side of the keywords holds no
    /// word, Error naming the file that cannot be read or is a partial count made otherwise.
    static ComparedTexts Count(const CountOptions& options, const FilterList& filter,
                               const WordCollator& collator);

    /// Writes the table in options' format (csv, report or json). Throws FileError.
    void write(const CountOptions& options, FileWriter& writer) const;

    /// The totals of all the texts together, for --by-text.
    const WordTotals& totals() const { return byText_->totals; }

private:
    std::optional<ByTextResult> byText_;
    std::optional<KeywordTable> keywords_;
};

} // namespace lexiquant
