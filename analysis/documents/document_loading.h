// Loading a file into the editor's text store: a plain text file as it always was, a document
// as the text its reader makes of it.
#pragma once

#include <string>

#include "analysis/text/text_loading.h"

namespace lexiquant {

class OperationProgress;

/// Reads the file's text, or its document's text, into `into` (emptied first), as a long
/// command's work: reports to `progress`, enters its steps ("scan" and "rows" for plain text,
/// "document" then "rows" for a document) and throws OperationCancelled once cancelled. Throws
/// the file's error, and Error `"NAME" is damaged: ...` for a document that cannot be read.
void LoadIntoStore(const std::string& path, const std::string& name, TextStore& into,
                   OperationProgress& progress);

/// The same at once, without progress.
void LoadIntoStore(const std::string& path, const std::string& name, TextStore& into);

} // namespace lexiquant
