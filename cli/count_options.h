// The command line of lexiquant-count.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace lexiquant {

struct CountOptions {
    enum class Sort { Words, Count };
    enum class Format { Csv, Report, Json };

    std::vector<std::string> files;        ///< empty means standard input
    std::vector<std::string> filterFiles;  ///< every entry of every file is left out
    std::optional<std::string> outputFile; ///< none: standard output (also for "-o -")
    Sort sort = Sort::Words;
    Format format = Format::Csv;
    int phraseLength = 1;                   ///< words per counted phrase; 1 counts words
    std::optional<std::string> contextWord; ///< --context: list its occurrences instead
    std::size_t contextWidth = 40;          ///< --width: characters of context on each side
    bool totals = false;
    bool stats = false; ///< --stats: the count's statistics instead of the table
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

/// The --help text.
const char* CountUsageText();

} // namespace lexiquant
