// The command line of lexiquant-count.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "analysis/collocates/collocate_tally.h"
#include "analysis/documents/document_input.h"
#include "analysis/forms/word_forms.h"
#include "cli/compare_options.h"

namespace lexiquant {

struct CountOptions {
    enum class Sort { Words, Count };
    enum class Format { Csv, Report, Json, Counts };

    std::vector<std::string> files;        ///< empty means standard input
    std::vector<std::string> filterFiles;  ///< every entry of every file is left out
    std::optional<std::string> outputFile; ///< none: standard output (also for "-o -")
    Sort sort = Sort::Words;
    Format format = Format::Csv;
    int phraseLength = 1;                   ///< words per counted phrase; 1 counts words
    bool phraseLengthGiven = false;         ///< -p was given (--merge then checks the files)
    int jobs = 0;                           ///< threads counting a file; 0: one per core
    bool merge = false;                     ///< --merge: the files are partial counts
    std::optional<std::string> contextWord; ///< --context: list its occurrences instead (UTF-8)
    std::string contextWordGiven;           ///< --context's word as typed, for messages
    std::size_t contextWidth = 40;          ///< --width: characters of context on each side
    /// --collocates: write the collocates of this word (or phrase, with -p) instead (UTF-8)
    std::optional<std::string> collocatesWord;
    std::string collocatesWordGiven; ///< --collocates' word as typed, for messages
    CollocateSpan collocateSpan;     ///< --span, --stop-at-line-ends
    /// --measure, --min-cooccurrence, --min-frequency
    CollocateSelection collocateSelection;
    /// --input-format: the reader of every text to count; nothing (auto): by each file's
    /// signature, then its name
    ReaderChoice inputFormat;
    /// What a word is (--keep-apostrophes-hyphens, --no-numbers, --match-case, --stem) and how
    /// the filter list meets phrases (--filter-phrase-edges). The lemma list (`forms.lemmas`)
    /// is not read here: the count reads `lemmasFile` into it before it starts.
    WordForms forms;
    std::optional<std::string> lemmasFile; ///< --lemmas: the lemma list's file, as given
    /// An option that changes what is counted was given: --merge then checks the files' choices.
    bool formsGiven = false;
    /// --stop-list: the ISO 639-1 codes of the stop lists added to the filter list, in the
    /// order first given
    std::vector<std::string> stopLists;
    bool totals = false;
    bool stats = false; ///< --stats: the count's statistics instead of the table
    /// --by-text, --keywords: the FILEs compared instead
    CompareOptions compare;
    bool help = false;
    bool version = false;
};

/// A command line that cannot be understood; the message says why, naming the option as given
/// in the words GNU tools use.
struct UsageError {
    std::string message;
};

/// Reads the arguments (without the program name). Throws UsageError.
CountOptions ParseCountOptions(int argc, char** argv);

/// The threads that count a large file: -j's number, else one per processor (`cores`), for
/// words and phrases alike.
int CountJobsOf(const CountOptions& options, int cores);

} // namespace lexiquant
