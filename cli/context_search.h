// lexiquant-count --context: the occurrences of a word or phrase in the input files as the
// counter reads them, one line each: FILE, LINE, COLUMN, LEFT, MATCH and RIGHT, tab-separated.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "analysis/context/occurrences.h"
#include "output/context_lines.h"

namespace lexiquant {

class WordCollator;

class ContextSearch {
public:
    /// Looks for `words` (one word, or the words of a phrase) with `width` characters of
    /// context, words being what `forms` makes them: every occurrence of any form of the row.
    ContextSearch(std::vector<std::string> words, const WordCollator& collator, std::size_t width,
                  const WordForms& forms = {});

    /// The next input file, named in the lines as given ("-" for standard input), with its tabs,
    /// line ends and backslashes written \t, \n, \r and \\.
    void beginFile(const std::string& name);
    /// Rows separated by line breaks (CR LF, CR or LF); `continuation` is that of the first row.
    void addText(std::string_view stretch, bool continuation);
    /// The end of the current file: its last line is searched, and its numbers start again.
    void endFile();

    /// True once a byte above the blank has been read.
    bool sawText() const noexcept { return sawText_; }
    /// The lines found so far (output/context_lines.h), each ended by LF.
    const std::string& lines() const noexcept { return lines_; }

private:
    void writeFound();

    OccurrenceFinder finder_;
    std::vector<Occurrence> found_;
    ContextLineWriter lineWriter_;
    std::string lines_;
    bool sawText_ = false;
};

} // namespace lexiquant
