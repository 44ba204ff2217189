// Reading a text file into the editor's text store: decoded as text files are, cut into rows
// with the engine's rule, block by block, so that a file of a gigabyte needs no more memory than
// its rows.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "analysis/text/editor_text.h"
#include "analysis/text/text_store.h"

namespace lexiquant {

class OperationProgress;

/// Told how far reading has come (`done` of `total`); false stops the reading.
using LoadProgress = std::function<bool(std::uint64_t done, std::uint64_t total)>;

/// Reads the file's text into `into` (emptied first). The characters that the editor keeps out of
/// its rows (U+2028, U+2029, U+FDD0, U+FDD1) become U+FFFD. False when `progress` stopped it;
/// throws the file's error ("Cannot open file ...").
bool ReadIntoStore(const std::string& path, TextStore& into, const LoadProgress& progress = {});
/// The same as a long command's work: reports to `progress`, enters its steps "scan" (the first
/// pass over the file, which decides how its bytes are read) and "rows", and throws
/// OperationCancelled once the user has cancelled.
void ReadIntoStore(const std::string& path, TextStore& into, OperationProgress& progress);

/// Replaces U+2028, U+2029, U+FDD0 and U+FDD1 in UTF-8 text with U+FFFD (as many bytes).
void ReplaceRowBreakingCharacters(char* text, std::size_t size) noexcept;

/// Puts UTF-8 text, handed over in pieces of whole characters, into a store as rows, with the
/// characters the editor keeps out of its rows replaced (in the pieces themselves).
class StoreFiller {
public:
    explicit StoreFiller(TextStore& into);
    void take(char* text, std::size_t size);
    /// The rest of the last line.
    void finish();

private:
    RowSplitter splitter_;
    RowSplitter::Sink sink_;
};

} // namespace lexiquant
