// Filter list files: loading one as the text box holds it, and writing the box's text back
// byte for byte.
#pragma once

#include <string>
#include <string_view>

/// The text of a filter list file as UTF-8 (decoded as every text file is, ending at a zero
/// byte) with every line break made CR LF. Throws lexiquant::Error "Cannot open file ...".
std::string ReadFilterFile(const std::string& path);

/// Creates `path`, or empties it when it exists, and writes `bytes` to it. Throws
/// lexiquant::Error: "Cannot create file ..." when it cannot be created or emptied, "Stream
/// write error" when a write or the close fails (what was written stays in the file).
void WriteFilterFile(const std::string& path, std::string_view bytes);
