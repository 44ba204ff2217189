// What a text to count is, before it is counted or loaded: a file that is plain text is read
// where it lies, as always; a document (by its signature, its name or the reader asked for) is
// read by its reader into text, held in memory. A pipe, which can be read only once, is held
// whole to tell which it is.
#pragma once

#include <optional>
#include <string>

#include "analysis/documents/document_readers.h"

namespace lexiquant {

/// How the reader of an input is chosen: by its signature and name (nothing), or one for all.
using ReaderChoice = std::optional<DocumentFormat>;

struct InputText {
    DocumentFormat format = DocumentFormat::Text;
    /// The text to count (UTF-8, "\n" between lines), read as a UTF-8 text file holding it is:
    /// a document's text, or a pipe's text held whole. Nothing: count the file where it lies.
    std::optional<std::string> text;
};

/// Reads what must be read of the input `path` ("-" is standard input; an address starting with
/// http:// or https:// is fetched, and read by its content type) before it is counted.
/// Plain text costs one look at the file's first bytes (none when `choice` is Text). A FIFO is
/// read once a writer has connected. Throws the file's error ("Cannot open file ..."),
/// Error `"NAME" is damaged: ...` (DocumentError's problem after `name`, the name the messages
/// give the file), Error "Cannot open ADDRESS: REASON" for a page that cannot be fetched,
/// OperationCancelled when `progress` said stop.
InputText ReadInput(const std::string& path, const std::string& name, ReaderChoice choice,
                    const ReadProgress& progress = {});

} // namespace lexiquant
