// Feeding files to the counter as the editor would hold them: decoded, split into rows and
// wrapped, every row followed by a line break. Regular files are read in blocks: once when
// they are UTF-8, else twice.
#pragma once

#include <string>

#include "analysis/documents/document_input.h"

namespace lexiquant {

class CollocateCounter;
class ContextSearch;
class PhraseCounter;
class WordCounter;

/// Adds the text for counting of the file at `path` ("-" is standard input, from where its
/// offset stands) to `counter`: a plain text file's text, or the text that the reader of a
/// document makes (by `choice`, else its signature and its name). A FIFO is read once a writer
/// has connected to it. Throws Error "Cannot open file ..." when the file cannot be opened or
/// read, and `"PATH" is damaged: ...` for a document that cannot be read. With `jobs` above 1, a
/// regular file's text (or a document's) longer than a piece is counted by up to that many
/// threads, to the same count.
void CountFileInto(const std::string& path, WordCounter& counter, int jobs = 1,
                   ReaderChoice choice = {});

/// Adds the rows of the file at `path` to `counter`, then breaks phrases at the file's end.
/// Throws as the above.
void CountFileInto(const std::string& path, PhraseCounter& counter, int jobs = 1,
                   ReaderChoice choice = {});

/// Searches the rows of the file at `path` for occurrences, naming them with `path` as given.
/// Throws as the above.
void CountFileInto(const std::string& path, ContextSearch& search, ReaderChoice choice = {});

/// Feeds the rows of the file at `path` to the collocates' `counter`, then ends the file there
/// (no span runs from one file into the next). Throws as the above.
void CountFileInto(const std::string& path, CollocateCounter& counter, ReaderChoice choice = {});

} // namespace lexiquant
